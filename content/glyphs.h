#pragma once

#include <string_view>

namespace brimwald {

/// A font picture has one frame for each Latin-1 code from the space up.
constexpr int kFirstGlyph = 32;
constexpr int kGlyphCount = 256 - kFirstGlyph;

/// Punctuation from beyond Latin-1 takes the frames of its control codes.
constexpr char32_t kFirstSpareCode = 128;
constexpr std::u32string_view kSpareGlyphs = U"‘’“”–—…•";

/// The character that a frame of a font picture shows, or 0 if it is unused.
constexpr char32_t glyph_character(int frame) {
  const auto code = static_cast<char32_t>(frame + kFirstGlyph);
  if (code >= kFirstSpareCode && code - kFirstSpareCode < kSpareGlyphs.size()) {
    return kSpareGlyphs[code - kFirstSpareCode];
  }
  return code >= 127 && code < 160 ? 0 : code;
}

/// The frame that shows a character, or -1 if the fonts lack it.
constexpr int glyph_frame(char32_t character) {
  const auto spare = kSpareGlyphs.find(character);
  if (spare != std::u32string_view::npos) return static_cast<int>(kFirstSpareCode + spare) - kFirstGlyph;
  if (character < kFirstGlyph || character > 255) return -1;
  const int frame = static_cast<int>(character) - kFirstGlyph;
  return glyph_character(frame) == character ? frame : -1;
}

}  // namespace brimwald
