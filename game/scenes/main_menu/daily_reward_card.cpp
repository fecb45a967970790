// The daily reward's card on the main menu: under the distance in landscape,
// above GARAGE in portrait, lit and breathing while a claim waits.
#include "content/icon/icons.hpp"
#include "game/autopilot/autopilot_step.hpp"
#include "game/base/ui_theme.hpp"
#include "game/frontend/daily_reward.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"
#include "game/util/orientation_layout.hpp"
#include "game/util/pulse.hpp"

namespace game::menu_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

DailyReward& BuildDailyRewardCard(GameObject& menuRoot, const std::vector<int>& coins) {
    // Under the promotion card in landscape, as wide, so the missions fit under the
    // distance above the side buttons on the widest phones too.
    const UiPlace landscape = UiPlace::At({1, 1}, {420, 116}, {-48, -302});
    const UiPlace portrait{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 440}, {760, 116}};
    Button& card = TextButton(menuRoot, landscape, "", false);
    card.gameObject().SetName("Daily Reward");
    PlaceByOrientation(card.gameObject(), landscape, portrait);
    GameObject& o = card.gameObject();
    auto& daily = o.AddComponent<DailyReward>();
    daily.coins = coins;
    daily.button = &card;
    OnClick(card, [&daily] { daily._Claim(); });
    MarkAutopilotStep(card, RouteKey::kDailyReward);

    Image& ring = Panel(o, UiPlace::Fill({-6, -6}, {-6, -6}), "Ready");
    ring.sprite = Sprite::Rounded(UiTheme::kButtonRadius + 6.0f, 4.0f, UiTheme::kAccent);
    ring.sprite.gradientTop = ring.sprite.gradientBottom = Color{1.0f, 1.0f, 1.0f, 0.0f};
    ring.raycastTarget = false;
    ring.gameObject().AddComponent<Pulse>();
    daily.readyMark = &ring.gameObject();

    IconImage(o, UiPlace::At({0, 0.5f}, {68, 68}, {24, 0}), Icon::Gift, UiTheme::kAccent);
    Label(o, {{0, 1}, {1, 1}, {0, 1}, {110, -10}, {-130, 34}}, "DAILY REWARD", FontFace::BodyBold,
          22.0f, UiTheme::kTextDim, TextAnchor::MiddleLeft);
    daily.detailText = &Label(o, {{0, 0}, {1, 0}, {0, 0}, {110, 12}, {-130, 58}}, "",
                              FontFace::Display, 46.0f, UiTheme::kText, TextAnchor::MiddleLeft);
    daily.detailText->settings.bestFit = true;
    daily.detailText->settings.minSize = 26.0f;
    return daily;
}

}  // namespace game::menu_ui
