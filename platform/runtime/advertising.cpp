/*
 * Loads are only queued here, with their outcome settled at once by whether the unit is empty.
 * finish_loads then sets the loaded flags and hands the events out, and draw reads those flags.
 */
#include "platform/runtime/advertising.h"

namespace brimwald {

void Advertising::initialise(std::string unit, int edition) {
  unit_ = std::move(unit);
  edition_ = edition;
}

void Advertising::add_banner(const std::string& unit, BannerType type) {
  banner_ = type == BannerType::Full ? Picture::spr_full_banner : Picture::spr_banner;
  // A new banner stays undrawn until its own load has ended.
  banner_loaded_ = false;
  loading_.push_back({"banner_load", !unit.empty()});
}

void Advertising::load_interstitial() { loading_.push_back({"interstitial_load", !unit_.empty()}); }

std::vector<AdEvent> Advertising::finish_loads() {
  for (const AdEvent& event : loading_) {
    (event.type == "banner_load" ? banner_loaded_ : interstitial_loaded_) = event.loaded;
  }
  return std::exchange(loading_, {});
}

void Advertising::draw(Canvas& canvas) const {
  if (banner_ && banner_loaded_) canvas.picture(*banner_, edition_, banner_at_.x, banner_at_.y);
  if (interstitial_shown_) canvas.picture(Picture::spr_inter, edition_, 0, 0);
}

}  // namespace brimwald
