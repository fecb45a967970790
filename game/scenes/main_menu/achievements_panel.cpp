// The achievements screen: a card per lifetime goal, four across in landscape
// and two in portrait, each its trophy, name, what it asks, a progress bar and
// the figure, lit with a tick once earned; the count earned at the top right.
#include "content/icon/icons.hpp"
#include "game/autopilot/autopilot_step.hpp"
#include "game/base/ui_theme.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/modes/achievement_list.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"
#include "game/util/fit_grid.hpp"

namespace game::menu_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

namespace {

constexpr Vec2 kCardSize{440, 136};
constexpr Vec2 kCardGap{18, 16};
constexpr float kIconRoom = 100.0f;  // the card's left, where the trophy stands
constexpr float kFigureRoom = 150.0f;
constexpr Color kWaitingIcon{1.0f, 1.0f, 1.0f, 0.28f};

AchievementList::Card AchievementCard(GameObject& grid, const Achievement& a) {
    Image& face =
        Panel(grid, UiPlace::At({0.5f, 0.5f}, kCardSize), "Achievement " + std::to_string(a.id));
    face.sprite = Sprite::Rounded(UiTheme::kPanelRadius * 0.75f, 3.0f, UiTheme::kPanelEdge);
    face.raycastTarget = false;
    GameObject& o = face.gameObject();
    AchievementList::Card card;
    card.face = &face;
    card.icon = &IconImage(o, UiPlace::At({0, 0.5f}, {64, 64}, {20, 0}), Icon::Trophy);
    Text& title = Label(o, {{0, 1}, {1, 1}, {0, 1}, {kIconRoom, -12}, {-kIconRoom - 56, 42}},
                        a.title, FontFace::Display, 38.0f, UiTheme::kText, TextAnchor::MiddleLeft);
    title.settings.bestFit = true;
    title.settings.minSize = 24.0f;
    Text& text = Label(o, {{0, 1}, {1, 1}, {0, 1}, {kIconRoom, -56}, {-kIconRoom - 20, 30}}, a.text,
                       FontFace::BodyBold, 21.0f, UiTheme::kTextDim, TextAnchor::MiddleLeft);
    text.settings.bestFit = true;
    text.settings.minSize = 15.0f;
    card.fill =
        &Bar(o, {{0, 0}, {1, 0}, {0, 0}, {kIconRoom, 26}, {-kIconRoom - kFigureRoom, 12}}, 0.0f);
    Text& figure = Label(o, {{1, 0}, {1, 0}, {1, 0}, {-18, 12}, {kFigureRoom - 26, 40}}, "",
                         FontFace::Display, 30.0f, UiTheme::kAccent, TextAnchor::MiddleRight);
    figure.settings.bestFit = true;
    figure.settings.minSize = 18.0f;
    card.progress = &figure;
    Image& tick =
        IconImage(o, UiPlace::At({1, 1}, {34, 34}, {-16, -16}), Icon::Check, UiTheme::kAccent);
    tick.raycastTarget = false;
    card.earnedMark = &tick.gameObject();
    return card;
}

// The count earned, in a pill where the other panels show the coins.
Text& EarnedCount(GameObject& canvas) {
    Image& pill = Panel(canvas, UiPlace::At({1, 1}, {300, 84}, {-40, -46}), "Earned");
    pill.sprite = Sprite::Rounded(42.0f, 2.0f, UiTheme::kPanelEdge);
    pill.raycastTarget = false;
    GameObject& o = pill.gameObject();
    IconImage(o, UiPlace::At({0, 0.5f}, {56, 56}, {18, 0}), Icon::Trophy, UiTheme::kAccent);
    Text& value = Label(o, UiPlace::Fill({84, 0}, {26, 0}), "", FontFace::Display, 56.0f,
                        UiTheme::kText, TextAnchor::MiddleRight);
    return value;
}

}  // namespace

Canvas& BuildAchievementsPanel(MenuBuild& menu) {
    MainMenuManager& mm = menu.manager;
    Canvas& canvas = PanelCanvas("Achievements", kPanelOrder);
    // Read again at each opening.
    GameObject& content = ShownContent(canvas);
    Veil(content, 0.8f);  // the cards read clear of the showroom car
    MarkAutopilotStep(BackButton(content, [&mm] { mm._CloseAchievements(); }),
                      RouteKey::kCloseAchievements);
    PanelTitle(content, "ACHIEVEMENTS");

    GameObject& grid = Element("Achievement Cards", content, UiPlace::Fill({40, 36}, {40, 170}));
    auto& fit = grid.AddComponent<FitGrid>();
    fit.cellSize = kCardSize;
    fit.gap = kCardGap;
    fit.columnChoices = {4, 2};
    auto& list = content.AddComponent<AchievementList>();
    list.achievements = menu.settings.achievements;
    for (const Achievement& a : list.achievements) list.cards.push_back(AchievementCard(grid, a));
    list.summary = &EarnedCount(content);
    list.earnedEdge = UiTheme::kAccent;
    list.waitingEdge = UiTheme::kPanelEdge;
    list.earnedIcon = UiTheme::kAccent;
    list.waitingIcon = kWaitingIcon;
    content.SetActive(false);
    return canvas;
}

}  // namespace game::menu_ui
