#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/ids.h"
#include "platform/runtime/geometry.h"

namespace brimwald {

struct Color {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;

  bool operator==(const Color&) const = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kYellow{255, 255, 0};

/// How a picture is drawn. A negative `xscale` mirrors it about its origin; `color` tints it.
struct Look {
  double alpha = 1;
  double xscale = 1;
  double yscale = 1;
  Color color = kWhite;
};

struct Draw {
  enum class Op : std::uint8_t {
    Picture,       ///< A frame with its origin at `at`; Atlas::quad says which texels go where.
    Veil,          ///< Covers the view with the look's colour and alpha.
    OpenSurface,   ///< What follows goes onto a clear off-screen surface as large as the view.
    CloseSurface,  ///< Lays that surface over the view with the look's alpha.
  };

  Op op = Op::Picture;
  Picture picture{};
  int frame = 0;
  Point at;  ///< In view pixels.
  Look look;
};

/// A line of text as it was laid out. Its glyphs are among the draws; this is for whoever wants to read the screen.
struct TextLine {
  std::string text;
  Box area;
  Color color;
};

/// The picture of one step, from back to front over black.
struct DrawList {
  std::vector<Draw> draws;
  std::vector<TextLine> texts;
  /// What this screen will need later. A host loads these ahead, and holds them until the screen ends.
  std::vector<Picture> wanted;
  /// Rises with each change of screen: the time for a host to drop the pictures of the last one.
  int screen_count = 0;
};

}  // namespace brimwald
