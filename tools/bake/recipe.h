#pragma once

#include <functional>
#include <string>

#include "tools/bake/catalogue.h"

namespace brimwald::bake {

/// How to bake one entry of the catalogue.
struct Recipe {
  /// All that the result depends on. The entry is baked again when this changes.
  std::string inputs;
  /// Writes the entry's files into a folder and gives its lines of the index.
  std::function<std::string(const Path& folder)> bake;
};

Recipe picture_recipe(const Catalogue& catalogue, const Entry& picture);
Recipe clip_recipe(const Catalogue& catalogue, const Entry& clip);

/// Draws all frames of a picture, or an SVG file, into a PNG file for the artist to look at.
void sketch(const Catalogue& catalogue, const std::string& what, const Path& png);

}  // namespace brimwald::bake
