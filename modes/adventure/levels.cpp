#include "modes/adventure/levels.h"

#include <algorithm>
#include <array>

#include "state/global.h"

namespace brimwald {
namespace {

constexpr int kLevelsPerWorld = 4;
constexpr double kHeadStart = 280;

/// Of each world, and last of the final.
constexpr std::array kLands = {Scenery::China, Scenery::Spain,  Scenery::India,
                               Scenery::Japan, Scenery::Canada, Scenery::NordicCoast,
                               Scenery::Usa,   Scenery::Egypt,  Scenery::Tenochtitlan};

// A rival is a character number and its refill; one without a refill has a single jump in it.
// At top speed it takes about 900 px to regain the energy for a safe jump, so cacti any closer are a trap. The jump
// into the ball spends all energy too, so the first cactus after it stands some 1100 px or more past where that jump
// left the ground. A racer flat out jumps for the ball near x 1550, and that cactus stands at 2700 or beyond, unless
// it is at 1800 or before, where the jump carries the racer over it. Its jump over a cactus at 1500 or 1600 can take
// the ball too, and leaves near 1300: so level 10's cactus at 2500 is far enough. Levels 21 and 22 are traps, and on 6,
// 14, 16 and 23 a cactus at 1200 or 1300 leaves too little energy to reach the ball (the rare racer who takes it on 23
// falls at 2300). Rivals refill more slowly and trip over a tight row too: try a change with build/balance 200
// adventure, and with build/balance 200 ball.
const std::array<Level, kLevels>& levels() {
  using enum PowerUp;
  // clang-format off
  static const std::array<Level, kLevels> kRows = {{
      // World 1: China
      {.kind = "obj_av_01_control", .rivals = {{16, kRefillSlow}}, .push_bound = 4.2,
       .cacti = {3000, 4200, 5900, 8000, 10100}},
      {.kind = "obj_av_02_control", .rivals = {{6}, {5}}, .push_bound = 3.9,
       .cacti = {1500, 3000, 4000, 6500, 7500, 9000}},
      {.kind = "obj_av_03_control", .rivals = {{4, kRefillSlow}, {3}}, .push_bound = 4,
       .cacti = {1600, 3400, 5000, 7200, 8800}},
      {.kind = "obj_av_04_control", .rivals = {{16, kRefillSlow}}, .push_bound = 4.4,
       .grants = {{.first = 60, .period = 60, .ahead = Burst, .far_behind = BlueMissile, .otherwise = Lightning}},
       .cacti = {1800, 3200, 4400, 6200, 8200, 9700}},

      // World 2: Spain
      {.kind = "obj_av_05_control", .rivals = {{11, kRefillNormal}}, .push_bound = 4.4,
       .cacti = {1500, 3000, 4500, 6000, 7000, 8000, 9000, 9500}, .makes_banner = false},
      {.kind = "obj_av_06_control", .rivals = {{8, kRefillNormal}, {7}}, .push_bound = 4.1,
       .cacti = {1200, 2900, 4700, 5800, 7800, 9600}},
      {.kind = "obj_av_07_control", .rivals = {{5, kRefillSlow}, {6, kRefillSlow}, {3}, {4}}, .push_bound = 4.2,
       .cacti = {1500, 3000, 4500, 6000, 8000, 8500, 9500}, .card_order = {5, 6, 4, 3}},
      {.kind = "obj_av_08_control", .rivals = {{11, kRefillSlow}}, .push_bound = 4.6,
       .grants = {{.first = 80, .period = 60, .ahead = Invisibility, .far_behind = YellowMissiles,
                   .otherwise = Lightning}},
       .cacti = {1700, 2800, 4100, 5700, 6800, 8500, 10000}},

      // World 3: India
      {.kind = "obj_av_09_control", .rivals = {{12, kRefillSlow}}, .push_bound = 4.6,
       .cacti = {1500, 3500, 4500, 5500, 6500, 7500, 8500, 9500}},
      {.kind = "obj_av_10_control", .rivals = {{16}, {11}}, .push_bound = 4.3,
       .cacti = {1500, 2500, 3500, 4500, 5500, 6500, 7500, 8500, 9500}},
      {.kind = "obj_av_11_control", .rivals = {{5}, {6}, {4}, {3}, {8}, {7}}, .push_bound = 4.4,
       .cacti = {1000, 3000, 4500, 6000, 7500, 8500, 9500}},
      {.kind = "obj_av_12_control", .rivals = {{12, kRefillNormal}}, .push_bound = 4.8,
       .grants = {{.first = 60, .period = 70, .ahead = GreenMissile, .far_behind = BlueMissile,
                   .otherwise = Lightning}},
       .cacti = {1700, 3100, 4200, 5300, 6400, 7900, 9600}, .parked_refill = kRefillNormal},

      // World 4: Japan
      {.kind = "obj_av_13_control", .rivals = {{15, kRefillSlow}}, .push_bound = 4.8,
       .cacti = {1100, 2800, 3800, 5600, 6800, 8400, 9600}, .parked_refill = kRefillSlow},
      {.kind = "obj_av_14_control", .rivals = {{11, kRefillNormal}, {6}, {3}}, .push_bound = 4.5,
       .cacti = {1300, 2500, 3700, 5200, 6400, 7600, 8800, 9900}},
      {.kind = "obj_av_15_control", .rivals = {{5, kRefillNormal}, {12}, {7}, {4}}, .push_bound = 4.6,
       .cacti = {1000, 2800, 3700, 4900, 6000, 7400, 8500, 9800}},
      {.kind = "obj_av_16_control", .rivals = {{15, kRefillSlow}}, .push_bound = 5,
       .grants = {{.first = 60, .period = 70, .ahead = Burst, .far_behind = YellowMissiles, .otherwise = Lightning}},
       .cacti = {1200, 2600, 3600, 4600, 6200, 7300, 8700, 9800}, .parked_refill = kRefillSlow},

      // World 5: Canada
      {.kind = "obj_av_17_control", .rivals = {{9, kRefillSlow}}, .push_bound = 4.7,
       .cacti = {1600, 2700, 4200, 5300, 6800, 7900, 9000, 10000}},
      {.kind = "obj_av_18_control", .rivals = {{16, kRefillSlow}, {15}, {12}}, .push_bound = 4.8,
       .cacti = {1000, 2700, 3700, 4700, 5800, 7300, 8400, 9500}},
      {.kind = "obj_av_19_control", .rivals = {{5, kRefillSlow}, {6}, {11}, {7}, {8}}, .push_bound = 4.9,
       .cacti = {900, 2800, 3700, 4600, 5900, 7000, 8100, 9100, 10100}},
      {.kind = "obj_av_20_control", .rivals = {{9, kRefillNormal}}, .push_bound = 5.2,
       .grants = {{.first = 70, .period = 80, .ahead = Burst, .otherwise = BlueMissile}},
       .cacti = {800, 1800, 2900, 3900, 4900, 6500, 7600, 9000, 10000}},

      // World 6: the Nordic coast
      {.kind = "obj_av_21_control", .rivals = {{14}}, .push_bound = 5,
       .cacti = {1000, 2300, 3600, 4900, 6200, 7500, 8800, 10300}},
      {.kind = "obj_av_22_control", .rivals = {{15}, {9}, {3}, {11}}, .push_bound = 5.1,
       .cacti = {1000, 2000, 3000, 3900, 4900, 5900, 6900, 7800, 8800, 9900}},
      {.kind = "obj_av_23_control",
       .rivals = {{5, kRefillSlow}, {16, kRefillSlow}, {8, kRefillSlow}, {7}, {6}, {9}}, .push_bound = 5.2,
       .cacti = {1200, 2300, 3300, 4400, 5700, 6700, 7800, 8900, 9900}},
      {.kind = "obj_av_24_control", .rivals = {{14, kRefillSlow}}, .push_bound = 5.4,
       .grants = {{.first = 60, .period = 70, .ahead = Burst, .far_behind = RedMissile, .otherwise = Lightning}},
       .cacti = {800, 1800, 2700, 4100, 5100, 6600, 7800, 9300, 10200}, .free_cactus_hits = true},

      // World 7: the U.S.A.
      {.kind = "obj_av_25_control", .rivals = {{10, kRefillSlow}}, .push_bound = 5.3,
       .cacti = {1000, 3200, 4250, 6000, 7050, 8000, 9500}, .parked_refill = kRefillSlow},
      {.kind = "obj_av_26_control",
       .rivals = {{15, kRefillSlow}, {16, kRefillSlow}, {4, kRefillSlow}, {14}, {11}}, .push_bound = 5.4,
       .cacti = {800, 1800, 3100, 4100, 5100, 6300, 7300, 8300, 9300, 10200}},
      {.kind = "obj_av_27_control", .rivals = {{5, kRefillSlow}, {3}, {8}, {7}, {6}, {9}}, .push_bound = 5.5,
       .cacti = {800, 1800, 2900, 4000, 5000, 6100, 7100, 8200, 9200, 10100}},
      {.kind = "obj_av_28_control", .rivals = {{10, kRefillSlow}}, .push_bound = 5.6,
       .grants = {{.first = 70, .period = 70, .ahead = Cactus, .otherwise = RedMissile}},
       .cacti = {800, 1800, 2800, 3700, 4600, 5500, 7200, 8600, 10000}},

      // World 8: Egypt
      {.kind = "obj_av_29_control", .rivals = {{13, kRefillSlow}}, .push_bound = 5.6,
       .cacti = {1100, 2800, 4100, 5600, 7100, 8400, 9300, 10200}, .parked_refill = kRefillSlow},
      {.kind = "obj_av_30_control", .rivals = {{5, kRefillSlow}, {16}, {12}, {4}, {14}, {10}}, .push_bound = 5.7,
       .cacti = {800, 1800, 2700, 3700, 4600, 5600, 6500, 7500, 8400, 9300, 10200}},
      {.kind = "obj_av_31_control",
       .rivals = {{15, kRefillSlow}, {11, kRefillSlow}, {3, kRefillSlow}, {8}, {7}, {6}, {9}}, .push_bound = 5.8,
       .cacti = {800, 1800, 2900, 3800, 4700, 5700, 6600, 7500, 8400, 9300, 10200}},
      {.kind = "obj_av_32_control", .rivals = {{13, kRefillFast, kStartX + kHeadStart}}, .push_bound = 5.8,
       .grants = {{.first = 60, .period = 80, .ahead = Cactus, .otherwise = BlueMissile}},
       .cacti = {800, 1800, 3100, 4000, 4900, 5800, 6800, 7700, 8600, 9500}},

      // The final: Tenochtitlan
      {.kind = "obj_av_33_control", .rivals = {{1, kRefillSlow}, {2}}, .push_bound = 6,
       .grants = {{.first = 60, .period = 70, .ahead = Cactus, .otherwise = Lightning},
                  {.first = 70, .period = 90, .ahead = Cactus, .otherwise = Lightning}},
       .cacti = {1500, 3000, 4500, 6000, 8000, 9500, 10300}, .card_order = {2, 1}},
  }};
  // clang-format on
  return kRows;
}

}  // namespace

const Level* find_level(int number) { return number >= 1 && number <= kLevels ? &levels()[number - 1] : nullptr; }

Scenery land_of_level(int number) { return kLands[(std::clamp(number, 1, kLevels) - 1) / kLevelsPerWorld]; }

void show_current_land(Runtime& runtime) {
  show_scenery(runtime, land_of_level(runtime.global().av_nivel));
  scroll_scenery(runtime, kStartX);
}

}  // namespace brimwald
