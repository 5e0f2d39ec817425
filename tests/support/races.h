#pragma once

#include <string>
#include <vector>

#include "tests/support/player.h"

namespace brimwald {

/// One of the game's races, for jumping straight into it.
struct RaceEntry {
  Screen screen;   ///< The race screen of its mode.
  int number = 1;  ///< Difficulty, level, challenge number or cup race number.

  /// Sets the globals as the menus would, with the player's racer as it stands, and waits for GO.
  void start(Player& player) const;
  /// Whether the player has come first, asked on the screen that follows.
  bool won(const Player& player) const;
  /// Tells apart the races that share a controller kind.
  std::string suffix() const { return screen == Screen::rm_pista ? '.' + std::to_string(number) : ""; }
};

std::vector<RaceEntry> all_races();

}  // namespace brimwald
