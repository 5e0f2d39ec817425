#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/host.h"
#include "platform/runtime/canvas.h"
#include "platform/runtime/input.h"
#include "platform/runtime/random.h"
#include "platform/runtime/ref.h"

namespace brimwald {

// The game defines these two in state/; the runtime only hands them on.
struct Global;
enum class Screen : std::uint8_t;

class Runtime;
struct AdEvent;

/// One thing on a screen. An object kind derives from this and overrides the events that it cares for, which are listed
/// here in the order of a step. The runtime cannot be reached from a constructor: set things up in `on_create`.
class Instance {
 public:
  /// Collisions are found between each Toucher and each Touchable.
  enum class Contact : std::uint8_t { None, Toucher, Touchable };
  static constexpr int kAlarms = 9;

  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  /// Where one class serves a family of kinds, the name of this one. Any other class is named after its kind.
  virtual std::string_view kind() const { return {}; }

  virtual void on_create() {}
  virtual void on_async(const AdEvent& /*event*/) {}
  virtual void on_begin_step() {}
  virtual void on_alarm(int /*alarm*/) {}
  virtual void on_press() {}
  virtual void on_release() {}
  virtual void on_press_anywhere() {}
  virtual void on_key_press(Key /*key*/) {}
  virtual void on_step() {}
  /// After motion, in every step of an overlap; first for the Toucher, then for what it touched.
  virtual void on_collision(Instance& /*other*/) {}
  virtual void on_end_step() {}
  virtual void on_draw(Canvas& canvas) { draw_self(canvas); }
  virtual void on_destroy() {}
  /// The screen ends. This runs in place of `on_destroy`.
  virtual void on_room_end() {}

  double x = 0;
  double y = 0;
  double hspeed = 0;
  double vspeed = 0;

  std::optional<Picture> picture;
  int frame = 0;
  bool animated = false;  ///< Goes on one frame after each draw.
  bool visible = true;
  double alpha = 1;
  double xscale = 1;
  int z = 0;  ///< Higher is drawn over lower; among equals, newer over older.

  std::optional<Box> box;  ///< For touches and collisions, from the position. Without one the picture's area serves.
  Contact contact = Contact::None;
  int end_step_turn = 0;  ///< Lower turns run their end step first.

  /// Stands still on one frame.
  void show(Picture shown, int shown_frame = 0);
  /// Runs through a picture, going on from the current frame number.
  void animate(Picture shown);
  void draw_self(Canvas& canvas) const;
  /// In the room.
  Box area() const;

  /// The alarm runs in the `steps`-th alarm phase from now.
  void set_alarm(int alarm, int steps);
  void destroy();
  bool active() const { return life_ && active_; }
  std::weak_ptr<const void> life() const { return life_; }

 protected:
  Runtime& runtime() const { return *runtime_; }
  Global& global() const;
  Host& host() const;
  Random& random() const;

  /// Defined in runtime.h.
  template <class T, class... Arguments>
  Ref<T> spawn(double at_x, double at_y, Arguments&&... arguments) const;
  void go_to(Screen screen) const;
  void play(Clip clip, int priority = 10) const;

  // The four touch tests. They look at all ten touch points, and answer the same in every event of a step.
  bool touch_pressed_on_instance() const { return touched(Touch::Pressed); }
  bool touch_released_on_instance() const { return touched(Touch::Released); }
  bool touch_held_on_instance() const { return touched(Touch::Down); }
  bool touch_pressed_anywhere() const;

 private:
  friend class Runtime;

  bool touched(Touch state) const;
  void count_alarms_down();
  void run_due_alarms();

  Runtime* runtime_ = nullptr;
  std::shared_ptr<const void> life_ = std::make_shared<char>();
  bool active_ = true;
  bool dying_ = false;
  std::uint16_t running_alarms_ = 0;  ///< One bit each.
  std::array<int, kAlarms> alarms_{};
};

}  // namespace brimwald
