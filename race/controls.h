#pragma once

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

/// The start and quit buttons are frames of one picture: drawn at one place, they stand side by side.
constexpr Box kQuitButtonBox{-50, 0, 110, 76};
constexpr Box kStartButtonBox{125, 0, 345, 76};

/// Stops every sound, starts the menu music and opens the main menu.
void quit_to_main_menu(Runtime& runtime);

}  // namespace brimwald
