#pragma once
// How the stand-in store behaves and what it sells: whether a confirmed
// payment goes through, how long the sheet and the payment take, whether the
// account is a test account, and the products with their prices. Read from
// assets/data/store.toml; `--store always|never|random` overrides the payments.
#include <toml++/toml.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_ranges.hpp"

namespace sdk::store {

// What the store does with a confirmed payment.
enum class PaymentMode { Always, Never, Random };

// "always", "never" or "random"; anything else is no mode.
std::optional<PaymentMode> ParsePaymentMode(std::string_view text);

struct Product {
    std::string id;     // ours, as the shop names it
    std::string title;  // shown on the sheet
    std::string price;  // as the store writes it for the account's country
    // Bought once and kept (a restore gives it back); otherwise used up when
    // the game has granted it, and bought again as often as the player likes.
    bool once = false;
};

struct StoreSettings {
    PaymentMode payments = PaymentMode::Always;
    double declineProbability = 0.25;  // share of payments declined in random mode, 0..1
    double sheetSeconds = 0.3;         // from a purchase to the sheet on screen
    double paymentSeconds = 1.0;       // from CONFIRM to the outcome
    double restoreSeconds = 1.0;
    bool testAccount = true;  // the sheet says no money changes hands
    std::vector<Product> products;

    const Product* Find(std::string_view id) const;
};

struct StoreSettingsResult {
    StoreSettings settings;
    std::string error;  // "file:line: reason"; empty when every value was good
    bool ok() const { return error.empty(); }
};

// Keys missing from the table keep their defaults; a value of the wrong kind,
// out of range, or a product without an id or a price, or named twice, is an
// error naming its line.
StoreSettingsResult ReadStoreSettings(const toml::table& table, std::string_view fileName);
// The ranges of store.toml's numbers, checked as the file loads.
std::span<const engine::DataRange> StoreDataRanges();

}  // namespace sdk::store
