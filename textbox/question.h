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
  static constexpr std::size_t kMaxOptions = 6;

  /// Runs [Q]. A yes/no question goes below the line whose top is at `line_y`.
  void ask(const Command& command, const Typesetter& type, double line_y);
  void set_text(const Command& command);
  void set_branch(const Command& command);

  bool open() const { return yes_no_open_ || list_open_; }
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

  bool yes_no_open_ = false;
  bool list_open_ = false;
  std::size_t question_amount_ = 0;
  std::array<std::string, kMaxOptions> texts_{"Yes", "No"};
  std::array<double, kMaxOptions> branches_{};
  std::size_t option_ = 0;

  std::array<Point, 2> yes_no_at_;
  int yes_no_cursor_index_ = 0;  ///< In thousandths of a frame.
  int list_cursor_y_ = 0;        ///< From the first row.
};

}  // namespace brimwald
