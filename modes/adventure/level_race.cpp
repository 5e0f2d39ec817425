/*
 * Turns the run's level number into a race: its scenery, rules, track and referee. During the race
 * the referee collects what the hits cost. At the finish it writes the winner, and after a win the
 * points, into the global state, and then opens the won or the lost screen.
 */
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "modes/adventure/levels.h"
#include "modes/adventure/screens.h"
#include "state/race_time.h"
#include "state/screens.h"

namespace brimwald {
namespace {

constexpr int kLifePoints = 100;
constexpr int kHitPenalty = 10;
constexpr int kPerfectPoints = 50;
/// Each second under this earns a point, and each one over it costs one.
constexpr int kParSeconds = 60;

using Lanes = std::array<double, kSlots - 1>;
// The entries not written here are zero, so this row serves three rivals at most.
constexpr Lanes kLanesOfFew = {170, 150, 140};
constexpr Lanes kLanesOfMany = {180, 170, 160, 150, 140, 130, 123};

/// Scores one race. Only a win touches the run's points.
class LevelReferee final : public Referee {
 public:
  explicit LevelReferee(const Level& level) : level_(level) {}

  // Lightning spoils a perfect race but costs no points. A cactus on a level with free hits does
  // neither.
  void on_human_hit(Hit hit) override {
    if (hit == Hit::Cactus && level_.free_cactus_hits) return;
    pts_nodamage = true;
    if (hit != Hit::Lightning) pts_level -= kHitPenalty;
  }

  void on_finish(Runtime& runtime, const Finish& finish) override {
    runtime.global().w_personaje = finish.personaje;
    if (finish.human_won()) add_points(runtime.global());
    runtime.go_to(finish.human_won() ? Screen::rm_av_resultados : Screen::rm_av_continue);
  }

 private:
  // Two hits at 10 points each and 70 seconds on the clock give av_pc 80 and no bonus, and the run
  // gains 80 + 0 + 60 - 70 = 70 points.
  void add_points(Global& global) const {
    global.av_pc = kLifePoints + pts_level;
    global.av_bonus = pts_nodamage ? 0 : kPerfectPoints;
    global.av_puntos += global.av_pc + global.av_bonus + kParSeconds - RaceTime::on_clock(global).whole_seconds();
  }

  // Refers into the static level table, which outlives every race.
  const Level& level_;
  int pts_level = 0;          ///< What the hits have cost, as a negative number.
  bool pts_nodamage = false;  ///< Despite its name, set by the first hit.
};

// Works on a copy, since the table is constant: each rival gets its lane by its place in the list,
// and the level's push bound.
std::vector<Rival> line_up(const Level& level) {
  std::vector<Rival> rivals = level.rivals;
  const Lanes& lanes = rivals.size() <= 3 ? kLanesOfFew : kLanesOfMany;
  for (std::size_t i = 0; i < rivals.size(); ++i) {
    rivals[i].y = lanes[i];
    rivals[i].push_bound = level.push_bound;
  }
  return rivals;
}

}  // namespace

void rm_pista_aventura(Runtime& runtime) {
  RacePlan plan{.countdown = "obj_av_321vamos", .builder = "obj_crear_niveles"};
  const int number = runtime.global().av_nivel;
  // For a number without a level the plan keeps only its countdown and builder.
  if (const Level* level = find_level(number)) {
    plan.scenery = land_of_level(number);
    if (level->has_boss() && number != kLevels) plan.music = Clip::sn_guerra;  // The final keeps its land's music.
    plan.race = Race{.rules = {.kind = std::string(level->kind),
                               .rivals = line_up(*level),
                               .parked_refill = level->parked_refill,
                               .grants = level->grants,
                               .makes_banner = level->makes_banner},
                     .layout = {.kind = numbered_kind("obj_av_", number), .cacti = level->cacti},
                     .referee = std::make_unique<LevelReferee>(*level)};
  }
  open_race(runtime, std::move(plan));
}

}  // namespace brimwald
