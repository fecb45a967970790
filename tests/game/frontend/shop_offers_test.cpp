// The shop's cards as designer data: the file the game ships reads whole, and
// each kind of bad entry stops the game naming its line.
#include "game/frontend/shop_offers.hpp"

#include <gtest/gtest.h>

#include "engine/core/data_file.hpp"
#include "support/test_engine.hpp"

namespace {

using game::ShopOffer;

TEST(ShopOffers, TheShippedFileHasATabOfCardsEachAndOneFreeOffer) {
    // The path starts at the source directory, so the test finds the file whatever directory it is
    // run from.
    const engine::DataFileResult file =
        engine::ParseDataFile(std::string(LANESHIFT_SOURCE_DIR) + "/assets/data/shop.toml");
    ASSERT_TRUE(file.ok()) << file.error;
    // The ranges are checked on the raw table, apart from the reading below, and a fault comes
    // back as text. The message dereferences it only on failure, when there is a text to show.
    const std::optional<std::string> fault =
        engine::CheckDataRanges(file.table, "shop.toml", game::ShopOfferRanges());
    EXPECT_FALSE(fault) << *fault;
    const game::ShopOffersResult read = game::ReadShopOffers(file.table, "shop.toml");
    ASSERT_TRUE(read.ok()) << read.error;
    // Starts at zero for each tab, so a tab with no cards fails the minimum of three below.
    int perTab[ShopOffer::kTabCount] = {};
    int free = 0;
    for (const ShopOffer& o : read.offers) {
        ++perTab[o.tab];
        free += o.free();
    }
    for (const int count : perTab) EXPECT_GE(count, 3);
    EXPECT_EQ(free, 1);
}

TEST(ShopOffers, ABadEntryNamesItsLineAndWhy) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "shop.toml:1: needs [[offer]] entries"},
        {"[[offer]]\ntab = \"gems\"\namount = \"A\"\ncaption = \"B\"", "tab must be offers"},
        {"[[offer]]\ntab = \"coins\"\ncaption = \"B\"", "offer 1 has no amount"},
        {"[[offer]]\ntab = \"coins\"\namount = \"A\"\ncaption = \"B\"\nstack = 6",
         "shop.toml:5: offer 1 stack must be a whole number from 1 to 5"},
        {"[[offer]]\ntab = \"coins\"\namount = \"A\"\ncaption = \"B\"\ncoins = -1", "coins must"},
        {"[[offer]]\ntab = \"bundles\"\namount = \"A\"\ncaption = \"B\"\ncars = [0]",
         "cars must be car indices from 1 to 9"},
        {"[[offer]]\ntab = \"coins\"\namount = \"A\"\ncaption = \"B\"\nproduct = \"p\"\n"
         "[[offer]]\ntab = \"coins\"\namount = \"C\"\ncaption = \"D\"\nproduct = \"p\"",
         "offer 2 sells p a second time"},
    };
    for (const auto& c : cases) {
        const game::ShopOffersResult r = game::ReadShopOffers(toml::parse(c.text), "shop.toml");
        // An entry wrongly accepted fails here too, since an empty error contains none of these
        // parts.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.text << " -> " << r.error;
    }
    const std::optional<std::string> outside = engine::CheckDataRanges(
        toml::parse("[[offer]]\ncars = [1, 10]"), "shop.toml", game::ShopOfferRanges());
    EXPECT_TRUE(outside && outside->find("shop.toml:2:") != std::string::npos)
        << outside.value_or("no fault");
    // The edges of the ranges are good.
    const game::ShopOffersResult edge = game::ReadShopOffers(
        toml::parse("[[offer]]\ntab = \"bundles\"\namount = \"A\"\ncaption = \"B\"\nstack = 5\n"
                    "coins = 10000000\ncars = [1, 9]"),
        "shop.toml");
    // Stack 5, 10,000,000 coins and cars 1 and 9 must all be accepted together.
    EXPECT_TRUE(edge.ok()) << edge.error;
}

}  // namespace
