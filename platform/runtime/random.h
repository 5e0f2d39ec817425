#pragma once

#include <cstdint>

namespace brimwald {

/// SplitMix64. The standard distributions differ between libraries, and one seed should give one game everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// In [0, bound).
  double real(double bound) { return static_cast<double>(next() >> 11) * 0x1p-53 * bound; }
  /// In [0, highest].
  int integer(int highest) { return static_cast<int>(next() % (static_cast<std::uint64_t>(highest) + 1)); }

  std::uint64_t next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

}  // namespace brimwald
