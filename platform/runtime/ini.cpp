/*
 * Holds an INI text as a list of lines and searches it afresh for each read and write, so there is
 * no second copy of the values to keep in step. Reading and writing both rely on find, which gives
 * the key's line or else the place for a new one. Text put together again ends every line with a
 * line feed, even if the last one had none.
 */
#include "platform/runtime/ini.h"

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace brimwald {
namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

std::string_view trim(std::string_view text, std::string_view what = " \t\r") {
  const auto first = text.find_first_not_of(what);
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(what) + 1 - first);
}

}  // namespace

std::optional<double> parse_real(std::string_view text) {
  // Keeps out words such as "inf" and "nan" as well as blanks. Leftovers after a number, as in
  // "1.2.3", fail below, and so does empty text.
  if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  double number = 0;
  if (!(in >> number) || !in.eof() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string format_real(double number) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  // With 17 significant digits a double reads back exactly, at the price that 0.1 is written as
  // 0.10000000000000001.
  out.precision(std::numeric_limits<double>::max_digits10);
  out << number;
  return out.str();
}

Ini::Ini(std::string_view text) {
  // Editors may put one or more marks in front; they are no part of the first line, and go back out as they came in.
  while (text.starts_with(kByteOrderMark)) {
    marks_ += kByteOrderMark;
    text.remove_prefix(kByteOrderMark.size());
  }
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines_.emplace_back(text.substr(0, end));
    // The last line may lack its line feed; npos + 1 would be 0 and the loop would never end.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}

Ini::Place Ini::find(std::string_view section, std::string_view key) const {
  Place place;
  bool inside = false;
  for (std::size_t i = 0; i < lines_.size() && !place.key; ++i) {
    const std::string_view line = trim(lines_[i]);
    // In "[a]" the bracket is found at 2, which leaves one character from 1 on. Without a closing
    // bracket the count is huge and substr stops at the end of the line.
    if (line.starts_with('[')) inside = trim(line.substr(1, line.find(']') - 1)) == section;
    if (!inside || line.empty()) continue;
    // Blank lines do not move this, so a new key goes before the gap that parts two sections. If a
    // section occurs twice, its last part takes the new key.
    place.section_end = i + 1;
    const auto equals = line.find('=');
    if (equals != std::string_view::npos && trim(line.substr(0, equals)) == key) place.key = i;
  }
  return place;
}

double Ini::read_real(std::string_view section, std::string_view key, double otherwise) const {
  const Place place = find(section, key);
  if (!place.key) return otherwise;
  const std::string_view line = lines_[*place.key];
  // Quotes around the value are trimmed too, so "12" in quotes reads as 12.
  return parse_real(trim(line.substr(line.find('=') + 1), " \t\r\"")).value_or(otherwise);
}

void Ini::write_real(std::string_view section, std::string_view key, double value) {
  const Place place = find(section, key);
  const std::string line = std::string(key) + '=' + format_real(value);
  if (place.key) {
    lines_[*place.key] = line;
  } else if (place.section_end) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*place.section_end), line);
  } else {
    lines_.push_back('[' + std::string(section) + ']');
    lines_.push_back(line);
  }
}

std::string Ini::text() const {
  std::string text = marks_;
  for (const auto& line : lines_) text += line + '\n';
  return text;
}

}  // namespace brimwald
