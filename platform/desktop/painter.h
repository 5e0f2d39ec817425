#pragma once

#include <filesystem>

#include "platform/desktop/sheets.h"

namespace brimwald {

/// Draws a draw list with an SDL renderer, as large as its output allows with the view's shape kept.
class Painter {
 public:
  Painter(SDL_Renderer* renderer, const Atlas& atlas, const std::filesystem::path& assets);

  void paint(const DrawList& list);

 private:
  void load(const DrawList& list);
  void paint_picture(const Draw& draw);
  void open_surface();
  void close_surface(double alpha);

  SDL_Renderer* renderer_;
  const Atlas& atlas_;
  Sheets sheets_;
  bool software_ = false;
  double scale_ = 1;
  SDL_Rect viewport_{};
  Texture surface_;
  int screen_count_ = -1;
};

/// Where the view lies in an output of the given size.
Box view_within(int width, int height);

}  // namespace brimwald
