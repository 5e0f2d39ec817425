#pragma once

#include <optional>
#include <string_view>

#include "platform/runtime/text.h"

namespace brimwald {

enum class Align { Left, Centre, Right };

struct TextStyle {
  Font font = font_01;
  Color color = kBlack;
  Align align = Align::Left;
  double alpha = 1;
  std::optional<int> wrap;     ///< The width to break lines at.
  std::optional<int> spacing;  ///< From line to line, if not the font's own.
};

/// What a draw handler draws with. Positions are in the room, and whatever is out of view is left out.
class Canvas {
 public:
  Canvas(const Atlas& atlas, DrawList& list, double view_x) : atlas_(atlas), list_(list), view_x_(view_x) {}

  /// The same canvas with positions counted from the view's corner.
  Canvas on_view() const { return {atlas_, list_, 0}; }

  void picture(Picture picture, int frame, double x, double y, const Look& look = {});
  void stretched(Picture picture, int frame, const Box& area);
  /// `y` is the top of the first line.
  void text(double x, double y, std::string_view text, const TextStyle& style = {});
  void veil(Color color, double alpha);

  /// Builds what `paint` draws on an off-screen surface, and shows that as one picture. The surface is cleared each
  /// time, so nothing is lost when a device discards it.
  template <class Paint>
  void through_surface(double alpha, Paint paint) {
    list_.draws.push_back({.op = Draw::Op::OpenSurface});
    paint();
    list_.draws.push_back({.op = Draw::Op::CloseSurface, .look = {.alpha = alpha}});
  }

 private:
  const Atlas& atlas_;
  DrawList& list_;
  double view_x_;
};

}  // namespace brimwald
