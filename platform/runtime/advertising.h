#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/canvas.h"

namespace brimwald {

/// How a load has ended. `type` is "banner_load" or "interstitial_load".
struct AdEvent {
  std::string type;
  bool loaded = false;
};

/// The advertising service. No network stands behind it: it serves the game's own house pictures. A load ends in a
/// later step, and fails when the unit identifier is empty.
class Advertising {
 public:
  enum class BannerType { Standard = 1, Full = 3 };

  explicit Advertising(const Atlas& atlas) : atlas_(atlas) {}

  /// `edition` is the frame of the house pictures: 0 English, 1 Spanish.
  void initialise(std::string unit, int edition);

  void add_banner(const std::string& unit, BannerType type);
  int banner_width() const { return banner_ ? atlas_[*banner_].width : 0; }
  int banner_height() const { return banner_ ? atlas_[*banner_].height : 0; }
  void move_banner(Point to) { banner_at_ = to; }
  void remove_banner() { banner_.reset(); }

  void load_interstitial();
  /// Shows the loaded full-screen advertisement, if there is one. It holds the game until a tap closes it.
  void show_interstitial() { interstitial_shown_ = std::exchange(interstitial_loaded_, false); }

 private:
  friend class Runtime;

  /// Ends the loads that were asked for before this step.
  std::vector<AdEvent> finish_loads();
  void draw(Canvas& canvas) const;

  const Atlas& atlas_;
  std::string unit_;
  int edition_ = 0;
  std::vector<AdEvent> loading_;
  std::optional<Picture> banner_;
  Point banner_at_;
  bool banner_loaded_ = false;
  bool interstitial_loaded_ = false;
  bool interstitial_shown_ = false;
};

}  // namespace brimwald
