// The shop's priced cards bought through the stand-in store: the sheet, the
// coins and cars granted in one transaction, "NO ADS" stopping interstitials
// and banners but not rewarded videos, what a decline or a cancel says, a
// restore, and payments that survive a game stopped mid-purchase.
#include "game/frontend/shop_purchases.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/interstitial_or_fallback.hpp"
#include "game/ads/rewarded_ads.hpp"
#include "game/frontend/shop.hpp"
#include "game/frontend/shop_card.hpp"
#include "game/util/notice.hpp"
#include "sdk/store.hpp"
#include "support/game/game_driver.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace game;
using testing_support::GameDriver;
using testing_support::Launch;
namespace Keys = game::ProfileKeys;

struct ShopScreen {
    explicit ShopScreen(Launch launch = {}) : game((launch.scene = SceneIndex::kMainMenu, launch)) {
        game.Run(0.2);
        game.menu()._FreeCash();
        game.Run(0.3);
    }
    sdk::store::Store& store() { return *sdk::store::Store::Find(); }
    ShopCard& Card(const std::string& product) {
        for (ShopCard* card : game.engine.FindObjectsOfType<ShopCard>()) {
            if (card->offer->product == product) return *card;
        }
        // Cards on a tab not shown are inactive: show every tab's.
        throw std::runtime_error("no card for " + product);
    }
    // Taps the card, lets the sheet come up, and answers it as `confirm` says.
    void BuyOnSheet(const std::string& product, bool confirm = true) {
        game.Press(*Card(product).button);
        game.Run(store().settings().sheetSeconds + 0.1);
        ASSERT_NE(store().sheet(), nullptr);
        game.Tap(confirm ? "Store Confirm" : "Store Cancel");
        game.Run(store().settings().paymentSeconds + 0.1);
    }
    int Coins() { return game.prefs().GetInt(Keys::Currency); }
    GameDriver game;
};

TEST(ShopPurchases, ACoinPackPaysItsCoinsOnceTheStoreHasTakenThePayment) {
    ShopScreen s({.profile = [](engine::Prefs& p) { p.SetInt(Keys::Currency, 300); }});
    s.game.Find<Shop>()._GolsCoins();
    s.game.Run(0.1);
    ShopCard& pouch = s.Card("coins.pouch");
    EXPECT_EQ(pouch.priceText->text, "$4.99") << "the store's price";
    s.game.ClearPlayed();
    s.BuyOnSheet("coins.pouch");
    EXPECT_EQ(s.Coins(), 11'300);
    EXPECT_EQ(Notice::Showing(), "+11,000 COINS");
    EXPECT_EQ(s.game.Sounding("Purchase"), 1);
    EXPECT_TRUE(s.store().ledger().unsettled().empty()) << "settled once granted";
    EXPECT_EQ(s.game.prefs().GetInt(Keys::StoreReceipt), 1);
    // A coin pack may be bought again.
    s.BuyOnSheet("coins.pouch");
    EXPECT_EQ(s.Coins(), 22'300);
}

TEST(ShopPurchases, ADeclineSaysSoAndACancelSaysNothingAndNeitherPays) {
    ShopScreen s;
    s.game.Find<Shop>()._GolsCoins();
    s.game.Run(0.1);
    s.store().SetPaymentMode(sdk::store::PaymentMode::Never);
    s.BuyOnSheet("coins.chest");
    EXPECT_EQ(Notice::Showing(), "PAYMENT DECLINED");
    s.game.Run(3.0);
    s.store().SetPaymentMode(sdk::store::PaymentMode::Always);
    s.BuyOnSheet("coins.chest", false);
    EXPECT_EQ(Notice::Showing(), "");
    // The back key is CANCEL on the sheet, and leaves the shop open under it.
    s.game.Press(*s.Card("coins.chest").button);
    s.game.Run(s.store().settings().sheetSeconds + 0.1);
    s.game.Back();
    s.game.Run(0.1);
    EXPECT_EQ(s.store().sheet(), nullptr);
    EXPECT_TRUE(s.game.menu().shop->enabled());
    EXPECT_EQ(s.Coins(), 0);
    EXPECT_EQ(s.game.Sounding("Purchase"), 0);
}

TEST(ShopPurchases, NoAdsStopsInterstitialsAndTheBannerButRewardedVideosStay) {
    ShopScreen s({.ads = "always"});
    s.game.Run(3.0);  // the advertisements have loaded
    s.game.Find<Shop>()._Offers();
    s.game.Run(0.1);
    ShopCard& starter = s.Card("offer.starter");
    s.BuyOnSheet("offer.starter");
    EXPECT_EQ(s.Coins(), 5000);
    EXPECT_EQ(s.game.prefs().GetInt(Keys::NoAds), 1);
    s.game.Frames(1);
    EXPECT_EQ(starter.priceText->text, "OWNED");
    EXPECT_FALSE(starter.button->interactable) << "nothing more to sell";
    EXPECT_FALSE(s.game.ads().banner()) << "the banner went with the purchase";

    ShowInterstitialOrFallback();
    AdsManager::Instance->ShowBanner();
    s.game.Frames(2);
    EXPECT_FALSE(s.game.ads().showing());
    EXPECT_FALSE(s.game.ads().banner());
    s.game.menu().gameObject().GetComponent<RewardedAds>()->_FreeCoins();
    s.game.Frames(2);
    EXPECT_TRUE(s.game.ads().showing()) << "a video the player asks for still plays";
}

TEST(ShopPurchases, ABundleMakesItsCarsThePlayersAndARestoreGivesBackWhatWasKept) {
    testing_support::TempDir dir;
    const Launch onDisk{.profileFile = dir.File("profile.db")};
    {
        ShopScreen s(onDisk);
        s.game.Find<Shop>()._Bundles();
        s.game.Run(0.1);
        s.BuyOnSheet("bundle.racer");
        for (const int car : {1, 2, 3})
            EXPECT_EQ(s.game.prefs().GetInt(Keys::CarEqquipedKey(car)), 1);
        EXPECT_EQ(s.game.prefs().GetInt(Keys::CarEqquipedKey(4)), 0);
        EXPECT_EQ(s.Coins(), 10'000);
    }
    // The profile is lost; the store's account is not.
    std::filesystem::remove(dir.File("profile.db"));
    ShopScreen s(onDisk);
    ASSERT_EQ(s.game.prefs().GetInt(Keys::CarEqquipedKey(2)), 0);
    s.game.Tap("Restore Purchases");
    s.game.Run(s.store().settings().restoreSeconds + 0.1);
    EXPECT_EQ(Notice::Showing(), "PURCHASES RESTORED");
    for (const int car : {1, 2, 3}) EXPECT_EQ(s.game.prefs().GetInt(Keys::CarEqquipedKey(car)), 1);
    EXPECT_EQ(s.Coins(), 0) << "the coins were used; a restore does not pay them again";
}

TEST(ShopPurchases, APaymentTakenBeforeTheGameStoppedIsGrantedAtTheNextLaunchAndOnlyOnce) {
    testing_support::TempDir dir;
    const Launch onDisk{.profileFile = dir.File("profile.db")};
    {
        ShopScreen s(onDisk);
        s.game.Find<Shop>()._Offers();
        s.game.Run(0.1);
        s.game.Press(*s.Card("offer.starter").button);
        s.game.Run(s.store().settings().sheetSeconds + 0.1);
        s.store().Confirm();
        // Stopped the frame the payment went through, before the game heard of it.
        while (s.store().ledger().unsettled().empty()) s.game.engine.RunFrame();
        EXPECT_EQ(s.Coins(), 0);
    }
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        GameDriver game({.scene = SceneIndex::kMainMenu, .profileFile = dir.File("profile.db")});
        game.Run(0.5);
        EXPECT_EQ(game.prefs().GetInt(Keys::Currency), 5000);
        EXPECT_EQ(game.prefs().GetInt(Keys::NoAds), 1);
        EXPECT_TRUE(sdk::store::Store::Find()->ledger().unsettled().empty());
    }
    // Granted and committed, but the game stopped before the store heard: the
    // receipt in the profile keeps the payment from paying twice.
    std::ofstream(dir.File("store-account.txt")) << "next 3\npaid 2 offer.weekend\n";
    {
        engine::Prefs prefs;
        prefs.Open(dir.File("profile.db"));
        prefs.SetInt(Keys::StoreReceipt, 2);
        prefs.Close();
    }
    GameDriver game({.scene = SceneIndex::kMainMenu, .profileFile = dir.File("profile.db")});
    game.Run(0.5);
    EXPECT_EQ(game.prefs().GetInt(Keys::Currency), 5000);
    EXPECT_TRUE(sdk::store::Store::Find()->ledger().unsettled().empty());
}

}  // namespace
