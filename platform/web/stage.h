#pragma once

#include <emscripten/val.h>

#include "platform/runtime/runtime.h"
#include "platform/runtime/step_clock.h"

namespace brimwald {

/// The running game as the page's scripts see it. Times are in seconds and positions in view pixels.
class Stage {
 public:
  explicit Stage(Runtime& runtime);

  void press(int contact, double x, double y) { runtime_.input().press(contact, {x, y}); }
  void move(int contact, double x, double y) { runtime_.input().move(contact, {x, y}); }
  void release(int contact, double x, double y) { runtime_.input().release(contact, {x, y}); }
  void cancel(int contact) { runtime_.input().cancel(contact); }
  void press_key(Key key) { runtime_.input().press_key(key); }

  double time_to_wait(double now) const { return clock_.time_to_wait(now); }
  /// Runs a step if one is due, and says whether it was.
  bool step(double now);

  int screen_count() const { return runtime_.draw_list().screen_count; }
  /// The files of the sheets that the last step drew from, as an array.
  emscripten::val drawn_sheets() const;
  /// The same for those that this screen will need later.
  emscripten::val wanted_sheets() const;
  /// Hands the last step's draws to the painter of page/painter.js.
  void paint(const emscripten::val& painter) const;

 private:
  Runtime& runtime_;
  StepClock clock_{0};
};

}  // namespace brimwald
