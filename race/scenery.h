#pragma once

#include <array>

#include "platform/runtime/runtime.h"

namespace brimwald {

enum class Scenery {
  Mexico = 0,
  NewSpain = 1,
  Tenochtitlan = 2,
  Canada = 3,
  Usa = 4,
  Spain = 5,
  India = 6,
  Egypt = 7,
  NordicCoast = 8,
  Japan = 9,
  China = 10,
};

constexpr int kSceneries = 11;

struct ScenerySet {
  Clip music;
  std::array<Picture, 3> layers;  ///< Sky, landmarks, ground.
};

const ScenerySet& scenery_set(Scenery scenery);

/// Puts the set's pictures on layers 0 to 2.
void show_scenery(Runtime& runtime, Scenery scenery);
/// Sky and landmarks follow the human at a distance; the ground stays where it is.
void scroll_scenery(Runtime& runtime, double human_x);

}  // namespace brimwald
