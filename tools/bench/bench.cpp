// Times a step of an eight-racer race, the painting of it, and the loading of the heaviest screens.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "platform/desktop/offscreen.h"
#include "platform/runtime/step_clock.h"
#include "race/power_ball.h"
#include "tests/support/races.h"

namespace brimwald {
namespace {

/// A cup race with five balls, in which nobody ever arrives: short of the line, all are carried back a lap.
class EndlessRace : public Player {
 public:
  EndlessRace() { RaceEntry{Screen::rm_cp_pista, 3}.start(*this); }

  void step() {
    host.plays.clear();
    host.haptics.clear();
    // The human is kept among the others, so that there is much to draw.
    body().x = std::max(body().x, body(3).x);
    if (std::any_of(global().ins_rival.begin(), global().ins_rival.end(), [](const auto& b) { return b->x > 10000; })) {
      for (const auto& racer : global().ins_rival) racer->x = std::max(kStartX, racer->x - kLap);
      runtime().with<obj_power_ball>([](Instance& ball) { ball.x -= kLap; });
    }
    if (++steps_ % 4 == 0) {
      tap_at({60, 420});
    } else {
      run_steps(1);
    }
  }

 private:
  static constexpr double kLap = 8000;
  int steps_ = 0;
};

void race_step(benchmark::State& state) {
  constexpr int kTimedSteps = 240;
  std::optional<EndlessRace> race;
  while (state.KeepRunningBatch(kTimedSteps)) {
    state.PauseTiming();
    race.emplace();
    for (int i = 0; i < state.range(0) * 60 * kStepsPerSecond; ++i) race->step();
    state.ResumeTiming();
    for (int i = 0; i < kTimedSteps; ++i) race->step();
  }
}
BENCHMARK(race_step)->ArgName("after_minutes")->Arg(0)->Arg(10)->Iterations(12000)->Unit(benchmark::kMicrosecond);

void paint_race_in_software(benchmark::State& state) {
  EndlessRace race;
  Offscreen offscreen(race.runtime().atlas(), assets_folder());
  offscreen.paint(race.runtime().draw_list());
  while (state.KeepRunning()) {
    race.step();
    offscreen.paint(race.runtime().draw_list());
  }
}
BENCHMARK(paint_race_in_software)->Unit(benchmark::kMillisecond);

/// From the tap that asks for a screen to its first picture, with nothing loaded before.
void load_screen(benchmark::State& state, Screen screen) {
  EndlessRace player;
  std::optional<Offscreen> offscreen;
  while (state.KeepRunning()) {
    state.PauseTiming();
    offscreen.emplace(player.runtime().atlas(), assets_folder());
    state.ResumeTiming();
    player.open(screen);
    offscreen->paint(player.runtime().draw_list());
  }
}

#define LOAD_SCREEN(name) \
  BENCHMARK_CAPTURE(load_screen, name, Screen::name)->UseRealTime()->Unit(benchmark::kMillisecond)
LOAD_SCREEN(rm_idioma);
LOAD_SCREEN(rm_intro);
LOAD_SCREEN(rm_menu_principal);
LOAD_SCREEN(rm_selec_personaje);
LOAD_SCREEN(rm_cp_pista);
LOAD_SCREEN(rm_cp_res_final);

}  // namespace
}  // namespace brimwald
