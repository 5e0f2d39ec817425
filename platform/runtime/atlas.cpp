/*
 * Reads the text index into a table with one entry for each picture, and works out from it which
 * texels a Draw needs and where they land. An entry that the index never fills keeps its default
 * of no sheets and one empty frame, so lookups still work and complete can tell.
 */
#include "platform/runtime/atlas.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace brimwald {

std::string Sheet::file() const {
  return "pictures/" + std::string(name_of(picture)) + '.' + std::to_string(number) + ".webp";
}

Atlas::Atlas(const std::string& index) : pictures_(kPictureCount) {
  std::istringstream in(index);
  in.imbue(std::locale::classic());
  std::string name;
  AtlasPicture picture;
  int frames = 0;
  while (in >> name >> picture.width >> picture.height >> picture.origin_x >> picture.origin_y >> picture.sheets >>
         frames) {
    picture.frames.clear();
    for (AtlasFrame f; picture.frame_count() < frames; picture.frames.push_back(f)) {
      // A record that breaks off ends the reading: its picture is dropped, the earlier ones stay.
      if (!(in >> f.sheet >> f.x >> f.y >> f.width >> f.height >> f.left >> f.top >> f.advance >> f.opaque)) return;
    }
    const auto id = find_picture(name);
    // A picture without frames is refused, because wrap divides by the frame count.
    if (id && frames > 0) pictures_[static_cast<std::size_t>(*id)] = picture;
  }
}

bool Atlas::complete() const {
  return std::all_of(pictures_.begin(), pictures_.end(), [](const AtlasPicture& p) { return p.sheets > 0; });
}

std::optional<Quad> Atlas::quad(const Draw& draw) const {
  const AtlasPicture& picture = (*this)[draw.picture];
  const AtlasFrame& frame = picture.frames[picture.wrap(draw.frame)];
  if (frame.width == 0) return std::nullopt;

  const double x = draw.at.x + (frame.left - picture.origin_x) * draw.look.xscale;
  const double y = draw.at.y + (frame.top - picture.origin_y) * draw.look.yscale;
  // A negative scale puts the far edge on the left. With origin 10, left 2, width 20 and xscale -1
  // at 100, x is 108 and other_x is 88, so the target runs from 88 to 108.
  const double other_x = x + frame.width * draw.look.xscale;
  return Quad{.sheet = {draw.picture, frame.sheet},
              .source = Box{0, 0, 1.0 * frame.width, 1.0 * frame.height}.moved(frame.x, frame.y),
              .target = {std::min(x, other_x), y, std::max(x, other_x), y + frame.height * draw.look.yscale},
              .mirrored = draw.look.xscale < 0,
              .opaque = frame.opaque && draw.look.alpha >= 1};
}

}  // namespace brimwald
