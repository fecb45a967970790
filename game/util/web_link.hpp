#pragma once
// The menu's web links: a button opens its address in the system browser, but
// only when the device has a network, and never an address it refuses.
#include <string>

namespace game {

// Opens `link` through the platform when any network is reachable; an empty
// or unsafe address does nothing.
void OpenLinkWhenOnline(const std::string& link);
// This game's page in the store: `storeDetailsLink`, "?id=" and the
// application's identifier.
void OpenStorePage(const std::string& storeDetailsLink);

// The addresses behind the menu's and the game-over card's link buttons. These
// open whether or not a network is reachable: the browser says so itself.
struct WebLinks {
    std::string moreGames;
    std::string privacyPolicy;
    // The store's details page; "?id=" and the application identifier follow.
    std::string storeDetails;

    void _MoreGames() const;
    void _PrivacyPolicy() const;
    void _RateUs() const { OpenStorePage(storeDetails); }
};

}  // namespace game
