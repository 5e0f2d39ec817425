#pragma once

namespace brimwald {

/// An opacity that breathes in a cycle of 19 steps and never reaches 0: 1, 0.9, ... 0.1, 0.1, 0.2, ... 1.
class Pulse {
 public:
  /// Goes on one step and gives the new opacity.
  double step() {
    phase_ = (phase_ + 1) % 19;
    return (phase_ < 10 ? 10 - phase_ : phase_ - 9) / 10.0;
  }

 private:
  int phase_ = 0;
};

}  // namespace brimwald
