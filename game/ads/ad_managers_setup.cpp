#include "game/ads/ad_managers_setup.hpp"

#include <optional>
#include <string>

#include "engine/core/data_file.hpp"
#include "engine/core/engine.hpp"

namespace game {
namespace {

// A missing key keeps the field's default; a value of the wrong kind is a data
// fault that stops the game, as a malformed file does.
template <class T>
void Read(const toml::table& ads, std::string_view path, T& field) {
    const toml::node* node = ads.at_path(path).node();
    if (!node) return;
    if (const std::optional<T> value = node->value_exact<T>()) {
        field = *value;
        return;
    }
    engine::DataFault("ads.toml:" + std::to_string(node->source().begin.line) + ": " +
                      std::string(path) + " has the wrong kind of value");
}

// A number of seconds; its range is checked with the file's other numbers as it loads.
void ReadSeconds(const toml::table& ads, std::string_view path, float& field) {
    const toml::node* node = ads.at_path(path).node();
    if (!node) return;
    const std::optional<double> seconds = node->value<double>();
    if (!seconds) {
        engine::DataFault("ads.toml:" + std::to_string(node->source().begin.line) + ": " +
                          std::string(path) + " must be a number of seconds");
    }
    field = static_cast<float>(*seconds);
}

}  // namespace

AdManagers BuildAdManagers(const toml::table& ads) {
    auto& primary = engine::CreateObject("AdsManager").AddComponent<AdsManager>();
    Read(ads, "adsManager.enableTestMode", primary.enableTestMode);
    Read(ads, "adsManager.bannerID", primary.bannerID);
    Read(ads, "adsManager.interstitialID", primary.interstitialID);
    Read(ads, "adsManager.staticInterstitialID", primary.staticInterstitialID);
    Read(ads, "adsManager.rewardedAdID", primary.rewardedAdID);

    auto& fallback = engine::CreateObject("FallbackAdsManager").AddComponent<FallbackAdsManager>();
    Read(ads, "fallbackAdsManager.enableTestMode", fallback.enableTestMode);
    Read(ads, "fallbackAdsManager.gameID", fallback.gameID);
    Read(ads, "fallbackAdsManager.videoPlacement", fallback.videoPlacement);
    Read(ads, "fallbackAdsManager.rewardedVideoPlacement", fallback.rewardedVideoPlacement);
    ReadSeconds(ads, "fallbackAdsManager.reloadFirstSeconds", fallback.reloadFirstSeconds);
    ReadSeconds(ads, "fallbackAdsManager.reloadLongestSeconds", fallback.reloadLongestSeconds);
    return {primary, fallback};
}

}  // namespace game
