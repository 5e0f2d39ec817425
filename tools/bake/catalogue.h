#pragma once

#include <string>
#include <vector>

#include "tools/bake/util.h"

namespace brimwald::bake {

/// One line of the catalogue.
struct Entry {
  enum class Kind { Picture, Layer, Font, Music, Loop, Jingle, Effect, Voice };

  Kind kind = Kind::Picture;
  std::string name;
  std::string line;
  std::string source;  ///< Of a font, its family.
  int width = 0;       ///< Of a font, its size.
  int height = 0;      ///< Of a font, its line height.
  int frames = 1;
  int origin_x = 0;
  int origin_y = 0;

  bool is_clip() const { return kind >= Kind::Music; }
};

class Catalogue {
 public:
  explicit Catalogue(Path content);

  const Path& folder() const { return folder_; }
  const std::vector<Entry>& entries() const { return entries_; }
  const Entry& find(const std::string& name) const;

 private:
  Path folder_;
  std::vector<Entry> entries_;
};

}  // namespace brimwald::bake
