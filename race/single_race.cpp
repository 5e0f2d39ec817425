/*
 * Sets up the single race and scores it. `rm_pista` turns the player's choices of track, racer and
 * difficulty into a plan for `open_race`. At the finish the referee notes the winner, keeps a best
 * time and opens the results, which learn of a new record through `recordnuevo`.
 */
#include <algorithm>
#include <array>
#include <numeric>

#include "race/roster.h"
#include "race/rules.h"
#include "race/screens.h"
#include "state/race_time.h"
#include "state/records.h"
#include "state/screens.h"

namespace brimwald {
namespace {

// What a difficulty decides: how hard the rivals push, and which field of `Global` holds its best
// time.
struct DifficultyRow {
  double push_bound;
  double Global::*best_time;
};

/// By difficulty.
constexpr std::array<DifficultyRow, 4> kDifficulties = {
    {{0, nullptr}, {3.8, &Global::d_facil}, {4.4, &Global::d_normal}, {5, &Global::d_dificil}}};

const DifficultyRow& row_of(Difficulty difficulty) { return kDifficulties.at(static_cast<std::size_t>(difficulty)); }

class SingleRaceReferee final : public Referee {
 public:
  // Clears what an earlier race may have left, so that its record is not announced again.
  void on_start(Runtime& runtime) override { runtime.global().recordnuevo = Difficulty::None; }

  void on_finish(Runtime& runtime, const Finish& finish) override {
    runtime.global().w_personaje = finish.personaje;
    // Crossing is enough: the time counts even if a rival crosses in the same step and takes the
    // race.
    if (finish.human_crossed) keep_best_time(runtime.host(), runtime.global());
    runtime.go_to(Screen::rm_resultados);
  }

 private:
  static void keep_best_time(Host& host, Global& global) {
    // Row 0 has a null member pointer, which must not be followed.
    if (global.dificultad == Difficulty::None) return;
    const double& best = global.*row_of(global.dificultad).best_time;
    const double record_frames = RaceTime::on_clock(global).in_hundredths();
    // A best time of 0 means none yet, so a first time of 4200 is kept; after that 4100 would
    // replace it and 4300 would not. The flag is raised only if `save_records` returns true.
    if (save_records(host, global, {{best, record_frames}}, [&] { return record_frames < best || best == 0; })) {
      global.recordnuevo = global.dificultad;
    }
  }
};

/// Three racers other than the player's, all different. They are drawn before the countdown, which loads their
/// pictures.
std::vector<Rival> draw_rivals(Runtime& runtime) {
  const Global& global = runtime.global();
  std::vector<int> free(kRacers);
  std::iota(free.begin(), free.end(), 1);
  std::erase(free, global.personaje);

  runtime.reseed();
  std::vector<Rival> rivals;
  for (const double lane : {170, 150, 130}) {
    // The upper bound is inclusive, hence the size less one. With the player removed the three
    // draws choose among 15, 14 and 13 racers.
    const int personaje = free[runtime.random().integer(static_cast<int>(free.size()) - 1)];
    std::erase(free, personaje);
    rivals.push_back({personaje, kRefillSlow, kStartX, lane, row_of(global.dificultad).push_bound});
  }
  return rivals;
}

}  // namespace

void rm_pista(Runtime& runtime) {
  RacePlan plan{.countdown = "obj_single_321vamos"};
  const int track = runtime.global().pista_single;
  // Tracks count from 1 and sceneries from 0, so track 1 is Mexico and 11 is China. For other
  // values the plan has no scenery.
  if (track >= 1 && track <= kSceneries) plan.scenery = static_cast<Scenery>(track - 1);
  // The layout leaves out the finish banner because the controller puts one up by default; with
  // both there would be two.
  plan.race = Race{
      .rules = {.kind = "obj_iniciar_carrera",
                .human_refill = kRefillFast,
                .rivals = draw_rivals(runtime),
                .impact_haptics = true},
      .layout = {.kind = "obj_nivel_Single01", .cacti = {1500, 3000, 4500, 6000, 9000, 9500}, .makes_banner = false},
      .referee = std::make_unique<SingleRaceReferee>()};
  // Moved because the referee is held by a `unique_ptr`, so the plan cannot be copied.
  open_race(runtime, std::move(plan));
}

}  // namespace brimwald
