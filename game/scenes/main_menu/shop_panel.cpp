// The shop overlay: a segmented control for offers, gold coins and bundles,
// each tab a row of offer cards (assets/data/shop.toml) with a coin pile, an
// amount and the store's price; the priced ones buy through the store, and the
// free-coins offer is left for the rewarded advertisement to bind.
#include <array>
#include <vector>

#include "content/icon/icons.hpp"
#include "game/base/ui_theme.hpp"
#include "game/frontend/back_key_target.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/frontend/shop.hpp"
#include "game/frontend/shop_card.hpp"
#include "game/frontend/shop_purchases.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"
#include "game/util/fit_grid.hpp"
#include "game/util/orientation_layout.hpp"

namespace game::menu_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

namespace {

constexpr Vec2 kCardSize{1440, 900};
constexpr Vec2 kPortraitCardSize{1000, 1560};
constexpr Vec2 kOfferSize{300, 520};

// One offer card; returns its button.
Button& OfferCard(GameObject& content, const ShopOffer& offer, std::vector<Text*>& prices) {
    const float width = kOfferSize.x;
    Image& face = Panel(content, UiPlace::At({0.5f, 0.5f}, kOfferSize),
                        std::string(offer.caption) + " Offer");
    face.color = UiTheme::kGlass;
    face.sprite = Sprite::Rounded(28.0f, 2.0f, Color{1, 1, 1, 0.16f});
    face.raycastTarget = false;
    GameObject& o = face.gameObject();
    // A lone coin is drawn the size of a pile's coins, not of the whole pile.
    const float pile = offer.stack > 1 ? 180.0f : 124.0f;
    IconImage(o, UiPlace::At({0.5f, 1}, Vec2{pile}, {0, -120 + pile * 0.5f}),
              Icon::CoinPile(offer.stack), UiTheme::kAccent)
        .raycastTarget = false;
    Text& amount = Label(o, UiPlace::At({0.5f, 1}, {width - 24, 86}, {0, -206}), offer.amount,
                         FontFace::Display, 80.0f);
    amount.settings.bestFit = true;
    amount.settings.minSize = 40.0f;
    // One line, shrunk to fit: "NO ADS" never breaks in two.
    Text& caption = Label(o, UiPlace::At({0.5f, 1}, {width - 32, 64}, {0, -290}), offer.caption,
                          FontFace::BodyBold, 24.0f, UiTheme::kTextDim);
    caption.settings.bestFit = true;
    caption.settings.minSize = 14.0f;
    Button& buy = TextButton(o, UiPlace::At({0.5f, 0}, {width - 48, 96}, {0, 28}),
                             offer.free() ? "WATCH" : "", true,
                             offer.free() ? std::optional<Icon>(Icon::Play) : std::nullopt);
    if (offer.free()) return buy;
    Text& price = *buy.GetComponentInChildren<Text>();
    prices.push_back(&price);
    auto& card = o.AddComponent<ShopCard>();
    card.offer = &offer;
    card.button = &buy;
    card.priceText = &price;
    OnClick(buy, [&offer] { ShopPurchases::Find()->Buy(offer); });
    return buy;
}

// A tab's offers on a grid: a row in landscape, two columns in portrait.
GameObject& TabContent(GameObject& card, const char* name) {
    GameObject& content =
        Element(std::string(name) + " Content", card, UiPlace::Fill({40, 40}, {40, 280}));
    auto& grid = content.AddComponent<FitGrid>();
    grid.cellSize = kOfferSize;
    grid.gap = {24, 24};
    grid.columnChoices = {4, 3, 2};
    return content;
}

}  // namespace

Canvas& BuildShopPanel(MenuBuild& menu) {
    MainMenuManager& mm = menu.manager;
    Canvas& canvas = PanelCanvas("Shop", kShopOrder);
    GameObject& root = canvas.gameObject();
    Veil(root, 0.7f);
    CoinBalance(root);
    Image& card = Panel(root, UiPlace::At({0.5f, 0.5f}, kCardSize, {0, -30}), "Shop Card");
    card.sprite.cornerRadius = 36.0f;
    card.color = {0.06f, 0.08f, 0.13f, 0.96f};
    GameObject& o = card.gameObject();
    PlaceByOrientation(o, UiPlace::At({0.5f, 0.5f}, kCardSize, {0, -40}),
                       UiPlace::At({0.5f, 0.5f}, kPortraitCardSize, {0, -60}));
    GameObject& close =
        OnClick(RoundIconButton(o, UiPlace::At({1, 1}, {88, 88}, {-28, -28}), Icon::Close), [&mm] {
            mm._CloseFreeCash();
        }).gameObject();
    close.SetName("Close Shop Button");
    close.AddComponent<BackKeyTarget>();
    Label(o, UiPlace::At({0, 1}, {300, 96}, {44, -36}), "SHOP", FontFace::Display, 80.0f,
          UiTheme::kText, TextAnchor::MiddleLeft);

    auto& shop = root.AddComponent<Shop>();
    menu.shopTabs = &shop;
    // Under the title row, across the card.
    Image& bar = Panel(o, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -150}, {-80, 96}}, "Tabs");
    bar.color = Color{0.0f, 0.0f, 0.0f, 0.35f};
    bar.sprite = Sprite::Rounded(36.0f);
    struct TabEntry {
        const char* caption;
        void (Shop::*handler)();
        Text* Shop::*text;
    };
    constexpr std::array<TabEntry, 3> kTabs{{
        {"OFFERS", &Shop::_Offers, &Shop::offersText},
        {"GOLD COINS", &Shop::_GolsCoins, &Shop::goldCoinsText},
        {"BUNDLES", &Shop::_Bundles, &Shop::bundlesText},
    }};
    for (size_t i = 0; i < kTabs.size(); ++i) {
        const float x0 = static_cast<float>(i) / 3.0f;
        const Segment tab = SegmentButton(bar.gameObject(), x0, x0 + 1.0f / 3.0f, kTabs[i].caption,
                                          44.0f, [&shop, h = kTabs[i].handler] { (shop.*h)(); });
        shop.selectedImages.push_back(tab.highlight);
        shop.*kTabs[i].text = tab.caption;
    }

    const std::array tabs{&TabContent(o, "Offers"), &TabContent(o, "Gold Coins"),
                          &TabContent(o, "Bundles")};
    const std::array prices{&shop.offerPrices, &shop.goldCoinPrices, &shop.bundlePrices};
    // The service's own list: the cards keep pointing into it.
    for (const ShopOffer& offer : ShopPurchases::Find()->offers()) {
        Button& b = OfferCard(*tabs[offer.tab], offer, *prices[offer.tab]);
        if (offer.free() && !menu.freeCoinsOffer) menu.freeCoinsOffer = &b;
    }
    GameObject& offers = *tabs[ShopOffer::kOffers];
    GameObject& gold = *tabs[ShopOffer::kCoins];
    GameObject& bundles = *tabs[ShopOffer::kBundles];
    // A new phone, or a profile lost: what was bought once comes back.
    Button& restore = OnClick(
        TextButton(o, UiPlace::At({1, 1}, {380, 72}, {-136, -36}), "RESTORE PURCHASES", false),
        [] { ShopPurchases::Find()->Restore(); });
    restore.gameObject().SetName("Restore Purchases");
    restore.GetComponentInChildren<Text>()->settings.size = 28.0f;
    shop.offers = &offers;
    shop.goldCoins = &gold;
    shop.bundles = &bundles;
    return canvas;
}

}  // namespace game::menu_ui
