/*
 * Passes web addresses to the device to open; only OpenLinkWhenOnline first checks for a network
 * and an empty address.
 */
#include "game/util/web_link.hpp"

#include "engine/platform/device.hpp"

namespace game {

void OpenLinkWhenOnline(const std::string& link) {
    engine::Device& device = engine::Device::Current();
    if (!device.networkReachable() || link.empty()) return;
    device.OpenURL(link);
}

void WebLinks::_MoreGames() const {
    engine::Device::Current().OpenURL(moreGames);
}

void WebLinks::_PrivacyPolicy() const {
    engine::Device::Current().OpenURL(privacyPolicy);
}

void OpenStorePage(const std::string& storeDetailsLink) {
    engine::Device& device = engine::Device::Current();
    // The link must carry no query of its own, since "?id=" is appended as it stands.
    device.OpenURL(storeDetailsLink + "?id=" + device.appIdentifier());
}

}  // namespace game
