/*
 * Reports from the host gather in coming_, and begin_step copies them to points_, the copy that
 * the queries read. Their answers therefore stay the same through a step, unless swallow empties
 * the copy.
 */
#include "platform/runtime/input.h"

#include <algorithm>

namespace brimwald {

Input::TouchPoint* Input::find(std::int64_t contact) {
  for (TouchPoint& point : coming_) {
    if (point.down && point.contact == contact) return &point;
  }
  return nullptr;
}

void Input::press(std::int64_t contact, Point at) {
  cancel(contact);  // In case its release was never reported.
  for (TouchPoint& point : coming_) {
    // A slot stays taken until begin_step has passed on its press or release, even if the finger
    // is already up. When no slot is free, the new contact is ignored.
    if (point.pressed || point.down || point.released) continue;
    point = {.contact = contact, .pressed_at = at, .at = at, .pressed = true, .down = true};
    return;
  }
}

void Input::move(std::int64_t contact, Point at) {
  if (TouchPoint* point = find(contact)) point->at = at;
}

void Input::release(std::int64_t contact, Point at) {
  if (TouchPoint* point = find(contact)) {
    point->at = at;
    point->down = false;
    point->released = !point->disowned;
  }
}

void Input::cancel(std::int64_t contact) {
  if (TouchPoint* point = find(contact)) point->down = false;
}

void Input::begin_step() {
  points_ = coming_;
  // Presses and releases last for one step, while down carries over until the finger lifts.
  // Clearing them before the copy would lose them.
  for (TouchPoint& point : coming_) point.pressed = point.released = false;
  keys_ = coming_keys_;
  coming_keys_.reset();
}

void Input::disown_contacts() {
  // Free slots are marked as well, which has no effect since press overwrites the whole slot.
  for (TouchPoint& point : coming_) point.disowned = true;
}

void Input::swallow() {
  disown_contacts();
  points_ = {};
  keys_.reset();
}

bool Input::pressed_anywhere() const {
  return std::any_of(points_.begin(), points_.end(), [](const TouchPoint& point) { return point.pressed; });
}

bool Input::touched(Touch state, const Box& area) const {
  const auto inside = [&](Point at) { return area.contains(at) && kView.contains(at); };
  return std::any_of(points_.begin(), points_.end(), [&](const TouchPoint& point) {
    // A release counts where the finger was lifted, a press where it first landed, even if it has
    // moved since.
    if (state == Touch::Released) return point.released && inside(point.at);
    // A tap that is over before the step begins still counts as down in it.
    return (point.pressed && inside(point.pressed_at)) || (state == Touch::Down && point.down && inside(point.at));
  });
}

}  // namespace brimwald
