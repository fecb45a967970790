/*
 * Both functions end in the platform's OpenURL; a link is dropped silently when it is empty or no
 * network is reachable, so the caller gets no sign of it.
 */
#include "game/util/web_link.hpp"

#include "engine/platform/device.hpp"

namespace game {

void OpenLinkWhenOnline(const std::string& link) {
    engine::Device& device = engine::Device::Current();
    if (!device.networkReachable() || link.empty()) return;
    device.OpenURL(link);
}

void OpenStorePage(const std::string& storeDetailsLink) {
    engine::Device& device = engine::Device::Current();
    device.OpenURL(storeDetailsLink + "?id=" + device.appIdentifier());
}

}  // namespace game
