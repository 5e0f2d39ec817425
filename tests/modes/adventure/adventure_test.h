#pragma once

#include "race/character.h"
#include "tests/support/game_test.h"

namespace brimwald {

class AdventureTest : public GameTest {
 protected:
  static constexpr int kLockSteps = 36;

  void start_level(int level) {
    global().av_nivel = level;
    start_race(Screen::rm_pista_aventura);
  }

  void hit_human(Hit hit) {
    global().ins_sprite_rival[0]->colision = hit;
    run_steps(1);
  }

  /// Ends the race with these slots over the line.
  void cross(std::initializer_list<int> slots) {
    for (const int slot : slots) body(slot).x = kFinishX + 1;
    run_steps(1);
  }

  void leave_outcome_screen() {
    run_steps(kLockSteps);
    tap_anywhere();
  }
};

}  // namespace brimwald
