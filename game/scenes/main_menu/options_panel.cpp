// The options panel: a segmented control for its two tabs; the graphics tab
// holds the three quality cards, the account tab the volume sliders and the
// player's other settings.
#include <array>

#include "content/icon/icons.hpp"
#include "game/autopilot/autopilot_step.hpp"
#include "game/base/ui_theme.hpp"
#include "game/frontend/account_summary.hpp"
#include "game/frontend/graphics_controller.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/frontend/option.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"
#include "game/util/active_while_shown.hpp"
#include "game/util/fit_grid.hpp"
#include "game/util/orientation_layout.hpp"

namespace game::menu_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

namespace {

// With 40 units of inset on each side, 1160 units of width remain for content. Three 340-wide
// quality cards and two 32-unit gaps take 1084, so a landscape row fits unscaled.
constexpr Vec2 kCardSize{1240, 800};
constexpr Vec2 kPortraitCardSize{1000, 1400};
// Nearly opaque: the showroom behind must not show through the settings.
constexpr Color kCardColor{0.05f, 0.07f, 0.12f, 0.95f};

constexpr Vec2 kQualityCard{340, 400};
constexpr float kDisplayRow = 88.0f;

// Builds one card whose press goes to its own GraphicsController. The level does two jobs here,
// picking the controller's setting and the number of lit bars, and must be 0, 1 or 2.
GameObject& QualityCard(GameObject& content, int level, const char* name, const char* line) {
    GameObject& o =
        Element(std::string(name) + " Quality", content, UiPlace::At({0.5f, 0.5f}, kQualityCard));
    auto& face = o.AddComponent<Image>();
    face.sprite = Sprite::Rounded(28.0f, 2.0f, Color{1, 1, 1, 0.18f});
    face.color = UiTheme::kGlass;
    auto& button = o.AddComponent<Button>();
    button.targetGraphic = &face;
    auto& controller = o.AddComponent<GraphicsController>();
    // The cast is unchecked, so the numbers passed by GraphicsTab must follow the order of the
    // enum's values.
    controller._graphicsLevel = static_cast<GraphicsController::graphicsLevel>(level);
    OnClick(button, [&controller] { controller.OnClick(); });
    MarkAutopilotStep(button, RouteKey::kQuality);
    // Three bars rising with the level, the active card's ring, the caption.
    for (int i = 0; i < 3; ++i) {
        auto& bar =
            Element(
                "Level Bar", o,
                {{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {(i - 1) * 46.0f, -170}, {32, 40.0f + 30.0f * i}})
                .AddComponent<Image>();
        bar.sprite = Sprite::Rounded(8.0f);
        // Level 0 lights one bar; level 1 lights the first two and leaves the third in the track
        // colour.
        bar.color = i <= level ? UiTheme::kAccent : UiTheme::kTrack;
        // The bars take no presses, so a tap on them reaches the card's face and its button.
        bar.raycastTarget = false;
    }
    Label(o, UiPlace::At({0.5f, 0}, {300, 80}, {0, 120}), name, FontFace::Display, 72.0f);
    Text& text = Label(o, UiPlace::At({0.5f, 0}, {300, 70}, {0, 46}), line, FontFace::BodyBold,
                       22.0f, UiTheme::kTextDim);
    text.settings.wrap = true;
    return o;
}

// The ring shown on the active card; one per card and level, as the marks go.
GameObject& Ring(GameObject& card) {
    // The negative insets push the ring 8 units outside the card on each side. GraphicsTab passes
    // in a mark stretched over the card, not the card itself.
    auto& ring = Element("Active", card, UiPlace::Fill({-8, -8}, {-8, -8})).AddComponent<Image>();
    ring.sprite = Sprite::Rounded(34.0f, 6.0f, UiTheme::kAccent);
    ring.color = Color{1.0f, 0.64f, 0.12f, 0.14f};
    ring.raycastTarget = false;
    auto& check =
        Element("Check", card, UiPlace::At({1, 1}, {64, 64}, {-18, -18})).AddComponent<Image>();
    check.sprite = Sprite::MakeIcon(Icon::Check);
    check.color = UiTheme::kAccent;
    check.raycastTarget = false;
    // Moving the check under the ring makes the returned object carry both, so they are shown and
    // hidden together.
    check.transform().SetParent(&ring.transform());
    return ring.gameObject();
}

// The quality cards, and under them a row of how the interface reads and sits.
void GraphicsTab(GameObject& tab) {
    GameObject& content = Element("Quality Cards", tab, UiPlace::Fill({0, kDisplayRow + 24}, {}));
    // Three across in landscape, one above the other in portrait.
    auto& grid = content.AddComponent<FitGrid>();
    grid.cellSize = kQualityCard;
    grid.gap = {32, 32};
    grid.columnChoices = {3, 1};
    constexpr std::array<const char*, 3> kNames{"LOW", "MEDIUM", "HIGH"};
    constexpr std::array<const char*, 3> kLines{"Smooth on any phone", "Sharper, more effects",
                                                "Full resolution, every effect"};
    std::array<GameObject*, 3> cards{};
    for (int level = 0; level < 3; ++level)
        cards[static_cast<size_t>(level)] =
            &QualityCard(content, level, kNames[level], kLines[level]);
    // Each card's controller shows the mark of the active level on its own
    // card; marks of the other levels stay hidden, so the ring is on one card.
    for (int level = 0; level < 3; ++level) {
        auto* c = cards[static_cast<size_t>(level)]->GetComponent<GraphicsController>();
        std::array<GameObject*, 3> marks{};
        for (int m = 0; m < 3; ++m) {
            GameObject& mark = CreateObject("Mark", cards[static_cast<size_t>(level)]);
            mark.AddComponent<RectTransform>().Stretch();
            if (m == level) Ring(mark);
            marks[static_cast<size_t>(m)] = &mark;
        }
        c->low = marks[0];
        c->med = marks[1];
        c->high = marks[2];
    }
    GameObject& display =
        Element("Display", tab, {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, kDisplayRow}});
    TextSizeButton(display);
    LeftHandedToggle(display);
}

// `y` is the row's top, negative going down from the column's top. The slider starts 62 lower and
// is 64 high, so a row ends at y - 126: MUSIC runs from -70 to -196, and EFFECTS starts at -220.
Slider& VolumeRow(GameObject& column, float y, const char* name) {
    IconImage(column, UiPlace::At({0, 1}, {48, 48}, {0, y}), Icon::Volume, UiTheme::kAccent);
    Label(column, UiPlace::At({0, 1}, {400, 52}, {64, y + 2}), name, FontFace::Display, 48.0f,
          UiTheme::kText, TextAnchor::MiddleLeft);
    return MakeSlider(column, {{0, 1}, {1, 1}, {0, 1}, {0, y - 62}, {-20, 64}}, 1.0f);
}

// Takes the band from 10 to 50 units below the column's top; the rows that follow must start
// lower.
Text& Heading(GameObject& column, const char* text) {
    return Label(column, {{0, 1}, {1, 1}, {0, 1}, {0, -10}, {0, 40}}, text, FontFace::BodyBold,
                 24.0f, UiTheme::kTextDim, TextAnchor::MiddleLeft);
}

// One line of the account summary: a caption and its figure; returns the figure.
Text& SummaryRow(GameObject& column, int row, Icon icon, const char* caption) {
    const float y = -70.0f - 84.0f * static_cast<float>(row);
    Image& strip = Panel(column, {{0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {0, 72}}, caption);
    strip.color = row % 2 == 0 ? UiTheme::kGlass : Color{1, 1, 1, 0.05f};
    strip.sprite = Sprite::Rounded(18.0f);
    strip.raycastTarget = false;
    GameObject& o = strip.gameObject();
    IconImage(o, UiPlace::At({0, 0.5f}, {40, 40}, {20, 0}), icon, UiTheme::kAccent);
    Label(o, {{0, 0}, {0.6f, 1}, {0, 0.5f}, {76, 0}, {-76, 0}}, caption, FontFace::BodyBold, 26.0f,
          UiTheme::kText, TextAnchor::MiddleLeft);
    // A gap after the caption's part, which a larger caption fills.
    return Label(o, {{0.6f, 0}, {1, 1}, {1, 0.5f}, {-24, 0}, {-40, 0}}, "0", FontFace::Display,
                 44.0f, UiTheme::kText, TextAnchor::MiddleRight);
}

// Sound and the controls on the left and the player's account on the right,
// or one above the other in portrait, half and half. The account column leaves room under
// its rows for the player's other settings.
void AccountTab(MainMenuManager& mm, Canvas& canvas, GameObject& content) {
    GameObject& sound = Element("Sound", content, UiPlace::Fill());
    PlaceByOrientation(sound, {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {-40, 0}},
                       {{0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    Heading(sound, "SOUND");
    mm.musicSlider = &VolumeRow(sound, -70, "MUSIC");
    mm.musicSlider->onValueChanged.AddPersistentListener([&mm](float v) { mm.MusicVolume(v); });
    mm.sfxSlider = &VolumeRow(sound, -220, "EFFECTS");
    mm.sfxSlider->onValueChanged.AddPersistentListener([&mm](float v) { mm.SFXVolume(v); });
    GameObject& controls =
        Element("Controls", sound, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -370}, {0, 230}});
    Heading(controls, "CONTROLS");
    SteeringRows(controls);

    GameObject& account = Element("Account", content, UiPlace::Fill());
    PlaceByOrientation(account, {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {20, 0}, {-40, 0}},
                       {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    Heading(account, "ACCOUNT");
    // The panel is shown by its canvas, which leaves the tab's objects active:
    // the rows follow the canvas so that each showing reads the profile again.
    GameObject& rows = Element("Summary", account, UiPlace::Fill());
    auto& follow = canvas.gameObject().AddComponent<ActiveWhileShown>();
    follow.canvas = &canvas;
    follow.content = &rows;
    auto& summary = rows.AddComponent<AccountSummary>();
    summary.coinsText = &SummaryRow(rows, 0, Icon::Coin, "COINS");
    summary.distanceText = &SummaryRow(rows, 1, Icon::Play, "TOTAL DISTANCE");
    summary.carsText = &SummaryRow(rows, 2, Icon::Car, "CARS OWNED");
    summary.challengesText = &SummaryRow(rows, 3, Icon::Star, "CHALLENGES");
    // Rows of toggles go here, under the summary.
    GameObject& toggles =
        Element("Toggles", account, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -200}, {0, -400}});
    ReducedMotionToggle(toggles);
    FrameRateToggle(toggles);
    VibrationToggle(toggles);
}

}  // namespace

Canvas& BuildOptionsPanel(MenuBuild& menu) {
    MainMenuManager& mm = menu.manager;
    Canvas& canvas = PanelCanvas("Options", kPanelOrder);
    GameObject& root = canvas.gameObject();
    Veil(root, 0.6f);
    MarkAutopilotStep(BackButton(root, [&mm] { mm._CloseOptions(); }), RouteKey::kCloseOptions);
    PanelTitle(root, "OPTIONS");

    CoinBalance(root);
    Image& card = Panel(root, UiPlace::At({0.5f, 0.5f}, kCardSize, {0, -50}), "Options Card");
    card.sprite.cornerRadius = 36.0f;
    card.color = kCardColor;
    GameObject& o = card.gameObject();
    PlaceByOrientation(o, UiPlace::At({0.5f, 0.5f}, kCardSize, {0, -50}),
                       UiPlace::At({0.5f, 0.5f}, kPortraitCardSize, {0, -40}));
    auto& option = root.AddComponent<Option>();

    Image& bar = Panel(o, UiPlace::At({0.5f, 1}, {720, 96}, {0, -36}), "Tabs");
    bar.color = Color{0.0f, 0.0f, 0.0f, 0.35f};
    bar.sprite = Sprite::Rounded(36.0f);
    const Segment graphics = SegmentButton(bar.gameObject(), 0.0f, 0.5f, "GRAPHICS", 46.0f,
                                           [&option] { option._Graphics(); });
    const Segment account = SegmentButton(bar.gameObject(), 0.5f, 1.0f, "ACCOUNT", 46.0f,
                                          [&option] { option._Account(); });
    MarkAutopilotStep(*graphics.button, RouteKey::kGraphicsTab);
    MarkAutopilotStep(*account.button, RouteKey::kAccountTab);
    option.graphicsSelected = graphics.highlight;
    option.graphicsText = graphics.caption;
    option.accountSelected = account.highlight;
    option.accountText = account.caption;

    GameObject& graphicsContent =
        Element("Graphics Content", o, UiPlace::Fill({40, 40}, {40, 150}));
    GraphicsTab(graphicsContent);
    GameObject& accountContent = Element("Account Content", o, UiPlace::Fill({40, 40}, {40, 150}));
    AccountTab(mm, canvas, accountContent);
    option.graphicsContent = &graphicsContent;
    option.accountContent = &accountContent;
    return canvas;
}

}  // namespace game::menu_ui
