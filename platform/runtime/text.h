#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/atlas.h"

namespace brimwald {

struct Font {
  Picture glyphs = Picture::spr_font_01;
  /// Makes it a sprite font: each character is as wide as the visible part of its frame, with this gap after it.
  std::optional<int> gap;
};

constexpr Font font_01{Picture::spr_font_01};  ///< Running text.
constexpr Font font_02{Picture::spr_font_02};  ///< Headings.
constexpr Font font_04{Picture::spr_font_04};  ///< Large running text.

/// A byte that is no UTF-8 reads as "?".
std::u32string from_utf8(std::string_view text);
std::string to_utf8(std::u32string_view text);

/// Measures and breaks UTF-8 text from the baked glyphs, the same in every host. Each "#" starts a new line.
class Typesetter {
 public:
  struct Glyph {
    int frame = 0;
    int shift = 0;  ///< From the pen to where the frame is drawn.
    int advance = 0;
  };

  Typesetter(const Atlas& atlas, Font font) : glyphs_(atlas[font.glyphs]), gap_(font.gap) {}

  int line_height() const { return glyphs_.height; }
  /// Of the widest line.
  int width(std::string_view text) const;
  /// Breaks at each "#" and, given a width, between words so that no line of several words is wider.
  std::vector<std::string> lines(std::string_view text, std::optional<int> wrap = std::nullopt) const;
  /// A character that the font lacks shows as "?".
  Glyph glyph(char32_t character) const;

 private:
  const AtlasPicture& glyphs_;
  std::optional<int> gap_;
};

}  // namespace brimwald
