#pragma once

#include <optional>

#include "race/rules.h"
#include "state/global.h"

namespace brimwald {

/// 0 to 2, for tables and frames that go by kind; nothing while no kind is chosen.
inline std::optional<int> kind_index(ChallengeKind kind) {
  if (kind < ChallengeKind::TimeTrial || kind > ChallengeKind::BigBoss) return std::nullopt;
  return static_cast<int>(kind) - 1;
}

/// The challenges run abroad: backgrounds 1 to 8 are the sceneries from Canada on.
inline std::optional<Scenery> scenery_of_background(int background) {
  if (background < 1 || background > kChallengeBackgrounds) return std::nullopt;
  return static_cast<Scenery>(static_cast<int>(Scenery::Canada) + background - 1);
}

/// One of the 24: a kind on a background.
struct Challenge {
  ChallengeKind kind;
  int background;

  /// The one that the menus have chosen, if they have.
  static std::optional<Challenge> chosen(const Global& global) {
    if (!kind_index(global.desafio) || !scenery_of_background(global.d_bg)) return std::nullopt;
    return Challenge{global.desafio, global.d_bg};
  }

  int number() const { return kChallengeBackgrounds * (static_cast<int>(kind) - 1) + background; }
  /// A time trial must take fewer seconds than this.
  int time_limit() const { return 36 - background; }
  /// The character number of the ghost or boss: the secret racer who is at home on this background.
  int rival() const { return 8 + background; }
  const double& done_flag(const Global& global) const { return global.d_palomita.at(number() - 1); }

  RaceRules rules() const;
  Layout layout() const;
};

}  // namespace brimwald
