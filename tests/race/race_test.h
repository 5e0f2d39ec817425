#pragma once

#include <memory>
#include <utility>

#include "race/character.h"
#include "race/rules.h"
#include "tests/support/game_test.h"

namespace brimwald {

/// A race on an empty track, against rivals who stand still unless the test moves them.
class RaceTest : public GameTest {
 protected:
  class NoReferee final : public Referee {
    void on_finish(Runtime& /*runtime*/, const Finish& /*finish*/) override {}
  };

  void start(RaceRules rules = {.rivals = {{.personaje = 13, .x = 1220}}}, Layout layout = {.balls = {}}) {
    open(Screen::rm_pista);
    runtime().with<Instance>([](Instance& instance) { instance.destroy(); });
    open_race(runtime(), {.race = Race{std::move(rules), std::move(layout), std::make_unique<NoReferee>()}});
    run_steps(kCountdownSteps);
    host.plays.clear();
  }

  void use(PowerUp power_up) {
    body().powerup = power_up;
    tap("obj_btn_powerup");
  }

  /// Runs steps until the condition holds, and gives how many; -1 if it never does.
  template <class Condition>
  int steps_until(Condition condition) {
    for (int steps = 0; steps < 300; ++steps) {
      if (condition()) return steps;
      run_steps(1);
    }
    return -1;
  }
};

}  // namespace brimwald
