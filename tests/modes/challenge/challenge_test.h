#pragma once

#include "race/codes.h"
#include "tests/support/game_test.h"
#include "tests/support/races.h"

namespace brimwald {

/// A game with an empty progress file.
class ChallengeTest : public GameTest {
 protected:
  ChallengeTest() { host.write_progress(""); }

  void start_challenge(int number) { RaceEntry{Screen::rm_pista_desafio, number}.start(*this); }

  /// Carries the racers of these slots over the line, which the next step finds.
  void cross_line(std::initializer_list<int> slots) {
    for (const int slot : slots) body(slot).x = kFinishX + 1;
    run_steps(1);
  }

  /// Waits until a won or lost screen takes taps, and taps.
  void leave_outcome() {
    run_steps(35);
    tap_anywhere();
  }
};

}  // namespace brimwald
