#pragma once

#include <array>
#include <vector>

#include "race/scenery.h"
#include "state/global.h"

namespace brimwald {

/// Of slots 1 to 7.
using PushBounds = std::array<double, kSlots - 1>;

/// What sets one of the 24 cup races apart.
struct CupRace {
  Scenery scenery;
  PushBounds push_bounds;
  std::vector<double> balls;
  double ball_speed;  ///< Of the last ball.
  std::vector<double> cacti;
};

/// By race number, 1 to 24; null for any other.
const CupRace* find_cup_race(int cp_pa);

}  // namespace brimwald
