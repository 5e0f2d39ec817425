#pragma once

#include <string_view>
#include <vector>

#include "race/rules.h"

/// The adventure's levels: eight worlds of four, each closed by its boss, and then the final.
namespace brimwald {

constexpr int kLevels = 33;

/// The character numbers of the two racers who go on the adventure.
constexpr int kOquessa = 7;
constexpr int kKelvaro = 8;

struct Level {
  std::string_view kind;      ///< Of its race controller.
  std::vector<Rival> rivals;  ///< Their lanes follow from how many they are.
  double push_bound = 0;      ///< Of every rival.
  std::vector<Grant> grants;
  std::vector<double> cacti;  ///< The x of each.

  // What sets a few levels apart.
  double parked_refill = kRefillNone;  ///< Of the idle slots 2 and 3.
  bool makes_banner = true;            ///< Its controller puts up a finish banner besides the track's.
  bool free_cactus_hits = false;       ///< They cost no points and do not spoil a perfect race.
  std::vector<int> card_order;         ///< The characters on the level card, where they are not in slot order.

  bool has_boss() const { return !grants.empty(); }
};

/// By level number, 1 to 33; null for any other.
const Level* find_level(int number);

/// Where a level is raced. A number past the last stays in the final's land.
Scenery land_of_level(int number);
/// Puts the land of the run's level behind a screen, as it looks from the starting line.
void show_current_land(Runtime& runtime);

}  // namespace brimwald
