/*
 * Points and boxes in pixels, with y growing downwards. A box owns its left and top edges but not
 * its right and bottom ones, so a point on a shared edge belongs to one neighbour.
 */
#pragma once

namespace brimwald {

constexpr int kViewWidth = 800;
constexpr int kViewHeight = 480;

struct Point {
  double x = 0;
  double y = 0;
};

struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  constexpr Box moved(double x, double y) const { return {left + x, top + y, right + x, bottom + y}; }
  constexpr bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  constexpr bool overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

constexpr Box kView{0, 0, kViewWidth, kViewHeight};

}  // namespace brimwald
