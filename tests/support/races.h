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

/// What became of a bot that jumped into the first ball, from that jump until it was past the first cactus that it met
/// on its feet. A fall on landing counts too.
struct BallRun {
  /// NoBall: it had no gift from the ball before x 2000. Unseen: invisible, so no cactus could hit it.
  enum class Outcome { NoBall, Cleared, Fell, Unseen };
  Outcome outcome = Outcome::NoBall;
  double taken_at = 0;  ///< The human's x when the gift came.
  double cactus = 0;    ///< The x of the cactus after it.
  double energy = 0;    ///< The human's energy in the step before the jump for that cactus; 0 without one.
};

/// Starts a race and plays it that far, at a tap rate, with a bot that jumps into the ball whenever it holds nothing.
BallRun go_for_the_ball(Player& player, const RaceEntry& race, double taps_per_second, std::uint64_t seed);

}  // namespace brimwald
