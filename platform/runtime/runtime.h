#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/advertising.h"
#include "platform/runtime/instance.h"

namespace brimwald {

/// A picture behind all instances, repeated sideways.
struct Layer {
  std::optional<Picture> picture;
  double x = 0;  ///< In the room.
  double alpha = 1;
  bool visible = true;
};

/// Holds one screen at a time and steps its instances.
class Runtime {
 public:
  /// Puts a screen's layers and instances in place.
  using BuildScreen = std::function<void(Runtime&, Screen)>;

  Runtime(Host& host, Global& global, BuildScreen build, Screen first);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  /// Runs one step and gives its picture. When the step asks for another screen, that one is built and drawn at once
  /// (its step 0), so the player sees the answer to a tap without delay and no tap falls between two screens.
  const DrawList& step();
  const DrawList& draw_list() const { return draw_list_; }

  /// The screen changes once the step is drawn. The last request counts.
  void go_to(Screen screen) { next_screen_ = screen; }
  /// Ends the current screen and runs step 0 of another. Not for use from within a step.
  void enter(Screen screen);
  Screen screen() const { return screen_; }

  /// Makes an instance and runs its create event. Made during a phase, it joins the step from the next phase on.
  template <class T, class... Arguments>
  Ref<T> spawn(double x, double y, Arguments&&... arguments) {
    auto made = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    Ref<T> ref(*made);
    add(std::move(made), x, y);
    return ref;
  }

  /// Runs `action` for each active instance of a class or of one derived from it.
  template <class T, class Action>
  void with(Action action) {
    each([&](Instance& instance) {
      if (auto* found = dynamic_cast<T*>(&instance)) action(*found);
    });
  }

  /// A deactivated instance keeps its fields and alarms, but runs no events, is not drawn and does not collide.
  void deactivate_all_but(const Instance& spared);
  void activate_all();

  /// Tells the host that this screen will need a picture later.
  void load_ahead(Picture picture);
  /// Shows a message over the screen, and holds the game until a tap that nothing else gets.
  void show_message(std::string text) { message_ = std::move(text); }
  /// Shows a line of text over the screen for a moment.
  void show_notice(std::string text);

  void play(Clip clip, int priority = 10) { host_.play(clip, priority, Repeat::Once); }
  void reseed() { random_ = Random(host_.seed()); }

  Host& host() const { return host_; }
  Global& global() const { return global_; }
  const Atlas& atlas() const { return atlas_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  Advertising& advertising() { return advertising_; }

  /// The view's left edge in the room. It starts at 0 on each screen, as the layers start empty.
  double view_x = 0;
  std::array<Layer, 4> layers;

 private:
  /// Goes over the active instances among the first `count`. A handler may add more, hence the index.
  template <class Action>
  void each(std::size_t count, Action action) {
    for (std::size_t i = 0; i < count; ++i) {
      if (instances_[i]->active()) action(*instances_[i]);
    }
  }
  template <class Action>
  void each(Action action) {
    each(instances_.size(), action);
  }

  void add(std::unique_ptr<Instance> instance, double x, double y);
  bool held() const { return message_ || advertising_.interstitial_shown_; }
  void run_phases();
  void run_input_events();
  void run_collisions();
  void run_end_steps();
  void draw();
  void draw_layers(Canvas& canvas) const;
  void draw_overlays(Canvas canvas);

  Host& host_;
  Global& global_;
  BuildScreen build_;
  Atlas atlas_;
  Input input_;
  Random random_;
  Advertising advertising_{atlas_};

  Screen screen_;
  std::optional<Screen> next_screen_;
  std::vector<std::unique_ptr<Instance>> instances_;
  DrawList draw_list_;
  std::optional<std::string> message_;
  std::string notice_;
  int notice_steps_ = 0;

  // Kept from step to step only to spare allocations.
  std::vector<std::pair<Box, Instance*>> touchables_;
  std::vector<std::pair<int, std::size_t>> draw_order_;
};

template <class T, class... Arguments>
Ref<T> Instance::spawn(double at_x, double at_y, Arguments&&... arguments) const {
  return runtime_->spawn<T>(at_x, at_y, std::forward<Arguments>(arguments)...);
}

}  // namespace brimwald
