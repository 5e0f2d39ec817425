/*
 * Opens a question from script commands, moves a cursor over its options and draws it. Commands
 * fill in texts and branches and open either the yes/no form or the list; step then follows the
 * arrow keys, draw shows the options, and answer closes the question and hands out the chosen
 * branch. Both forms share the texts, the branches and the chosen option, so one starts with what
 * the other left behind.
 */
#include "textbox/question.h"

#include <cstdlib>

namespace brimwald {
namespace {

constexpr std::string_view CMD_TEXTQUESTION_YN = "Y";
// Cannot clash with a list's size, since a list has at least two options.
constexpr std::string_view kCloseYesNo = "1";

constexpr Color kOptionGrey{127, 127, 127};
constexpr double textbox_question_text_x_offset = 24;
constexpr double textbox_question_text_x_separation = 32;
constexpr double textbox_question_text_y_offset = 6;
constexpr double textbox_question_cursor_x_offset = 4;
constexpr double textbox_question_cursor_sprite_xsize = 8;
constexpr double textbox_question_cursor_y_offset = 3;
constexpr int kCursorFrame = 1000;
constexpr int kCursorSpeed = 67;

constexpr double kListX = kViewWidth / 2.0;
constexpr double kListY = 64;
// Used both for placing the rows and for the cursor's target, so the two stay in line.
constexpr int textbox_vnquestion_height = 12;
constexpr double kRowTextDrop = 5;
constexpr double kRowCursorDrop = 6;
constexpr int kFastGlide = 4;
// Unscoped, so that its values can be passed directly as frames of the list's picture.
enum ListFrame { kListTop, kListRow, kListBottom };

}  // namespace

// The first argument picks the form. The places of yes and no are worked out here once, so a text
// set for the first option after this call does not move the second one.
void Question::ask(const Command& command, const Typesetter& type, double line_y) {
  const std::string_view kind = command.word(0);
  if (kind == CMD_TEXTQUESTION_YN) {
    textbox_question_enabled = true;
    question_amount = textbox_question_text_x.size();
    // The option may be left over from a list, where it can go up to 5; yes/no has room for 0 and
    // 1 only.
    if (textbox_cursor_option >= question_amount) textbox_cursor_option = 0;
    textbox_question_text_x[0] = textbox_question_text_x_offset;
    // The second text starts behind the first, however wide that is: with a first text 20 wide it
    // stands at 24 + 20 + 32 = 76.
    textbox_question_text_x[1] =
        textbox_question_text_x[0] + type.width(textbox_question_text[0]) + textbox_question_text_x_separation;
    textbox_question_text_y = line_y + type.line_height() + textbox_question_text_y_offset;
  } else if (kind == kCloseYesNo) {
    // Only the yes/no form is closed; an open list stays open.
    textbox_question_enabled = false;
  } else if (const auto amount = command.index(0, textbox_maxoptions + 1); kind.size() == 1 && amount >= 2U) {
    // Reached for the single digits 2 to 6. The test for one character turns away "02" and "2.0",
    // which index would accept, and an amount that cannot be read compares as less than 2.
    textbox_vnquestion_enabled = true;
    question_amount = *amount;
  }
}

void Question::set_text(const Command& command) {
  // An option outside 0 to 5 is ignored. A missing second argument makes the text empty.
  if (const auto option = command.index(0, textbox_maxoptions)) textbox_question_text[*option] = command.word(1);
}

void Question::set_branch(const Command& command) {
  if (const auto option = command.index(0, textbox_maxoptions)) {
    // A number that cannot be read leaves the option's former branch in place.
    textbox_cursor_option_pointer[*option] = command.number(1).value_or(textbox_cursor_option_pointer[*option]);
  }
}

double Question::answer() {
  textbox_question_enabled = false;
  textbox_vnquestion_enabled = false;
  return textbox_cursor_option_pointer[textbox_cursor_option];
}

void Question::step(const Input& input, Host& host) {
  if (textbox_question_enabled) step_yes_no(input, host);
  if (textbox_vnquestion_enabled) step_list(input, host);
}

void Question::step_yes_no(const Input& input, Host& host) {
  const bool keycheck_left = input.key_pressed(Key::Left);
  const bool keycheck_right = input.key_pressed(Key::Right);
  // Both keys at once cancel each other out.
  if (keycheck_left != keycheck_right) {
    host.play(Clip::snd_textbox_move, 1, Repeat::Once);
    // The option is unsigned, so 1 - 2 would wrap round to a huge index; hence the test before it
    // is flipped.
    if (textbox_cursor_option < textbox_question_text_x.size()) textbox_cursor_option = 1 - textbox_cursor_option;
  }
  // Grows by 67 a step and is divided by 1000 for drawing, so from 0 the second frame comes up at
  // the 15th step, with 15 * 67 = 1005.
  textbox_question_cursor_anim_index =
      textbox_question_cursor_anim_index < 2 * kCursorFrame ? textbox_question_cursor_anim_index + kCursorSpeed : 0;
}

void Question::step_list(const Input& input, Host& host) {
  const bool keycheck_up = input.key_pressed(Key::Up);
  const bool keycheck_down = input.key_pressed(Key::Down);
  if (keycheck_up != keycheck_down) {
    host.play(Clip::snd_textbox_move, 1, Repeat::Once);
    if (keycheck_up) {
      // At the top the amount stands in for the option before 1 is taken off: with four options 0
      // becomes 4 - 1 = 3, and the unsigned value does not drop below zero.
      textbox_cursor_option = (textbox_cursor_option == 0 ? question_amount : textbox_cursor_option) - 1;
    } else {
      textbox_cursor_option = textbox_cursor_option + 1 < question_amount ? textbox_cursor_option + 1 : 0;
    }
  }
  const int gap =
      textbox_vnquestion_height * static_cast<int>(textbox_cursor_option) - textbox_vnquestion_cursor_current_y;
  if (gap != 0) {
    // Takes 4 pixels while more than 4 are left and then 1 at a time, so it lands on the row
    // without overshooting. One row down is 12 pixels: 4, 4, 1, 1, 1, 1.
    textbox_vnquestion_cursor_current_y += (gap > 0 ? 1 : -1) * (std::abs(gap) > kFastGlide ? kFastGlide : 1);
  }
}

double Question::row_y(std::size_t row) const {
  // The amount is made a double first, since 4 - 6 would wrap in an unsigned type. Six options
  // move the top row up by 12 to 52, two move it down by 12 to 76.
  const double textbox_vnquestion_y_offset = textbox_vnquestion_height * (4 - static_cast<double>(question_amount)) / 2;
  return kListY + textbox_vnquestion_y_offset + textbox_vnquestion_height * static_cast<double>(row);
}

void Question::draw(Canvas& canvas, Font font) const {
  if (textbox_question_enabled) draw_yes_no(canvas, font);
  if (textbox_vnquestion_enabled) draw_list(canvas, font);
}

void Question::draw_yes_no(Canvas& canvas, Font font) const {
  for (std::size_t option = 0; option < textbox_question_text_x.size(); ++option) {
    const double x = textbox_question_text_x[option];
    canvas.text(x, textbox_question_text_y, textbox_question_text[option], {font, kOptionGrey});
    if (option != textbox_cursor_option) continue;
    const double textbox_question_cursor_x =
        x - textbox_question_cursor_x_offset - textbox_question_cursor_sprite_xsize;
    const double textbox_question_cursor_y = textbox_question_text_y + textbox_question_cursor_y_offset;
    canvas.picture(Picture::spr_textbox_cursor, textbox_question_cursor_anim_index / kCursorFrame,
                   textbox_question_cursor_x, textbox_question_cursor_y, {.color = kBlack});
  }
}

void Question::draw_list(Canvas& canvas, Font font) const {
  for (std::size_t row = 0; row < question_amount; ++row) {
    canvas.picture(Picture::spr_textbox_list, row == 0 ? kListTop : kListRow, kListX, row_y(row));
  }
  // The closing piece takes the place of one row past the last.
  canvas.picture(Picture::spr_textbox_list, kListBottom, kListX, row_y(question_amount));
  // A second pass, so that no piece of the list is drawn over a text.
  for (std::size_t row = 0; row < question_amount; ++row) {
    canvas.text(kListX, row_y(row) + kRowTextDrop, textbox_question_text[row], {font, kBlack, Align::Centre});
  }
}

void Question::draw_list_cursor(Canvas& canvas) const {
  if (!textbox_vnquestion_enabled) return;
  // Follows the gliding offset and not the chosen row, so for a few steps after a key press it is
  // still on its way there.
  const double y = row_y(0) + kRowCursorDrop + textbox_vnquestion_cursor_current_y;
  canvas.picture(Picture::spr_textbox_list_cursor, 0, kListX, y, {.alpha = 0.5});
}

}  // namespace brimwald
