#pragma once

#include <filesystem>
#include <string>

#include "platform/desktop/offscreen.h"
#include "tests/support/player.h"

namespace brimwald {

/// Writes draw lists to PNG files through the desktop's drawing code, with no display.
class Camera {
 public:
  explicit Camera(const Atlas& atlas) : offscreen_(atlas, assets_folder()) {}
  void shoot(const DrawList& list, const std::filesystem::path& file);

 private:
  Offscreen offscreen_;
  int shots_ = 0;
};

/// A player with a fresh game in one language, who takes pictures along the way.
class Tour : public Player {
 public:
  Tour(Camera& camera, std::filesystem::path folder, Language language);

  /// Writes <screen>.<en|es>.png, or <screen>.<en|es>.<state>.png.
  void shoot(const std::string& state = "");

 private:
  Camera& camera_;
  std::filesystem::path folder_;
  Language language_;
};

/// Each file of this folder but main.cpp makes one of these, to have its screens toured in both languages.
struct TourStop {
  using Visit = void (*)(Tour&);
  TourStop(const char* name, Visit visit) noexcept;
};

}  // namespace brimwald
