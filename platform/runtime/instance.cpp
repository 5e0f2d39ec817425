/*
 * Gives an object its access to the runtime, its looks and touch area, and its end and alarms.
 * Destroying does not delete the object: it lets go of life_, so weak pointers from life expire
 * and active turns false.
 */
#include "platform/runtime/instance.h"

#include <utility>

#include "platform/runtime/runtime.h"

namespace brimwald {

Global& Instance::global() const { return runtime_->global(); }
Host& Instance::host() const { return runtime_->host(); }
Random& Instance::random() const { return runtime_->random(); }
void Instance::go_to(Screen screen) const { runtime_->go_to(screen); }
void Instance::play(Clip clip, int priority) const { runtime_->play(clip, priority); }

void Instance::show(Picture shown, int shown_frame) {
  picture = shown;
  frame = shown_frame;
  animated = false;
}

void Instance::animate(Picture shown) {
  picture = shown;
  animated = true;
}

void Instance::draw_self(Canvas& canvas) const {
  if (picture) canvas.picture(*picture, frame, x, y, {.alpha = alpha, .xscale = xscale});
}

Box Instance::area() const {
  if (box) return box->moved(x, y);
  return picture ? runtime_->atlas()[*picture].area().moved(x, y) : Box{};
}

bool Instance::touched(Touch state) const {
  // Areas are in the room but touches are in the view, hence the shift by view_x.
  return runtime_->input().touched(state, area().moved(-runtime_->view_x, 0));
}

bool Instance::touch_pressed_anywhere() const { return runtime_->input().pressed_anywhere(); }

void Instance::destroy() {
  // A second call, even from within on_destroy, does nothing. The life is dropped last, so it
  // still holds while on_destroy runs.
  if (std::exchange(dying_, true)) return;
  on_destroy();
  life_.reset();
}

void Instance::set_alarm(int alarm, int steps) {
  alarms_.at(alarm) = steps;
  running_alarms_ |= 1U << alarm;
}

void Instance::count_alarms_down() {
  // Subtracts the alarm's own bit, so stopped alarms keep their number.
  for (int alarm = 0; running_alarms_ >> alarm != 0; ++alarm) alarms_[alarm] -= running_alarms_ >> alarm & 1;
}

void Instance::run_due_alarms() {
  for (int alarm = 0; running_alarms_ >> alarm != 0 && active(); ++alarm) {
    if ((running_alarms_ >> alarm & 1) == 0 || alarms_[alarm] > 0) continue;
    // Cleared before the call, so that on_alarm can set the same alarm again. It may also destroy
    // the instance, which is why the loop checks active each time.
    running_alarms_ &= ~(1U << alarm);
    on_alarm(alarm);
  }
}

}  // namespace brimwald
