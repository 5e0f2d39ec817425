/*
 * Runs a Painter on a software renderer whose output is a surface in memory, which paint() returns
 * for reading; the surface stays owned here.
 */
#pragma once

#include "platform/desktop/painter.h"

namespace brimwald {

/// Paints into memory, with no display.
class Offscreen {
 public:
  Offscreen(const Atlas& atlas, const std::filesystem::path& assets, int width = kViewWidth, int height = kViewHeight)
      : surface_(must(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), "no memory")),
        renderer_(must(SDL_CreateSoftwareRenderer(surface_.get()), "cannot draw")),
        painter_(renderer_.get(), atlas, assets) {}

  SDL_Surface& paint(const DrawList& list) {
    painter_.paint(list);
    // SDL may hold drawing back in a queue; the pixels are complete only after the flush.
    SDL_RenderFlush(renderer_.get());
    return *surface_;
  }

 private:
  Surface surface_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Painter painter_;
};

}  // namespace brimwald
