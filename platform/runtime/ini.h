#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brimwald {

/// A finite decimal number and nothing else, read the same in every locale.
std::optional<double> parse_real(std::string_view text);
/// Reads back unchanged; a whole number has no decimal point.
std::string format_real(double number);

/// The text of an INI file. Writing changes the key's own line and keeps every other as it is.
class Ini {
 public:
  explicit Ini(std::string_view text);

  /// `otherwise` if the key is missing or holds no finite number.
  double read_real(std::string_view section, std::string_view key, double otherwise) const;
  void write_real(std::string_view section, std::string_view key, double value);
  std::string text() const;

 private:
  struct Place {
    std::optional<std::size_t> key;          ///< The first line with the key.
    std::optional<std::size_t> section_end;  ///< Where a new key of the section goes.
  };
  Place find(std::string_view section, std::string_view key) const;

  std::string marks_;  ///< The byte-order marks that the text began with.
  std::vector<std::string> lines_;
};

}  // namespace brimwald
