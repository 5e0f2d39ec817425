#include <array>
#include <utility>

#include "modes/cup/cups.h"
#include "modes/cup/race_table.h"
#include "modes/cup/screens.h"
#include "race/bodies.h"
#include "race/rules.h"
#include "state/screens.h"

namespace brimwald {
namespace {

/// Where each slot starts.
constexpr std::array<Point, kSlots> kGrid = {
    {{200, 190}, {210, 180}, {220, 170}, {230, 160}, {260, 150}, {270, 140}, {280, 130}, {290, 120}}};
/// Races in place of the rival whom the player has chosen to be.
constexpr int kStandIn = 8;
/// By place, from first to eighth.
constexpr std::array<int, kSlots> kPointsOfPlace = {10, 8, 6, 4, 3, 2, 1, 0};

/// Keeps the standings table, whose columns are in slot order while a race runs.
class CupReferee final : public Referee {
 public:
  void on_start(Runtime& runtime) override {
    Global& global = runtime.global();
    if (global.cp_ronda != 1) return;
    for (int slot = 0; slot < kSlots; ++slot) global.cp_datos[slot].personaje = global.ins_rival[slot]->personaje;
  }

  // The first racer to cross ends the race for all. Of two who are level, the higher slot is ahead.
  void on_finish(Runtime& runtime, const Finish& /*finish*/) override {
    Global& global = runtime.global();
    const auto progress = [&](int slot) { return std::pair(global.ins_rival[slot]->x, slot); };
    for (int slot = 0; slot < kSlots; ++slot) {
      int ahead = 0;
      for (int other = 0; other < kSlots; ++other) ahead += progress(other) > progress(slot) ? 1 : 0;
      CupColumn& column = global.cp_datos[slot];
      column.place = ahead + 1;
      column.points = kPointsOfPlace[ahead];
      column.total += column.points;
    }
    runtime.go_to(Screen::rm_cp_res_parciales);
  }
};

std::vector<Rival> line_up(const PushBounds& push_bounds, int player) {
  std::vector<Rival> rivals;
  for (int slot = 1; slot < kSlots; ++slot) {
    rivals.push_back(
        {slot == player ? kStandIn : slot, kRefillNormal, kGrid[slot].x, kGrid[slot].y, push_bounds[slot - 1]});
  }
  return rivals;
}

}  // namespace

void rm_cp_pista(Runtime& runtime) {
  const Global& global = runtime.global();
  RacePlan plan{.countdown = "obj_cp_321vamos", .builder = "obj_crear_niveles_cp", .haptic_countdown = true};
  if (const CupRace* row = find_cup_race(global.cp_pa)) {
    const std::string kind = numbered_kind("obj_cp_", global.cp_pa);
    plan.scenery = row->scenery;
    plan.race = Race{.rules = {.kind = kind + "_control",
                               .human_x = kGrid[0].x,
                               .rivals = line_up(row->push_bounds, global.personaje),
                               .makes_banner = false},
                     .layout = {.kind = kind, .balls = row->balls, .ball_speed = row->ball_speed, .cacti = row->cacti},
                     .referee = std::make_unique<CupReferee>()};
  }
  open_race(runtime, std::move(plan));
}

}  // namespace brimwald
