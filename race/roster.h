#pragma once

#include <array>
#include <span>
#include <string_view>

#include "content/ids.h"
#include "race/codes.h"
#include "state/global.h"

namespace brimwald {

/// A line that a racer speaks. Most have one take for both languages.
struct Line {
  Clip english;
  Clip spanish;

  Clip in(Language language) const { return language == Language::English ? english : spanish; }
};

struct Racer {
  std::string_view kind;  ///< Of its character object.
  std::string_view english_name;
  std::string_view spanish_name;
  std::array<Picture, 8> pictures;  ///< By animation state, from 1.
  std::array<Line, 2> selects;
  std::array<Line, 3> taunts;
  Clip cry;
  bool wins_with_select = false;

  std::string_view name(Language language) const { return language == Language::English ? english_name : spanish_name; }
  Picture picture(Animation state) const { return pictures.at(static_cast<std::size_t>(state) - 1); }
  Line victory() const { return wins_with_select ? selects[0] : taunts[0]; }
};

constexpr int kRacers = 16;

std::span<const Racer, kRacers> roster();
/// By character number, 1 to 16; null for any other.
const Racer* find_racer(int personaje);

}  // namespace brimwald
