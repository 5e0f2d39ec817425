/*
 * Loads a dialogue file, starts its boxes and types them out. A box's commands join a queue when
 * it starts, and type_on() then takes one step at a time, running each command when the typing
 * reaches its position. What belongs to a single box is in box_ and starts afresh with it, while
 * the pace, voice, pause and queue are in typing_ and last until another file is loaded.
 */
#include "textbox/dialogue_state.h"

#include <algorithm>
#include <array>

namespace brimwald {
namespace {

constexpr std::string_view TEXT_FILE_EXTENSION = ".txt";

struct Branch {
  double number;
  std::string_view base_name;
  int lines_to_skip;
};

// The last two branches share a file and differ only in how many of its lines they skip.
constexpr std::array<Branch, 4> kBranches = {{
    {1, "11cutin_test", 0},
    {2, "12variable_test", 0},
    {3, "13textfilemerging_test", 2},
    {4, "13textfilemerging_test", 6},
}};

/// Tells the characters that stay silent even in the slowest typing.
bool textbox_specialchar_check(char32_t character) { return character == U' '; }

}  // namespace

// A missing file is logged and read as empty text, which still gives one empty box to start. The
// typing is reset before start_box, since that already queues the first box's commands.
void DialogueState::textbox_loadbox(std::string_view file_name, int lines_to_skip) {
  const std::string path = "texts/" + std::string(file_name);
  const auto file = host_.read_included(path);
  if (!file) host_.log("Missing dialogue: " + path);
  boxes_ = parse_dialogue(file.value_or(""), lines_to_skip);
  typing_ = {};
  start_box(0);
}

void DialogueState::textbox_question_pointer(double branch) {
  for (const Branch& row : kBranches) {
    if (row.number == branch) {
      textbox_loadbox(std::string(row.base_name).append(TEXT_FILE_EXTENSION), row.lines_to_skip);
    }
  }
}

// The index must be that of a loaded box, otherwise at() throws.
void DialogueState::start_box(std::size_t index) {
  current_text = index;
  box_ = {};
  textbox_cmd_load(boxes_.at(index));
}

/// A box without text never gets to run its commands, so the next one's may queue up behind them.
void DialogueState::textbox_cmd_load(const ScriptBox& box) {
  typing_.cmd_data_queue.insert(typing_.cmd_data_queue.end(), box.commands.begin(), box.commands.end());
}

// A pause comes before the wait between letters, and commands come before the letter at their
// position. Once the last letter is typed, the remaining commands run in that same step, unless
// one makes the text longer.
void DialogueState::type_on() {
  if (typing_.pause_time_to > 0) {
    ++typing_.pause_time_waited;
    // The test is for more than the count, so [P:3] holds for four steps.
    if (typing_.pause_time_waited > typing_.pause_time_to) typing_.pause_time_to = typing_.pause_time_waited = 0;
  } else if (typing_.waiting_time % typing_.text_draw_speed != 0) {
    ++typing_.waiting_time;
  } else if (!typing_.cmd_data_queue.empty() && typing_.cmd_data_queue.front().position == box_.current_chr) {
    run_next_command();
  } else {
    type_character();
  }
  while (box_typed() && !typing_.cmd_data_queue.empty()) run_next_command();
}

void DialogueState::run_next_command() {
  textbox_cmd_execute(typing_.cmd_data_queue.front().text);
  typing_.cmd_data_queue.pop_front();
}

void DialogueState::type_character() {
  ++box_.current_chr;
  if (box_.drawing_color) ++box_.color_runs.back().current_color_chr_end;
  // Starting at 1 counts this step as part of the wait: at speed 4 three waiting steps follow, at
  // speed 1 none.
  typing_.waiting_time = 1;
  textbox_voice_play();
}

/// The faster the typing, the fewer of its characters get a blip.
void DialogueState::textbox_voice_play() const {
  // This rule holds only for the slowest speed. At speed 1 every fourth character blips and at
  // speed 4 every second, spaces included.
  bool blip = !textbox_specialchar_check(output_text().back());
  if (typing_.text_draw_speed == 1) blip = box_.current_chr % 4 == 0;
  if (typing_.text_draw_speed == 4) blip = box_.current_chr % 2 == 0;
  if (blip && typing_.text_voice) host_.play(*typing_.text_voice, 1, Repeat::Once);
}

// Each # starts a new line. In "ab#cd" character 4 lies on the second line, to the right of the
// "c".
Point DialogueState::place_of(std::size_t character) const {
  const std::u32string_view before = output_text().substr(0, character);
  const auto current_line = std::count(before.begin(), before.end(), U'#');
  const std::u32string_view line_text = current_line == 0 ? before : before.substr(before.rfind(U'#') + 1);
  const double textbox_font_height = type_.line_height();
  return {textbox_text_x + type_.width(to_utf8(line_text)),
          textbox_text_y + static_cast<double>(current_line) * textbox_font_height};
}

}  // namespace brimwald
