/*
 * Turns UTF-8 into code points and back, and measures and breaks text by the advances of a font's
 * glyphs. lines() relies on width(), which decodes the text and adds up what glyph() gives for
 * each character. Breaking works on the bytes themselves, which is sound because a blank and "#"
 * are single bytes that do not occur inside a longer UTF-8 character.
 */
#include "platform/runtime/text.h"

#include <algorithm>

#include "content/glyphs.h"

namespace brimwald {

std::u32string from_utf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    // Counts the thresholds reached: 0xc3 gives length 2, 0xe2 gives 3 and 0xf0 gives 4. Leads
    // from 0x80 to 0xc1 stay at 1 and fail the next test.
    for (const int first_lead : {0xc2, 0xe0, 0xf0}) length += lead >= first_lead ? 1 : 0;
    bool valid = lead < 0x80 || (length > 1 && lead < 0xf5 && length <= text.size());
    // Keeps the lead's payload bits. For 0xc3 0xa9 that is 3, and 3 << 6 | 0x29 gives 0xe9.
    char32_t character = length == 1 ? lead : lead & (0x7fU >> length);
    for (std::size_t i = 1; valid && i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[i]);
      valid = (next & 0xc0) == 0x80;
      character = character << 6 | (next & 0x3fU);
    }
    characters.push_back(valid ? character : U'?');
    // After a bad sequence just one byte is skipped, so a good character right behind it is still
    // read.
    text.remove_prefix(valid ? length : 1);
  }
  return characters;
}

std::string to_utf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) {
    int following = 0;
    for (const char32_t first : {0x80, 0x800, 0x10000}) following += character >= first ? 1 : 0;
    // The cast below keeps the low byte, which makes the marks 0xc0, 0xe0 and 0xf0 for 1, 2 and 3
    // following bytes.
    const char32_t mark = following == 0 ? 0 : 0xff80U >> following;
    bytes.push_back(static_cast<char>(mark | character >> (6 * following)));
    while (following-- > 0) bytes.push_back(static_cast<char>(0x80 | (character >> (6 * following) & 0x3f)));
  }
  return bytes;
}

Typesetter::Glyph Typesetter::glyph(char32_t character) const {
  const int frame = glyphs_.wrap(glyph_frame(glyph_frame(character) < 0 ? U'?' : character));
  const AtlasFrame& drawn = glyphs_.frames[frame];
  // With left 3, width 10 and gap 2, the shift is -3 and the advance 12. A frame with nothing
  // visible keeps its baked advance plus the gap.
  if (gap_ && drawn.width > 0) return {frame, -drawn.left, drawn.width + *gap_};
  return {frame, 0, drawn.advance + gap_.value_or(0)};
}

int Typesetter::width(std::string_view text) const {
  int widest = 0;
  int line = 0;
  for (const char32_t character : from_utf8(text)) {
    line = character == U'#' ? 0 : line + glyph(character).advance;
    widest = std::max(widest, line);
  }
  return widest;
}

std::vector<std::string> Typesetter::lines(std::string_view text, std::optional<int> wrap) const {
  std::vector<std::string> lines(1);
  while (!text.empty()) {
    if (text.front() == '#') {
      lines.emplace_back();
      text.remove_prefix(1);
      continue;
    }
    const std::string_view word = text.substr(0, text.find_first_of(" #", 1));  // With the blank before it.
    text.remove_prefix(word.size());
    // A word wider than `wrap` still gets a line to itself. Once a line has text, the next word
    // starts with its blank, which is dropped at a break.
    if (wrap && !lines.back().empty() && width(lines.back()) + width(word) > *wrap) {
      lines.emplace_back(word.substr(1));
    } else {
      lines.back() += word;
    }
  }
  return lines;
}

}  // namespace brimwald
