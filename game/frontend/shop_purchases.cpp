/*
 * Carries a purchase from the tap to the profile. Buy asks the store, and the answer leads to
 * Grant for a new payment or to Keep for something already owned; payments the store reports as
 * unsettled enter at Grant as well. Grant pays the coins, keeps the lasting parts, records the
 * payment's token and commits before it settles. Keep leaves the coins out, so Buy and Restore can
 * repeat it without paying twice.
 */
#include "game/frontend/shop_purchases.hpp"

#include <algorithm>

#include "engine/core/data_file.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/base/coin_sums.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/profile_keys.hpp"
#include "game/frontend/car_selection.hpp"
#include "game/util/audio_manager.hpp"
#include "game/util/notice.hpp"
#include "sdk/store.hpp"

namespace game {
namespace {

namespace PlayerPrefs = engine::PlayerPrefs;
using sdk::store::Outcome;

// Buy filters out Bought and Cancelled before asking, so the empty text is not shown for them.
const char* WhyNot(Outcome outcome) {
    switch (outcome) {
        case Outcome::Declined:
            return "PAYMENT DECLINED";
        case Outcome::Unavailable:
            return "STORE UNAVAILABLE";
        case Outcome::AlreadyOwned:
            return "ALREADY YOURS";
        default:
            return "";
    }
}

// The garage under the shop shows the cars a purchase made the player's.
void RefreshGarage() {
    // Selects the car already being browsed, so the player's place in the garage does not move;
    // with no garage found, nothing happens.
    if (auto* garage = engine::Engine::Current().FindObjectOfType<CarSelection>())
        garage->SelectCar(garage->browsedCar());
}

}  // namespace

// Checks that the store knows the product of each priced offer before the service is built. The
// unsettled-payment handler then captures the service by reference, so the service must live as
// long as the store can call it.
ShopPurchases& ShopPurchases::Install(engine::Engine& engine, sdk::store::Store& store,
                                      std::vector<ShopOffer> offers) {
    for (const ShopOffer& offer : offers) {
        if (offer.free() || store.settings().Find(offer.product)) continue;
        engine::DataFault("shop.toml: the store sells no product " + offer.product +
                          " (store.toml)");
    }
    ShopPurchases& purchases =
        engine.AddService(std::make_unique<ShopPurchases>(store, std::move(offers)));
    store.OnUnsettled([&purchases](const sdk::store::Payment& p) { purchases.Grant(p); });
    return purchases;
}

ShopPurchases* ShopPurchases::Find() {
    return engine::Engine::Current().FindService<ShopPurchases>();
}

ShopPurchases::ShopPurchases(sdk::store::Store& store, std::vector<ShopOffer> offers)
    : store_(store), offers_(std::move(offers)) {}

void ShopPurchases::Buy(const ShopOffer& offer) {
    AudioManager::Instance->PlaySFX("ForwardButton");
    if (Owned(offer)) return Notice::Show(WhyNot(Outcome::AlreadyOwned));
    // The callback copies the product id instead of holding the offer, which need not outlive this
    // call, and OfferFor looks the card up again when the answer arrives.
    store_.Purchase(offer.product,
                    [this, product = offer.product](const sdk::store::PurchaseResult& result) {
                        if (result.outcome == Outcome::Bought) return Grant(result.payment);
                        // The store remembers a purchase the profile lost: give back what it kept.
                        if (result.outcome == Outcome::AlreadyOwned) {
                            if (const ShopOffer* kept = OfferFor(product)) Keep(*kept);
                            RefreshGarage();
                        }
                        if (result.outcome != Outcome::Cancelled)
                            Notice::Show(WhyNot(result.outcome));
                    });
}

// Grants a payment once, relying on tokens that rise: the profile keeps the last one granted. With
// a stored receipt of 7, a payment with token 7 or lower is only settled, while token 8 is granted
// and becomes the new mark.
void ShopPurchases::Grant(const sdk::store::Payment& payment) {
    const ShopOffer* offer = OfferFor(payment.productId);
    // Granted before the game stopped: only the store had not heard.
    if (!offer || payment.token <= PlayerPrefs::GetInt(ProfileKeys::StoreReceipt))
        return store_.Settle(payment);
    PayCoins(offer->coins);
    Keep(*offer);
    PlayerPrefs::SetInt(ProfileKeys::StoreReceipt, static_cast<int>(payment.token));
    // One transaction, on disk before the store forgets the payment; a disk
    // that refuses it leaves the payment with the store for the next launch.
    if (PlayerPrefs::Store().Commit()) store_.Settle(payment);
    AudioManager::Instance->PlaySFX("Purchase");
    Notice::Show(offer->coins > 0 ? "+" + FormatCoins(offer->coins) + " COINS" : "THANK YOU!");
    RefreshGarage();
}

// Sets marks instead of adding amounts, so running it again changes nothing in the profile.
// Anything that must be paid once, such as coins, belongs in Grant.
void ShopPurchases::Keep(const ShopOffer& offer) {
    if (offer.noAds) {
        PlayerPrefs::SetInt(ProfileKeys::NoAds, 1);
        if (AdsManager::Instance) AdsManager::Instance->HideBanner();
    }
    for (const int car : offer.cars) PlayerPrefs::SetInt(ProfileKeys::CarEqquipedKey(car), 1);
}

void ShopPurchases::Restore() {
    AudioManager::Instance->PlaySFX("ForwardButton");
    store_.Restore([this](const sdk::store::RestoreResult& result) {
        if (!result.reached) return Notice::Show(WhyNot(Outcome::Unavailable));
        for (const std::string& product : result.owned) {
            // A product that no card carries is passed over.
            if (const ShopOffer* offer = OfferFor(product)) Keep(*offer);
        }
        // Restored marks are committed together after the loop, not one product at a time.
        PlayerPrefs::Store().Commit();
        RefreshGarage();
        Notice::Show(result.owned.empty() ? "NOTHING TO RESTORE" : "PURCHASES RESTORED");
    });
}

// Only an offer with noAds can read as owned. One that sells just coins or cars gives false
// whatever the profile holds, so its card stays open to taps.
bool ShopPurchases::Owned(const ShopOffer& offer) {
    return offer.noAds && PlayerPrefs::GetInt(ProfileKeys::NoAds) == 1;
}

// A product the store does not list gives an empty label.
std::string ShopPurchases::PriceOf(const ShopOffer& offer) const {
    const sdk::store::Product* product = store_.settings().Find(offer.product);
    return product ? product->price : "";
}

// The result points into offers_, so it holds only while that vector is unchanged; nothing here
// alters it after construction. Null means no card sells the product, and callers must test for
// it.
const ShopOffer* ShopPurchases::OfferFor(const std::string& product) const {
    auto it = std::find_if(offers_.begin(), offers_.end(),
                           [&product](const ShopOffer& o) { return o.product == product; });
    return it == offers_.end() ? nullptr : &*it;
}

}  // namespace game
