#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/draw_list.h"

namespace brimwald {

/// One baked file with some or all frames of a picture.
struct Sheet {
  Picture picture{};
  int number = 0;

  /// Within the assets, such as "pictures/spr_nopal.0.webp".
  std::string file() const;
  bool operator==(const Sheet&) const = default;
  bool operator<(const Sheet& other) const {
    return picture != other.picture ? picture < other.picture : number < other.number;
  }
};

/// A frame, trimmed to what is drawn on it. All in view pixels.
struct AtlasFrame {
  int sheet = 0;
  int x = 0, y = 0, width = 0, height = 0;  ///< On the sheet.
  int left = 0, top = 0;                    ///< Within the picture.
  int advance = 0;                          ///< Of a glyph.
  bool opaque = false;
};

struct AtlasPicture {
  int width = 0, height = 0;
  int origin_x = 0, origin_y = 0;
  int sheets = 0;
  std::vector<AtlasFrame> frames{1};

  /// Around the origin.
  Box area() const { return Box{0, 0, 1.0 * width, 1.0 * height}.moved(-origin_x, -origin_y); }
  int frame_count() const { return static_cast<int>(frames.size()); }
  /// Frame numbers go round, so that none lies outside the picture.
  int wrap(int frame) const {
    return frame >= 0 && frame < frame_count() ? frame : (frame % frame_count() + frame_count()) % frame_count();
  }
};

/// A textured rectangle, which is all that a host has to be able to draw.
struct Quad {
  Sheet sheet;
  Box source;  ///< In view pixels; the sheet has Atlas::kDensity texels to each.
  Box target;
  bool mirrored = false;
  bool opaque = false;  ///< Needs no blending.
};

/// The sizes of all pictures, and where their frames lie on the baked sheets.
class Atlas {
 public:
  static constexpr int kDensity = 2;
  static constexpr std::string_view kIndexFile = "pictures.txt";

  explicit Atlas(const std::string& index);

  /// Whether the index had every picture. One that it lacked has a single empty frame.
  bool complete() const;
  const AtlasPicture& operator[](Picture picture) const { return pictures_[static_cast<std::size_t>(picture)]; }
  /// Nothing for an empty frame.
  std::optional<Quad> quad(const Draw& draw) const;

 private:
  std::vector<AtlasPicture> pictures_;
};

}  // namespace brimwald
