#pragma once

#include <array>

#include "race/scenery.h"
#include "state/global.h"

namespace brimwald {

/// Races in a cup.
constexpr int kRounds = 4;

/// The stretch of a scenery that stands behind a podium.
struct PodiumBackdrop {
  Scenery scenery;
  std::array<double, 3> offsets;  ///< Of sky, landmarks and ground.
};

constexpr PodiumBackdrop kPodiumInMexico{Scenery::Mexico, {-800, -1020, -702}};
constexpr PodiumBackdrop kPodiumInNewSpain{Scenery::NewSpain, {-674, -605, -380}};
constexpr PodiumBackdrop kPodiumInTenochtitlan{Scenery::Tenochtitlan, {-1019, -850, -459}};

struct Cup {
  int number;  ///< Its `modo_copa`.
  const char* english_name;
  const char* spanish_name;
  const char* button;
  int button_frame;
  PodiumBackdrop podium;

  /// Its index in `copas_logradas` and among the trophies of one metal: 0 for the easiest cup, 5 for the hardest.
  int entry() const { return kCups - number; }
  int first_race() const { return kRounds * entry() + 1; }
  const char* name(const Global& global) const { return global.by_language(english_name, spanish_name); }
};

/// By entry.
inline constexpr std::array<Cup, kCups> kCupTable = {{
    {6, "Cheek", "Carrillera", "obj_cp_carrillera", 5, kPodiumInTenochtitlan},
    {5, "Hat", "Sombrero", "obj_cp_sombrero", 4, kPodiumInTenochtitlan},
    {4, "Scarf", "Pañuelo", "obj_cp_panuelo", 3, kPodiumInNewSpain},
    {3, "Pennant", "Estandarte", "obj_cp_estandarte", 8, kPodiumInNewSpain},
    {2, "Eagle", "Águila", "obj_cp_aguila", 7, kPodiumInMexico},
    {1, "Penacho", "Penacho", "obj_cp_penacho", 6, kPodiumInMexico},
}};

inline const Cup& current_cup(const Global& global) { return kCupTable.at(kCups - global.modo_copa); }

}  // namespace brimwald
