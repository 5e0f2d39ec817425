#pragma once

#include <array>
#include <string>

#include "platform/host.h"
#include "platform/runtime/canvas.h"
#include "platform/runtime/input.h"
#include "textbox/script.h"

namespace brimwald {

/// A dialogue's choice: yes or no inside the box, or a list of options above it. Its texts, its branches and the chosen
/// option last from one question to the next.
class Question {
 public:
  static constexpr std::size_t textbox_maxoptions = 6;

  /// Runs [Q]. A yes/no question goes below the line whose top is at `line_y`.
  void ask(const Command& command, const Typesetter& type, double line_y);
  void set_text(const Command& command);
  void set_branch(const Command& command);

  bool open() const { return textbox_question_enabled || textbox_vnquestion_enabled; }
  /// Closes the question and gives the branch number of the chosen option.
  double answer();
  /// Moves the cursor by the arrow keys.
  void step(const Input& input, Host& host);

  void draw(Canvas& canvas, Font font) const;
  /// Apart from the rest, since it lies over the box's surface and not on it.
  void draw_list_cursor(Canvas& canvas) const;

 private:
  void step_yes_no(const Input& input, Host& host);
  void step_list(const Input& input, Host& host);
  void draw_yes_no(Canvas& canvas, Font font) const;
  void draw_list(Canvas& canvas, Font font) const;
  /// Of a row of the list, which is centred on the place of one with four options.
  double row_y(std::size_t row) const;

  bool textbox_question_enabled = false;    ///< A yes/no question is open.
  bool textbox_vnquestion_enabled = false;  ///< A list is open.
  std::size_t question_amount = 0;
  std::array<std::string, textbox_maxoptions> textbox_question_text{"Yes", "No"};
  std::array<double, textbox_maxoptions> textbox_cursor_option_pointer{};  ///< Each option's branch.
  std::size_t textbox_cursor_option = 0;

  std::array<double, 2> textbox_question_text_x{};  ///< Of yes and of no.
  double textbox_question_text_y = 0;
  int textbox_question_cursor_anim_index = 0;   ///< In thousandths of a frame.
  int textbox_vnquestion_cursor_current_y = 0;  ///< From the first row.
};

}  // namespace brimwald
