#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "platform/runtime/geometry.h"

namespace brimwald {

enum class Key { Left = 37, Up = 38, Right = 39, Down = 40 };

enum class Touch { Pressed, Down, Released };

/// The ten touch points and the arrow keys. The host reports what happens as it happens; the game sees one fixed state
/// for each step, in which no tap since the step before is lost. Positions are in view pixels.
class Input {
 public:
  static constexpr int kPoints = 10;

  /// `contact` is any number that tells one finger from the others while it is down.
  void press(std::int64_t contact, Point at);
  void move(std::int64_t contact, Point at);
  void release(std::int64_t contact, Point at);
  /// The system has taken the contact away: it ends without a release.
  void cancel(std::int64_t contact);
  void press_key(Key key) { coming_keys_.set(bit(key)); }

  /// Fixes the state for the step that begins.
  void begin_step();
  /// What the fingers that are down were meant for is gone, so their release means nothing.
  void disown_contacts();
  /// Hides this step's touches and keys from the game.
  void swallow();

  bool pressed_anywhere() const;
  /// Whether a point is in that state inside the area. Points in the margins around the view are inside none.
  bool touched(Touch state, const Box& area) const;
  bool key_pressed(Key key) const { return keys_.test(bit(key)); }

 private:
  struct TouchPoint {
    std::int64_t contact = 0;
    Point pressed_at;
    Point at;
    bool pressed = false;
    bool down = false;
    bool released = false;
    bool disowned = false;
  };

  static std::size_t bit(Key key) { return static_cast<std::size_t>(key) - static_cast<std::size_t>(Key::Left); }
  TouchPoint* find(std::int64_t contact);

  std::array<TouchPoint, kPoints> coming_;
  std::array<TouchPoint, kPoints> points_;
  std::bitset<4> coming_keys_;
  std::bitset<4> keys_;
};

}  // namespace brimwald
