/*
 * Turns the parsed shop table into a list of cards, stopping at the first bad entry. A Reader
 * wraps one entry and writes the first problem it meets into the result's error, while its getters
 * return fallbacks so that reading can run on. ReadShopOffers looks at that error once the entry
 * is read, before the card is added. LoadShopOffers feeds it the data file and hands an error to
 * DataFault.
 */
#include "game/frontend/shop_offers.hpp"

#include <array>
#include <utility>

#include "engine/core/assets.hpp"
#include "engine/core/data_file.hpp"
#include "game/base/profile_keys.hpp"

namespace game {
namespace {

// Reader checks coins, stack and car indices again with the same constants but not through this
// table, so changing a range here alone leaves the other check as it was.
const engine::DataRange kShopOfferRanges[] = {
    {"offer", 1, 60},
    {"offer[].coins", 0, kMostCoinsInAnOffer},
    {"offer[].stack", 1, kMostStackedCoins},
    {"offer[].cars", 0, ProfileKeys::kCars - 1},
    {"offer[].cars[]", 1, ProfileKeys::kCars - 1},
};

// Must keep the order of ShopOffer::Tab, because a name's position is cast to the enum: "coins" at
// position 1 becomes kCoins.
constexpr std::array<std::string_view, ShopOffer::kTabCount> kTabNames{"offers", "coins",
                                                                       "bundles"};

// Reads the fields of one entry. It holds references to the entry and to the caller's error text,
// and a view of the file name, so it must not outlive any of them.
class Reader {
  public:
    Reader(const toml::table& entry, std::string owner, std::string_view file, std::string& error)
        : entry_(entry), owner_(std::move(owner)), file_(file), error_(error) {}

    // An absent optional key gives an empty text, while a required one must be present and not
    // empty. A value of another type is a fault even when the key is optional.
    std::string Text(const char* key, bool required) {
        const toml::node* node = entry_.get(key);
        if (!node) {
            if (required) Fail(entry_, std::string("has no ") + key);
            return {};
        }
        const std::optional<std::string> text = node->value_exact<std::string>();
        if (!text || (required && text->empty())) Fail(*node, std::string(key) + " must be a text");
        return text.value_or("");
    }

    int Whole(const char* key, int fallback, int lo, int hi) {
        const toml::node* node = entry_.get(key);
        if (!node) return fallback;
        const std::optional<int64_t> value = node->value_exact<int64_t>();
        // The range is tested on the 64-bit value before the cast, so 5000000000 is refused
        // instead of being narrowed into some other number. A float such as 3.0 is refused too, as
        // value_exact does not convert.
        if (!value || *value < lo || *value > hi) {
            Fail(*node, std::string(key) + " must be a whole number from " + std::to_string(lo) +
                            " to " + std::to_string(hi));
            return fallback;
        }
        return static_cast<int>(*value);
    }

    bool Flag(const char* key) {
        const toml::node* node = entry_.get(key);
        if (!node) return false;
        if (!node->is_boolean()) Fail(*node, std::string(key) + " must be true or false");
        return node->value_or(false);
    }

    std::vector<int> Cars() {
        const toml::node* node = entry_.get("cars");
        if (!node) return {};
        std::vector<int> cars;
        const toml::array* list = node->as_array();
        if (!list) Fail(*node, "cars must be a list of car indices");
        // A value that is no list has already failed; the empty array only lets the loop run zero
        // times.
        for (const toml::node& item : list ? *list : toml::array{}) {
            const std::optional<int64_t> car = item.value_exact<int64_t>();
            // Car 0 is everyone's from the start.
            if (!car || *car < 1 || *car >= ProfileKeys::kCars) {
                Fail(item, "cars must be car indices from 1 to " +
                               std::to_string(ProfileKeys::kCars - 1));
                break;
            }
            cars.push_back(static_cast<int>(*car));
        }
        return cars;
    }

    // Keeps the first fault and ignores later ones in the entry. The text comes out as the file
    // name followed by ":12: offer 3 has no tab".
    void Fail(const toml::node& node, const std::string& reason) {
        if (!error_.empty()) return;
        error_ = std::string(file_) + ":" + std::to_string(node.source().begin.line) + ": " +
                 owner_ + " " + reason;
    }

  private:
    const toml::table& entry_;
    std::string owner_;
    std::string_view file_;
    std::string& error_;
};

ShopOffer ReadOffer(Reader& read) {
    ShopOffer offer;
    const std::string tab = read.Text("tab", true);
    // An unknown name runs the index to 3, which is kTabCount, and ReadShopOffers tests for that
    // value. A missing tab ends there too, but its own message was recorded first and stands.
    size_t index = 0;
    while (index < kTabNames.size() && kTabNames[index] != tab) ++index;
    offer.tab = static_cast<ShopOffer::Tab>(index);
    offer.amount = read.Text("amount", true);
    offer.caption = read.Text("caption", true);
    offer.product = read.Text("product", false);
    offer.coins = read.Whole("coins", 0, 0, kMostCoinsInAnOffer);
    offer.noAds = read.Flag("noAds");
    offer.cars = read.Cars();
    offer.stack = read.Whole("stack", 1, 1, kMostStackedCoins);
    return offer;
}

}  // namespace

ShopOffersResult ReadShopOffers(const toml::table& table, std::string_view fileName) {
    ShopOffersResult result;
    const toml::array* list = table["offer"].as_array();
    if (!list) {
        result.error = std::string(fileName) + ":1: needs [[offer]] entries";
        return result;
    }
    for (const toml::node& item : *list) {
        // Counts from 1: with two offers accepted, the next entry is named "offer 3".
        const std::string owner = "offer " + std::to_string(result.offers.size() + 1);
        const toml::table* entry = item.as_table();
        if (!entry) {
            result.error = std::string(fileName) + ":" + std::to_string(item.source().begin.line) +
                           ": " + owner + " must be a table";
            return result;
        }
        Reader read(*entry, owner, fileName, result.error);
        ShopOffer offer = ReadOffer(read);
        if (offer.tab == ShopOffer::kTabCount)
            read.Fail(*entry, "tab must be offers, coins or bundles");
        // Free offers share the empty product, so without the free() test a second one would be
        // reported as a duplicate.
        for (const ShopOffer& earlier : result.offers) {
            if (!offer.free() && earlier.product == offer.product)
                read.Fail(*entry, "sells " + offer.product + " a second time");
        }
        // Returns before the push, so the list holds only entries that passed, even when an error
        // is set.
        if (!result.ok()) return result;
        result.offers.push_back(std::move(offer));
    }
    return result;
}

std::span<const engine::DataRange> ShopOfferRanges() {
    return kShopOfferRanges;
}

std::vector<ShopOffer> LoadShopOffers() {
    // The path serves as the label in error messages; the table itself comes from LoadDataFile,
    // which is given the ranges above.
    ShopOffersResult read = ReadShopOffers(engine::LoadDataFile("shop.toml", kShopOfferRanges),
                                           engine::Assets::Path("data/shop.toml"));
    if (!read.ok()) engine::DataFault(read.error);
    return std::move(read.offers);
}

}  // namespace game
