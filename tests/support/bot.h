#pragma once

#include "tests/support/player.h"

namespace brimwald {

/// Races as a person does: by touches alone, going by what is on the screen, and never quite on time.
class Bot {
 public:
  Bot(Player& player, double taps_per_second, std::uint64_t seed = 1);

  /// Jumps into the power ball too whenever it holds nothing, as a player who wants the missiles does.
  Bot& going_for_the_ball() {
    goes_for_ball_ = true;
    return *this;
  }

  /// Looks, touches, and lets one step pass.
  void step();
  /// Plays from the countdown, or wherever the race stands, until the screen changes. Gives the steps that took.
  int finish_race();

 private:
  double speed() const;
  /// Until the nearest cactus or oncoming missile that is in view, and the ball if it goes for it.
  double steps_to_obstacle(bool with_ball) const;
  double pick_lead();
  void touch(Point at);

  Player& player_;
  double taps_per_step_;
  Random random_;
  double taps_due_ = 1;
  double lead_;  ///< How many steps before the next obstacle it means to jump.
  int finger_ = 0;
  bool goes_for_ball_ = false;
};

}  // namespace brimwald
