/*
 * Splits a dialogue file into lines, each line into plain text and placed commands, and a command
 * into its type and arguments. parse_dialogue feeds each line to textbox_cmd_delete; the bracket
 * contents stay raw strings until a Command is built from one. Nothing here reports an error: what
 * cannot be read comes back as text, an empty word or no value.
 */
#include "textbox/script.h"

#include <cmath>
#include <limits>

#include "platform/runtime/text.h"

namespace brimwald {
namespace {

constexpr auto kNowhere = std::string_view::npos;
constexpr std::string_view CMD_END = "E";
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
constexpr double kNumberLimit = 1e9;

/// Takes the text up to a separator, and the separator, off the front.
std::string_view take_until(char separator, std::string_view& text) {
  // Without a separator find gives npos and the whole text is taken, which leaves it empty. "a,b"
  // gives "a" and leaves "b".
  const std::string_view taken = text.substr(0, text.find(separator));
  text.remove_prefix(taken.size());
  if (!text.empty()) text.remove_prefix(1);
  return taken;
}

// No digits at all count as 0, which is what lets ".5" and "5." be read as numbers.
std::optional<double> read_digits(std::string_view digits) {
  double value = 0;
  for (const char digit : digits) {
    value = value * 10 + (digit - '0');
    if (digit < '0' || digit > '9' || value >= kNumberLimit) return std::nullopt;
  }
  return value;
}

}  // namespace

ScriptBox textbox_cmd_delete(std::string_view input_text) {
  ScriptBox box;
  for (auto close = input_text.find(']'); close != kNowhere; close = input_text.find(']')) {
    // The nearest opening bracket before the closing one is its partner, so "a[b[Q:Y]c" gives the
    // text "a[bc" and the command "Q:Y" at position 3.
    const auto open = input_text.rfind('[', close);
    box.edited_text += from_utf8(input_text.substr(0, open == kNowhere ? close + 1 : open));
    if (open != kNowhere) {
      // The position is the length of the decoded text so far, so it counts characters and not
      // bytes.
      box.commands.push_back({std::string(input_text.substr(open + 1, close - open - 1)), box.edited_text.size()});
    }
    input_text.remove_prefix(close + 1);
  }
  box.edited_text += from_utf8(input_text);
  return box;
}

std::vector<ScriptBox> parse_dialogue(std::string_view file, int lines_to_skip) {
  if (file.starts_with(kByteOrderMark)) file.remove_prefix(kByteOrderMark.size());
  // Skipping past the end leaves an empty file, which the loop below turns into one empty box.
  for (int i = 0; i < lines_to_skip; ++i) take_until('\n', file);

  const std::string end_mark = "[" + std::string(CMD_END) + ":0]";
  std::vector<ScriptBox> boxes;
  std::string_view input_text;
  do {
    // The line with the end mark is kept as a box too, because the test comes after it has been
    // added.
    input_text = take_until('\n', file);
    if (input_text.ends_with('\r')) input_text.remove_suffix(1);
    boxes.push_back(textbox_cmd_delete(input_text));
  } while (!file.empty() && input_text.find(end_mark) == kNowhere);
  return boxes;
}

Command::Command(std::string_view text) {
  if (text.find(':') == kNowhere) return;
  type_ = take_until(':', text);
  while (!text.empty()) arguments_.emplace_back(take_until(',', text));
}

std::string_view Command::word(std::size_t argument) const {
  return argument < arguments_.size() ? arguments_[argument] : std::string_view();
}

// Read by hand, because the library's routines follow the locale and take "inf" and "nan".
std::optional<double> Command::number(std::size_t argument) const {
  std::string_view text = word(argument);
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  if (text.empty() || text == ".") return std::nullopt;

  const auto whole = read_digits(take_until('.', text));
  const auto fraction = read_digits(text);
  if (!whole || !fraction) return std::nullopt;
  // Dividing by the number of digits keeps leading zeros in their place: "1.05" is 1 + 5 / 100.
  const double size = *whole + *fraction / std::pow(10.0, static_cast<double>(text.size()));
  return negative ? -size : size;
}

std::optional<std::size_t> Command::index(std::size_t argument, std::size_t count) const {
  const auto value = number(argument);
  if (!value || *value < 0 || *value >= static_cast<double>(count) || *value != std::floor(*value)) return std::nullopt;
  return static_cast<std::size_t>(*value);
}

std::optional<std::size_t> Command::count(std::size_t argument) const {
  constexpr std::size_t kLargest = std::numeric_limits<std::size_t>::max();
  const std::string_view text = word(argument);
  // Other spellings, such as "3.0", go through index. Plain digits are read below, since number
  // gives up at 1e9.
  if (text.empty() || text.find_first_not_of("0123456789") != kNowhere) return index(argument, kLargest);
  std::size_t value = 0;
  for (const char digit : text) {
    // Tested before multiplying, so that ten times the value plus a digit of 9 still fits.
    if (value > (kLargest - 9) / 10) return kLargest;
    value = value * 10 + static_cast<std::size_t>(digit - '0');
  }
  return value;
}

}  // namespace brimwald
