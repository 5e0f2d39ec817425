#pragma once

#include <string>

#include "platform/runtime/runtime.h"
#include "shell/settings.h"

/// The objects that put advertisements on a screen.
namespace brimwald {

/// Keeps a banner at the bottom centre for as long as its screen lasts: `obj_banner`, or the wider `obj_full_banner`.
void add_banner(Runtime& runtime, Advertising::BannerType type, const std::string& unit = settings::kBannerUnit);

/// `obj_inter` covers its screen once, as soon as the advertisement has loaded.
void add_full_screen_advertisement(Runtime& runtime, const std::string& unit = settings::kInterstitialUnit);

}  // namespace brimwald
