/*
 * Turns a challenge into the rules and the track of its race. A time trial has no rivals, an
 * invisible rival runs alone against the player as a ghost, and a boss runs visibly with power-ups
 * of its own. Two indices are at work: the challenge number picks the cacti and the names of the
 * controller and layout, while the background picks the ghost's push bound or the boss's row.
 */
#include "modes/challenge/challenge.h"

#include <array>
#include <vector>

namespace brimwald {
namespace {

using enum PowerUp;

constexpr double kTimeTrialStartX = 200;

/// The x of each cactus, by challenge.
const std::vector<double>& cacti_of(int number) {
  // Built at the first call and kept until the program ends, so the reference returned stays
  // valid.
  static const std::array<std::vector<double>, kChallenges> kCacti = {{
      // Time trials, 1 to 8
      {1500, 3500, 7500, 9000},
      {1500, 3500, 5500, 7000, 9000},
      {1500, 3000, 5000, 7000, 8500, 9500},
      {1000, 3000, 4500, 6500, 8000, 9500},
      {1000, 3000, 4500, 6000, 7500, 9000, 10000},
      {1500, 2500, 3500, 6000, 7500, 9000, 10000},
      {1000, 2500, 3500, 5000, 6500, 8000, 9000, 10000},
      {1000, 2000, 3000, 4000, 5500, 7000, 8000, 9000, 10200},

      // Invisible rivals, 9 to 16
      {1500, 3500, 5500, 8000, 10000},
      {1500, 3500, 5500, 7000, 9000},
      {1500, 3500, 5500, 7000, 8500, 10000},
      {1000, 3000, 5500, 7000, 8500, 10000},
      {1000, 3000, 4500, 6000, 7500, 8500, 10000},
      {1500, 3000, 4000, 6000, 7500, 8500, 10000},
      {1500, 3000, 4500, 5500, 7000, 8000, 9000, 10000},
      {1000, 2500, 3500, 4500, 7200, 8200, 9200, 10200},

      // Big bosses, 17 to 24. The fifth is so fast that only close runs of cacti hold her back: measure any change.
      {1500, 3000, 4000, 6000, 7000, 9000},
      {2000, 3000, 4500, 6500, 7500, 8500, 9500},
      {1500, 3500, 5500, 7500, 9500, 2500, 6500, 8500},
      {1500, 2500, 4500, 5500, 7500, 8500, 10000},
      {1000, 2000, 3000, 4000, 5500, 6500, 7500, 8500, 10000},
      {1000, 2500, 4000, 5000, 6500, 8000, 9000},
      {1500, 2500, 4000, 5000, 6000, 7500, 9000, 10000},
      {1500, 3000, 4500, 6000, 8000, 9500},
  }};
  // Challenge numbers start at 1. For 0 the index wraps to a huge value, and at() throws instead
  // of reading outside the table.
  return kCacti.at(number - 1);
}

/// By background.
constexpr std::array<double, kChallengeBackgrounds> kGhostPushBounds = {4.6, 4.8, 5.0, 5.2, 5.4, 5.6, 5.8, 6.0};

// Some rows below give their first three values by position, so the order of push_bound, refill
// and grant matters. Those rows leave the starting place and the parked refill at their defaults.
struct BossRow {
  double push_bound;
  double refill;
  Grant grant;
  double x = kStartX;
  double parked_refill = kRefillNone;
};

/// By background.
constexpr std::array<BossRow, kChallengeBackgrounds> kBosses = {{
    {5.1, kRefillNormal, {.first = 70, .period = 80, .ahead = Burst, .otherwise = BlueMissile}},
    {5.7, kRefillSlow, {.first = 70, .period = 70, .ahead = Cactus, .otherwise = RedMissile}},
    {4.2, kRefillSlow, {.first = 80, .period = 60, .ahead = YellowMissiles, .otherwise = YellowMissiles}},
    {.push_bound = 4.5,
     .refill = kRefillNormal,
     .grant = {.first = 60, .period = 70, .ahead = GreenMissile, .otherwise = RedMissile},
     .parked_refill = kRefillNormal},
    {.push_bound = 5.8,
     .refill = kRefillFast,
     .grant = {.first = 60, .period = 80, .ahead = Cactus, .otherwise = BlueMissile},
     .x = 500},
    {5.4, kRefillSlow, {.first = 60, .period = 70, .ahead = Burst, .far_behind = RedMissile, .otherwise = Lightning}},
    {.push_bound = 4.8,
     .refill = kRefillSlow,
     .grant = {.first = 60, .period = 70, .ahead = Invisibility, .otherwise = RedMissile},
     .parked_refill = kRefillSlow},
    {3.9, kRefillSlow, {.first = 60, .period = 60, .ahead = RedMissile, .otherwise = RedMissile}},
}};

}  // namespace

// The rules left out of a branch keep the defaults of RaceRules. Whatever is neither a time trial
// nor an invisible rival is treated as a boss.
RaceRules Challenge::rules() const {
  const std::string controller = numbered_kind("obj_d_", number()) + "_control";
  if (kind == ChallengeKind::TimeTrial) {
    return {.kind = controller, .human_x = kTimeTrialStartX, .only_cacti_hit = true};
  }
  if (kind == ChallengeKind::InvisibleRival) {
    // Backgrounds count from 1, so background 3 gives the ghost a push bound of 5.0.
    return {.kind = controller,
            .rivals = {{.personaje = rival(), .push_bound = kGhostPushBounds.at(background - 1)}},
            .ghost_rivals = true,
            .only_cacti_hit = true};
  }
  const BossRow& boss = kBosses.at(background - 1);
  // The one grant belongs with the one rival. The boss of background 5, for example, starts at x
  // 500 with a push bound of 5.8 and the fast refill.
  return {.kind = controller,
          .rivals = {{.personaje = rival(), .refill = boss.refill, .x = boss.x, .push_bound = boss.push_bound}},
          .parked_refill = boss.parked_refill,
          .grants = {boss.grant}};
}

Layout Challenge::layout() const {
  Layout track{.kind = numbered_kind("obj_d_", number()), .cacti = cacti_of(number())};
  // A Layout comes with its own balls; only a time trial drops them, and races against a rival
  // keep them.
  if (kind == ChallengeKind::TimeTrial) track.balls.clear();
  return track;
}

}  // namespace brimwald
