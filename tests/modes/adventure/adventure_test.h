/*
 * Lets adventure tests start any level directly and strike the human, slot 0.
 */
#pragma once

#include "race/character.h"
#include "tests/support/game_test.h"
#include "tests/support/races.h"

namespace brimwald {

class AdventureTest : public GameTest {
 protected:
  void start_level(int level) { RaceEntry{Screen::rm_pista_aventura, level}.start(*this); }

  void hit_human(Hit hit) {
    global().ins_sprite_rival[0]->colision = hit;
    // Without this step the next hit would overwrite this one.
    run_steps(1);
  }
};

}  // namespace brimwald
