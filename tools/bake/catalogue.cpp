/*
 * Reads the list of content to be baked, one entry a line, and looks entries up by name. The
 * constructor parses the whole table at once, so a bad line fails there and not when its entry is
 * needed.
 */
#include "tools/bake/catalogue.h"

#include <map>
#include <tuple>
#include <utility>

#include "content/glyphs.h"

namespace brimwald::bake {
namespace {

int whole(const std::string& text) { return static_cast<int>(to_number(text)); }

std::pair<int, int> pair_of(const std::string& text, char separator) {
  const auto halves = split(text, separator);
  if (halves.size() != 2) fail("'" + text + "' is no pair of numbers");
  return {whole(halves[0]), whole(halves[1])};
}

Entry parse(const std::string& line) {
  using Kind = Entry::Kind;
  // The number is the fewest words a line of that kind may have; it covers the word indexes that
  // parse reads further down.
  static const std::map<std::string, std::pair<Kind, std::size_t>> kKindsAndWords = {
      {"picture", {Kind::Picture, 6}}, {"layer", {Kind::Layer, 4}}, {"font", {Kind::Font, 5}},
      {"music", {Kind::Music, 2}},     {"loop", {Kind::Loop, 2}},   {"jingle", {Kind::Jingle, 2}},
      {"effect", {Kind::Effect, 2}},   {"voice", {Kind::Voice, 2}}};
  const Words word = words(line);
  const auto kind = kKindsAndWords.find(word[0]);
  if (kind == kKindsAndWords.end() || word.size() < kind->second.second) fail("bad catalogue line: " + line);

  Entry entry{.kind = kind->second.first, .name = word[1], .line = line};
  if (entry.kind == Kind::Font) {
    entry.height = whole(word[2]);
    entry.width = whole(word[3]);
    entry.frames = kGlyphCount;
    // A family name may contain spaces, so it is cut from the line itself, from the fifth word to
    // the end, and not taken as a single word.
    entry.source = trim(line.substr(line.find(' ' + word[4])));
  } else if (!entry.is_clip()) {
    std::tie(entry.width, entry.height) = pair_of(word[2], 'x');
    entry.source = word.back();
  }
  // A layer has no such columns and keeps one frame and an origin of 0,0.
  if (entry.kind == Kind::Picture) {
    entry.frames = whole(word[3]);
    std::tie(entry.origin_x, entry.origin_y) = pair_of(word[4], ',');
  }
  return entry;
}

}  // namespace

Catalogue::Catalogue(Path content) : folder_(std::move(content)) {
  for (const auto& line : read_table(folder_ / "catalogue.txt")) entries_.push_back(parse(line));
}

// The first entry of that name wins. The reference points into the catalogue and lasts no longer
// than it does.
const Entry& Catalogue::find(const std::string& name) const {
  for (const auto& entry : entries_) {
    if (entry.name == name) return entry;
  }
  fail("the catalogue has no " + name);
}

}  // namespace brimwald::bake
