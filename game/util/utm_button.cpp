/*
 * Hands the banner's address to OpenLinkWhenOnline, which drops it when empty or offline.
 */
#include "game/util/utm_button.hpp"

#include "game/util/web_link.hpp"

namespace game {

void UTMButton::_OnClick() const {
    OpenLinkWhenOnline(_link);
}

}  // namespace game
