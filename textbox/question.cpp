#include "textbox/question.h"

#include <cstdlib>

namespace brimwald {
namespace {

constexpr std::string_view CMD_TEXTQUESTION_YN = "Y";
constexpr std::string_view kCloseYesNo = "1";

constexpr Color kOptionGrey{127, 127, 127};
constexpr double kYesX = 24;
constexpr double kYesNoSeparation = 32;
constexpr double kYesNoDrop = 6;
constexpr Point kCursorOffset{-12, 3};
constexpr int kCursorFrame = 1000;
constexpr int kCursorSpeed = 67;

constexpr double kListX = kViewWidth / 2.0;
constexpr double kListY = 64;
constexpr int kRowHeight = 12;
constexpr double kRowTextDrop = 5;
constexpr double kRowCursorDrop = 6;
constexpr int kFastGlide = 4;
enum ListFrame { kListTop, kListRow, kListBottom };

}  // namespace

void Question::ask(const Command& command, const Typesetter& type, double line_y) {
  const std::string_view kind = command.word(0);
  if (kind == CMD_TEXTQUESTION_YN) {
    yes_no_open_ = true;
    question_amount_ = yes_no_at_.size();
    if (option_ >= question_amount_) option_ = 0;
    const double y = line_y + type.line_height() + kYesNoDrop;
    yes_no_at_ = {{{kYesX, y}, {kYesX + type.width(texts_[0]) + kYesNoSeparation, y}}};
  } else if (kind == kCloseYesNo) {
    yes_no_open_ = false;
  } else if (const auto amount = command.index(0, kMaxOptions + 1); kind.size() == 1 && amount >= 2U) {
    list_open_ = true;
    question_amount_ = *amount;
  }
}

void Question::set_text(const Command& command) {
  if (const auto option = command.index(0, kMaxOptions)) texts_[*option] = command.word(1);
}

void Question::set_branch(const Command& command) {
  if (const auto option = command.index(0, kMaxOptions)) {
    branches_[*option] = command.number(1).value_or(branches_[*option]);
  }
}

double Question::answer() {
  yes_no_open_ = false;
  list_open_ = false;
  return branches_[option_];
}

void Question::step(const Input& input, Host& host) {
  if (yes_no_open_) step_yes_no(input, host);
  if (list_open_) step_list(input, host);
}

void Question::step_yes_no(const Input& input, Host& host) {
  if (input.key_pressed(Key::Left) != input.key_pressed(Key::Right)) {
    host.play(Clip::snd_textbox_move, 1, Repeat::Once);
    if (option_ < yes_no_at_.size()) option_ = 1 - option_;
  }
  yes_no_cursor_index_ = yes_no_cursor_index_ < 2 * kCursorFrame ? yes_no_cursor_index_ + kCursorSpeed : 0;
}

void Question::step_list(const Input& input, Host& host) {
  const bool up = input.key_pressed(Key::Up);
  if (up != input.key_pressed(Key::Down)) {
    host.play(Clip::snd_textbox_move, 1, Repeat::Once);
    if (up) {
      option_ = (option_ == 0 ? question_amount_ : option_) - 1;
    } else {
      option_ = option_ + 1 < question_amount_ ? option_ + 1 : 0;
    }
  }
  const int gap = kRowHeight * static_cast<int>(option_) - list_cursor_y_;
  if (gap != 0) list_cursor_y_ += (gap > 0 ? 1 : -1) * (std::abs(gap) > kFastGlide ? kFastGlide : 1);
}

double Question::row_y(std::size_t row) const {
  return kListY + kRowHeight * (static_cast<double>(row) - (static_cast<double>(question_amount_) - 4) / 2);
}

void Question::draw(Canvas& canvas, Font font) const {
  if (yes_no_open_) draw_yes_no(canvas, font);
  if (list_open_) draw_list(canvas, font);
}

void Question::draw_yes_no(Canvas& canvas, Font font) const {
  for (std::size_t option = 0; option < yes_no_at_.size(); ++option) {
    const Point at = yes_no_at_[option];
    canvas.text(at.x, at.y, texts_[option], {font, kOptionGrey});
    if (option != option_) continue;
    canvas.picture(Picture::spr_textbox_cursor, yes_no_cursor_index_ / kCursorFrame, at.x + kCursorOffset.x,
                   at.y + kCursorOffset.y, {.color = kBlack});
  }
}

void Question::draw_list(Canvas& canvas, Font font) const {
  for (std::size_t row = 0; row < question_amount_; ++row) {
    canvas.picture(Picture::spr_textbox_list, row == 0 ? kListTop : kListRow, kListX, row_y(row));
  }
  canvas.picture(Picture::spr_textbox_list, kListBottom, kListX, row_y(question_amount_));
  for (std::size_t row = 0; row < question_amount_; ++row) {
    canvas.text(kListX, row_y(row) + kRowTextDrop, texts_[row], {font, kBlack, Align::Centre});
  }
}

void Question::draw_list_cursor(Canvas& canvas) const {
  if (!list_open_) return;
  const double y = row_y(0) + kRowCursorDrop + list_cursor_y_;
  canvas.picture(Picture::spr_textbox_list_cursor, 0, kListX, y, {.alpha = 0.5});
}

}  // namespace brimwald
