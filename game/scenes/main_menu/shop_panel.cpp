// The shop overlay: a segmented control for offers, gold coins and bundles,
// each tab a row of offer cards with a coin stack, an amount and a price label.
// Nothing is sold here: the price labels are the store's, and the free-coins
// offer is left for the rewarded advertisement to bind.
#include <array>
#include <vector>

#include "content/icon/icons.hpp"
#include "game/base/ui_theme.hpp"
#include "game/frontend/back_key_target.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/frontend/shop.hpp"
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

struct Offer {
    const char* amount;
    const char* caption;
    const char* price;  // empty: the free offer, watched rather than paid
    int coinStack;      // coins drawn in the stack, 1..5
};

constexpr std::array<Offer, 3> kOffers{{
    {"1,000", "FREE COINS", "", 1},
    {"STARTER", "5,000 COINS + NO ADS", "$2.99", 3},
    {"WEEKEND", "12,000 COINS", "$4.99", 4},
}};
constexpr std::array<Offer, 4> kGoldCoins{{
    {"2,000", "HANDFUL", "$0.99", 1},
    {"11,000", "POUCH", "$4.99", 2},
    {"25,000", "CHEST", "$9.99", 4},
    {"60,000", "VAULT", "$19.99", 5},
}};
constexpr std::array<Offer, 3> kBundles{{
    {"RACER", "3 CARS + 10,000 COINS", "$7.99", 3},
    {"PRO", "6 CARS + 30,000 COINS", "$14.99", 4},
    {"LEGEND", "ALL CARS + 80,000 COINS", "$29.99", 5},
}};

// Where each coin of a stack sits, as a pile seen from the front: the bottom
// row first, drawn first, so the coins above overlap it.
constexpr std::array<Vec2, 5> kPile{{{0, -96}, {-44, -96}, {44, -96}, {-22, -58}, {22, -58}}};
constexpr std::array<std::array<int, 5>, 5> kPileOrder{{
    {0, -1, -1, -1, -1},
    {1, 2, -1, -1, -1},
    {1, 2, 0, -1, -1},
    {1, 2, 0, 3, -1},
    {1, 2, 0, 3, 4},
}};

void CoinStack(GameObject& card, int coins) {
    for (int slot : kPileOrder[static_cast<size_t>(coins - 1)]) {
        if (slot < 0) break;
        const Vec2 at = kPile[static_cast<size_t>(slot)];
        // A dark disc under each coin keeps the overlapping edges apart.
        auto& disc =
            Element("Coin", card, UiPlace::At({0.5f, 1}, {92, 92}, at)).AddComponent<Image>();
        disc.sprite = Sprite::MakeCircle(5.0f, UiTheme::kAccent);
        disc.color = {0.16f, 0.11f, 0.04f, 1.0f};
        disc.raycastTarget = false;
        IconImage(disc.gameObject(), UiPlace::Fill({6, 6}, {6, 6}), Icon::Coin, UiTheme::kAccent);
    }
}

// One offer card; returns its buy button.
Button& OfferCard(GameObject& content, const Offer& offer, std::vector<Text*>& prices) {
    const float width = kOfferSize.x;
    Image& face = Panel(content, UiPlace::At({0.5f, 0.5f}, kOfferSize),
                        std::string(offer.caption) + " Offer");
    face.color = UiTheme::kGlass;
    face.sprite = Sprite::Rounded(28.0f, 2.0f, Color{1, 1, 1, 0.16f});
    face.raycastTarget = false;
    GameObject& o = face.gameObject();
    CoinStack(o, offer.coinStack);
    Text& amount = Label(o, UiPlace::At({0.5f, 1}, {width - 24, 86}, {0, -206}), offer.amount,
                         FontFace::Display, 80.0f);
    amount.settings.bestFit = true;
    amount.settings.minSize = 40.0f;
    Text& caption = Label(o, UiPlace::At({0.5f, 1}, {width - 32, 64}, {0, -290}), offer.caption,
                          FontFace::BodyBold, 24.0f, UiTheme::kTextDim);
    caption.settings.wrap = true;
    const bool free = *offer.price == '\0';
    Button& buy = TextButton(o, UiPlace::At({0.5f, 0}, {width - 48, 96}, {0, 28}),
                             free ? "WATCH" : offer.price, true,
                             free ? std::optional<Icon>(Icon::Play) : std::nullopt);
    if (!free) prices.push_back(buy.GetComponentInChildren<Text>());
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

    GameObject& offers = TabContent(o, "Offers");
    for (const Offer& offer : kOffers) {
        Button& b = OfferCard(offers, offer, shop.offerPrices);
        if (!menu.freeCoinsOffer) menu.freeCoinsOffer = &b;
    }
    GameObject& gold = TabContent(o, "Gold Coins");
    for (const Offer& offer : kGoldCoins) OfferCard(gold, offer, shop.goldCoinPrices);
    GameObject& bundles = TabContent(o, "Bundles");
    for (const Offer& offer : kBundles) OfferCard(bundles, offer, shop.bundlePrices);
    shop.offers = &offers;
    shop.goldCoins = &gold;
    shop.bundles = &bundles;
    return canvas;
}

}  // namespace game::menu_ui
