#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/runtime.h"

namespace brimwald {

/// The four buttons of a race screen.
struct RaceButtons {
  Ref<Instance> run;
  Ref<Instance> jump;
  Ref<Instance> power_up;
  Ref<Instance> pause;

  /// Makes them out of view, where they stay until the camera fetches them.
  static RaceButtons create(Runtime& runtime);
  void place_in_view(double view_x) const;
};

/// The quit button ("give up"), of the pause and of the adventure's level card.
class obj_av_abandonar final : public Instance {
 public:
  void on_create() override;
  void on_step() override;
};

/// Leads to a race. It shares its picture with the quit button: put at one place, the two stand side by side.
class StartButton : public Instance {
 public:
  StartButton(std::string_view kind, Screen race) : kind_(kind), race_(race) {}

  std::string_view kind() const override { return kind_; }
  void on_create() override;
  void on_step() override;

 private:
  std::string kind_;
  Screen race_;
};

/// Stops every sound, starts the menu music and opens the main menu.
void quit_to_main_menu(Runtime& runtime);

}  // namespace brimwald
