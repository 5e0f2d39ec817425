#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

#include "tools/bake/util.h"

namespace brimwald::bake {

/// Pictures are baked with this many texels to a view pixel.
constexpr int kDensity = 2;

/// In view pixels.
struct Area {
  int x = 0, y = 0, width = 0, height = 0;
};

/// A clear surface whose size is given in view pixels.
class Image {
 public:
  Image(int width, int height);

  /// Draws in view pixels.
  cairo_t* pen() const { return pen_.get(); }
  void draw_svg(const std::string& document, const Area& where);

  /// The least area that holds all that is drawn.
  Area inked() const;
  bool opaque(const Area& area) const;
  /// Copies an area and repeats its edge for one view pixel around, so that filtering finds no foreign colour there.
  void copy(const Image& from, const Area& area, int x, int y);

  void write_webp(const Path& file, bool lossless) const;
  void write_png(const Path& file) const;

 private:
  std::uint32_t& texel(int x, int y) const { return texels_[static_cast<std::ptrdiff_t>(y) * columns_ + x]; }
  std::uint32_t straight_texel(int x, int y) const;

  int columns_;
  int rows_;
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> pen_;
  std::uint32_t* texels_;
};

}  // namespace brimwald::bake
