/*
 * Turns room positions into view positions and appends to the draw list, where later entries lie
 * over earlier ones. Stretched pictures and glyphs both go through picture, so leaving out what is
 * not seen and wrapping frame numbers happen in one place.
 */
#include "platform/runtime/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brimwald {

void Canvas::picture(Picture picture, int frame, double x, double y, const Look& look) {
  const AtlasPicture& baked = atlas_[picture];
  const Box area = baked.area();
  const double left = area.left * look.xscale;
  const double right = area.right * look.xscale;
  // Mirroring swaps the two sides, and overlaps needs left below right.
  const Box scaled{std::min(left, right), area.top * look.yscale, std::max(left, right), area.bottom * look.yscale};
  if (look.alpha <= 0 || !scaled.moved(x - view_x_, y).overlaps(kView)) return;
  list_.draws.push_back({.picture = picture, .frame = baked.wrap(frame), .at = {x - view_x_, y}, .look = look});
}

void Canvas::stretched(Picture picture, int frame, const Box& area) {
  const AtlasPicture& baked = atlas_[picture];
  if (area.right <= area.left || area.bottom <= area.top || baked.width == 0) return;
  const Look look{.xscale = (area.right - area.left) / baked.width, .yscale = (area.bottom - area.top) / baked.height};
  // The position given is that of the origin, not of the corner. A picture 100 wide with origin
  // 50, stretched over 200 to 400, has scale 2 and goes to 200 + 50 * 2 = 300.
  this->picture(picture, frame, area.left + baked.origin_x * look.xscale, area.top + baked.origin_y * look.yscale,
                look);
}

void Canvas::text(double x, double y, std::string_view text, const TextStyle& style) {
  const Typesetter type(atlas_, style.font);
  for (std::string& line : type.lines(text, style.wrap)) {
    const double width = type.width(line);
    double pen = x;
    if (style.align == Align::Centre) pen -= std::floor(width / 2);
    if (style.align == Align::Right) pen -= width;
    const Box area = Box{0, 0, width, 1.0 * type.line_height()}.moved(pen - view_x_, y);

    for (const char32_t character : from_utf8(line)) {
      const Typesetter::Glyph glyph = type.glyph(character);
      picture(style.font.glyphs, glyph.frame, pen + glyph.shift, y, {.alpha = style.alpha, .color = style.color});
      pen += glyph.advance;
    }
    // The line is moved from here, so this has to follow the glyph loop. An empty line leaves no
    // entry but still takes up its height.
    if (!line.empty()) list_.texts.push_back({std::move(line), area, style.color});
    y += style.spacing.value_or(type.line_height());
  }
}

void Canvas::veil(Color color, double alpha) {
  list_.draws.push_back({.op = Draw::Op::Veil, .look = {.alpha = alpha, .color = color}});
}

}  // namespace brimwald
