// The garage's upgrade view: a card per upgrade with its name and icon, a bar
// of five steps, the next step's effect and a buy button with its price. Two
// by two along the bottom in landscape, one above another in portrait, so the
// car stays in sight above them.
#include <array>
#include <string>

#include "content/icon/icons.hpp"
#include "game/autopilot/autopilot_step.hpp"
#include "game/base/ui_theme.hpp"
#include "game/frontend/car_selection.hpp"
#include "game/frontend/car_upgrades.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"
#include "game/util/orientation_layout.hpp"

namespace game::menu_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

namespace {

// Height of the lowest card above the view's bottom edge, shared by both layouts.
constexpr float kBannerRoom = 100.0f;
constexpr Vec2 kCard{880, 190};
constexpr Vec2 kCardPortrait{1000, 190};
constexpr float kCardGap = 20.0f;
constexpr Vec2 kSegment{72, 20};
// Pitch of the step segments: 72 of width plus a gap of 10, so it has to change along with
// kSegment.x.
constexpr float kSegmentStep = 82.0f;

// Looked up by the upgrade's integer value, so the order here must follow the Upgrade enum.
constexpr std::array<Icon, kUpgradeKinds> kIcons{Icon::Gear, Icon::NitroFlame, Icon::Brake,
                                                 Icon::Tilt};

// Places are anchored to the bottom centre with y growing upward, so the row number is turned
// round to put index 0 at the top.
UiPlace CardPlace(int index, bool portrait) {
    if (portrait) {
        // With four kinds, index 0 stands at 100 + 3 * 210 = 730 and index 3 at 100.
        const float y = kBannerRoom + static_cast<float>(kUpgradeKinds - 1 - index) *
                                          (kCardPortrait.y + kCardGap);
        return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, y}, kCardPortrait};
    }
    // Even indices go left and odd ones right, centred at -450 and 450. Indices 0 and 1 sit at y
    // 310, 2 and 3 at y 100; an index of 4 would fall to -110, below the edge.
    const float x = (index % 2 == 0 ? -1.0f : 1.0f) * (kCard.x + kCardGap) * 0.5f;
    const float y = kBannerRoom + static_cast<float>(1 - index / 2) * (kCard.y + kCardGap);
    return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, y}, kCard};
}

void UpgradeCard(CarUpgrades& upgrades, GameObject& view, Upgrade upgrade) {
    const int index = static_cast<int>(upgrade);
    const std::string name = UpgradeName(upgrade);
    Image& card = Panel(view, CardPlace(index, false), "Upgrade " + name);
    PlaceByOrientation(card.gameObject(), CardPlace(index, false), CardPlace(index, true));
    card.raycastTarget = false;
    GameObject& o = card.gameObject();
    // The row keeps pointers to the widgets built below, which start with placeholder texts and
    // unlit colours.
    CarUpgrades::Row& row = upgrades.rows[static_cast<size_t>(index)];
    IconImage(o, {{0, 1}, {0, 1}, {0, 1}, {28, -22}, {56, 56}}, kIcons[static_cast<size_t>(index)],
              UiTheme::kAccent);
    Label(o, {{0, 1}, {0, 1}, {0, 1}, {100, -14}, {380, 72}}, name, FontFace::Display, 60.0f,
          UiTheme::kText, TextAnchor::MiddleLeft);
    for (int s = 0; s < kUpgradeSteps; ++s) {
        const float x = 28.0f + kSegmentStep * static_cast<float>(s);
        Image& segment = Panel(o, {{0, 0}, {0, 0}, {0, 0}, {x, 74}, kSegment}, "Step");
        segment.sprite = Sprite::Rounded(kSegment.y * 0.5f);
        segment.color = UiTheme::kTrack;
        segment.raycastTarget = false;
        // Pushed from left to right, so a position in row.steps is also the position on the bar.
        row.steps.push_back(&segment);
    }
    // Stretched to the card's width less 360: in landscape it runs from 28 to 548, just short of
    // the buy button, which begins at 880 - 24 - 300 = 556.
    row.effect = &Label(o, {{0, 0}, {1, 0}, {0, 0}, {28, 22}, {-360, 40}}, "", FontFace::Body,
                        26.0f, UiTheme::kTextDim, TextAnchor::MiddleLeft);
    row.effect->settings.bestFit = true;
    row.effect->settings.minSize = 18.0f;
    // The handler holds upgrades by reference; that component sits on the view above this card.
    Button& buy = OnClick(TextButton(o, {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {300, 130}},
                                     "0", true, Icon::Coin),
                          [&upgrades, upgrade] { upgrades._Buy(upgrade); });
    buy.gameObject().SetName("Buy " + name);
    MarkAutopilotStep(buy, RouteKey::kBuyUpgrade);
    row.buy = &buy;
    row.price = buy.GetComponentInChildren<Text>();
    row.price->settings.size = 56.0f;
}

}  // namespace

GameObject& UpgradeView(CarSelection& garage, GameObject& root, const UpgradeData& data,
                        std::function<void()> coinsShort) {
    GameObject& view = Element("Upgrade View", root, UiPlace::Fill());
    CarUpgrades& upgrades = view.AddComponent<CarUpgrades>();
    upgrades.data = data;
    upgrades.coinsShort = std::move(coinsShort);
    MarkAutopilotStep(BackButton(view, [&garage] { garage._CloseUpgrade(); }),
                      RouteKey::kCloseUpgrade);
    PanelTitle(view, "UPGRADE");
    // The cast needs the Upgrade values to run from 0 without gaps.
    for (int u = 0; u < kUpgradeKinds; ++u) UpgradeCard(upgrades, view, static_cast<Upgrade>(u));
    garage.upgrades = &upgrades;
    // Handed back inactive, so it stays out of sight until something activates it.
    view.SetActive(false);
    return view;
}

}  // namespace game::menu_ui
