#pragma once
// Builds the two persistent ad manager objects with the identifiers of
// assets/data/ads.toml. The boot scene calls it, so both exist before the main
// menu's first frame.
#include <toml++/toml.h>

#include "game/ads/ads_manager.hpp"
#include "game/ads/fallback_ads_manager.hpp"

namespace game {

struct AdManagers {
    AdsManager& primary;
    FallbackAdsManager& fallback;
};

AdManagers BuildAdManagers(const toml::table& ads);

}  // namespace game
