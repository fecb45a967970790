#pragma once
// The shop's cards as designer data (assets/data/shop.toml): which tab each
// sits on, what it says, the store product it sells and what buying it grants.
#include <toml++/toml.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_ranges.hpp"

namespace game {

struct ShopOffer {
    enum Tab { kOffers, kCoins, kBundles, kTabCount };
    Tab tab = kOffers;
    std::string amount;   // the card's big line
    std::string caption;  // under it
    std::string product;  // the store's product; empty for the free-coins video
    int coins = 0;
    bool noAds = false;
    std::vector<int> cars;  // owned once bought
    int stack = 1;          // coins drawn on the card

    bool free() const { return product.empty(); }
};

inline constexpr int kMostStackedCoins = 5;
inline constexpr int kMostCoinsInAnOffer = 10'000'000;

struct ShopOffersResult {
    std::vector<ShopOffer> offers;
    std::string error;  // "file:line: reason"; empty when every entry was good
    bool ok() const { return error.empty(); }
};

// Every entry checked: a known tab, texts where they are needed, coins, cars
// and stack in range, no product sold twice.
ShopOffersResult ReadShopOffers(const toml::table& table, std::string_view fileName);
// The ranges of shop.toml's numbers, checked as the file loads.
std::span<const engine::DataRange> ShopOfferRanges();
// assets/data/shop.toml; a bad entry stops the game naming the file, line and reason.
std::vector<ShopOffer> LoadShopOffers();

}  // namespace game
