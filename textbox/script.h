#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Takes dialogue scripts apart; README.md has their format. Any bytes at all are a script.
namespace brimwald {

/// What stands between a pair of brackets, and how many characters of its box are typed before it runs.
struct PlacedCommand {
  std::string text;
  std::size_t position = 0;

  bool operator==(const PlacedCommand&) const = default;
};

/// One line of a script.
struct ScriptBox {
  std::u32string edited_text;  ///< Without the commands.
  std::vector<PlacedCommand> commands;
};

/// Takes the commands out of a line. A bracket that has no partner is text.
ScriptBox textbox_cmd_delete(std::string_view input_text);
/// The dialogue that starts after so many lines and ends with "[E:0]" or the file. It has at least one box.
std::vector<ScriptBox> parse_dialogue(std::string_view file, int lines_to_skip);

/// "TYPE:ARGUMENT,ARGUMENT,...". Without a colon the type is empty.
class Command {
 public:
  explicit Command(std::string_view text);

  std::string_view type() const { return type_; }
  /// Empty if it is not given.
  std::string_view word(std::size_t argument) const;
  /// A plain decimal of at most nine digits on either side of the point.
  std::optional<double> number(std::size_t argument) const;
  /// A whole number from 0 to `count` - 1.
  std::optional<std::size_t> index(std::size_t argument, std::size_t count) const;
  /// A whole number however large: past what a size can hold it is the largest size, which is as good as for ever.
  std::optional<std::size_t> count(std::size_t argument) const;

 private:
  std::string type_;
  std::vector<std::string> arguments_;
};

}  // namespace brimwald
