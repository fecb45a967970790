// Mode selection: three mode cards with their lock marks, the daily road's
// card, the player's totals, and the traffic-direction choice that endless and
// no-damage mode lead to.
#include <array>

#include "content/icon/icons.hpp"
#include "game/autopilot/autopilot_step.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/ui_theme.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/modes/mode_selection.hpp"
#include "game/modes/record_label.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"
#include "game/util/fit_grid.hpp"
#include "game/util/panel_intro.hpp"

namespace game::menu_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

namespace {

// What sets one mode card apart from the others. The mode number is both the argument to
// _SelectMode and the card's index in lockImages, so it has to lie between 0 and GameMode::kCount
// - 1.
struct ModeCard {
    int mode;
    const char* name;
    Icon icon;
    const char* line;
    RouteKey route;
};

// The array is sized by GameMode::kCount, so a new mode needs its row here: a missing row would be
// zero-filled, and ModeButton would build a std::string from a null name. The daily road has its
// own builder and no row.
constexpr std::array<ModeCard, GameMode::kCount> kModeCards{{
    {GameMode::kEndless, "ENDLESS", Icon::Car, "Drive as far as you can. Three hits end the run.",
     RouteKey::kEndless},
    {GameMode::kChallenge, "CHALLENGE", Icon::Star, "Fifteen levels, each with its own goal.",
     RouteKey::kChallenge},
    {GameMode::kNoDamage, "NO DAMAGE", Icon::NitroFlame, "Hit all you like: nothing ends the run.",
     RouteKey::kNoDamage},
}};

// Four mode cards in one row take 4 * 520 + 3 * 60 = 2260 units across; in two columns they take
// 1100 by 1260.
constexpr Vec2 kModeCardSize{520, 600};
constexpr Vec2 kTrafficCardSize{600, 600};
constexpr Vec2 kCardGap{60, 60};
constexpr Color kCardFill{0.07f, 0.09f, 0.15f, 0.98f};

// Cards side by side in landscape, one above the other in portrait, below the
// panel's header and totals.
GameObject& CardRow(GameObject& parent, Vec2 cardSize, std::vector<int> columnChoices) {
    // The top inset of 260 clears the total pills, which start 160 below the top and are 84 high,
    // so they end at 244.
    GameObject& row = Element("Cards", parent, UiPlace::Fill({40, 40}, {40, 260}));
    auto& grid = row.AddComponent<FitGrid>();
    // This must match the size given to Card for the same row, since the texts and icons on a card
    // are placed in fixed units.
    grid.cellSize = cardSize;
    grid.gap = kCardGap;
    grid.columnChoices = std::move(columnChoices);
    return row;
}

Button& Card(GameObject& parent, const std::string& name, Vec2 size) {
    GameObject& o = Element(name, parent, UiPlace::At({0.5f, 0.5f}, size));
    auto& image = o.AddComponent<Image>();
    image.sprite = Sprite::Rounded(36.0f, 3.0f, Color{1.0f, 1.0f, 1.0f, 0.16f});
    image.color = kCardFill;
    auto& button = o.AddComponent<Button>();
    // The card's own image is the button's target, so the whole card takes the tap and the bar
    // drawn near its foot is just a picture.
    button.targetGraphic = &image;
    button.pressedScale = 0.97f;
    return button;
}

// Adds a wrapped line of text whose top lies at y, measured from the card's top edge, so y is
// negative. Its width of 440 leaves 40 units on either side of a mode card and 80 on a traffic
// card.
Text& CardLine(GameObject& card, const std::string& text, float y, Color color) {
    Text& line = Label(card, UiPlace::At({0.5f, 1}, {440, 96}, {0, y}), text, FontFace::BodyBold,
                       30.0f, color);
    line.settings.wrap = true;
    return line;
}

// Dims the card, with a lock badge and how to open the mode. Pointers pass
// through it, so a locked card still answers with the null sound.
GameObject& LockImage(GameObject& card) {
    auto& dim = Element("Lock", card, UiPlace::Fill()).AddComponent<Image>();
    dim.sprite = Sprite::Rounded(36.0f);
    dim.color = {0.01f, 0.02f, 0.05f, 0.62f};
    dim.raycastTarget = false;
    GameObject& lock = dim.gameObject();
    // The badge takes the place of the card's icon, and the strip below that of the SELECT bar in
    // ModeButton. Move them together, or the lock no longer covers what it stands in for.
    auto& badge =
        Element("Badge", lock, UiPlace::At({0.5f, 1}, {150, 150}, {0, -65})).AddComponent<Image>();
    badge.sprite = Sprite::MakeCircle(4.0f, UiTheme::kAccent);
    badge.color = {0.05f, 0.07f, 0.12f, 1.0f};
    badge.raycastTarget = false;
    IconImage(badge.gameObject(), UiPlace::Fill({36, 36}, {36, 36}), Icon::Lock, UiTheme::kAccent)
        .raycastTarget = false;
    Image& strip = Panel(lock, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-60, 76}}, "Strip");
    strip.sprite = Sprite::Rounded(38.0f);
    strip.raycastTarget = false;
    Label(strip.gameObject(), UiPlace::Fill(), "PLAY A RUN TO UNLOCK", FontFace::Display, 40.0f,
          UiTheme::kAccent);
    return lock;
}

// Which record a card shows. A kMode record names its mode and leaves the direction at 0; a
// kChosenMode record names its direction and leaves the mode at 0.
struct RecordChoice {
    RecordLabel::Of of;
    int mode = 0;
    int direction = 0;
};

// The card's record, in the accent along its top edge; empty until there is one.
void RecordOnCard(GameObject& card, RecordChoice choice) {
    Text& text = Label(card, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {-60, 50}}, "", FontFace::Display,
                       44.0f, UiTheme::kAccent);
    // The text starts empty and is handed to RecordLabel together with the choice, so the builder
    // itself reads no record.
    auto& label = text.gameObject().AddComponent<RecordLabel>();
    label.of = choice.of;
    label.mode = choice.mode;
    label.direction = choice.direction;
    label.text = &text;
}

Button& ModeButton(GameObject& parent, const ModeCard& mode, ModeSelection& selection) {
    Button& card = Card(parent, std::string(mode.name) + " Card", kModeCardSize);
    GameObject& o = card.gameObject();
    IconImage(o, UiPlace::At({0.5f, 1}, {150, 150}, {0, -65}), mode.icon, UiTheme::kAccent);
    Label(o, UiPlace::At({0.5f, 1}, {480, 100}, {0, -265}), mode.name, FontFace::Display, 92.0f);
    CardLine(o, mode.line, -370, UiTheme::kTextDim);
    Image& go = Panel(o, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-60, 76}}, "Select");
    go.sprite = Sprite::Gradient(UiTheme::kAccent, UiTheme::kAccentDeep, 38.0f);
    go.color = Color{1.0f};
    go.raycastTarget = false;
    Label(go.gameObject(), UiPlace::Fill(), "SELECT", FontFace::Display, 48.0f, UiTheme::kInk);
    // Challenge is played as levels with their own goals, so its card carries no record line.
    if (mode.mode != GameMode::kChallenge) {
        RecordOnCard(o, {.of = RecordLabel::Of::kMode, .mode = mode.mode});
    }
    // Made after the rest of the card, because the dimming has to lie over the icon, the texts and
    // the SELECT bar. The slot must already exist: BuildModeSelectionPanel resizes lockImages
    // before it makes the cards.
    selection.lockImages[static_cast<size_t>(mode.mode)] = &LockImage(o);
    const int index = mode.mode;
    MarkAutopilotStep(card, mode.route);
    // The handler holds the selection by reference and the mode number by value. The selection
    // lives on the panel's content, as the card does.
    return OnClick(card, [&selection, index] { selection._SelectMode(index); });
}

// Today's road for every player, with the day's best and the six days before.
Button& DailyRoadButton(GameObject& parent, ModeSelection& selection) {
    // Unlike the mode cards, this one gets no lock image, no record label and no autopilot mark.
    Button& card = Card(parent, "DAILY ROAD Card", kModeCardSize);
    GameObject& o = card.gameObject();
    IconImage(o, UiPlace::At({0.5f, 1}, {110, 110}, {0, -45}), Icon::Star, UiTheme::kAccent);
    Label(o, UiPlace::At({0.5f, 1}, {480, 90}, {0, -160}), "DAILY ROAD", FontFace::Display, 80.0f);
    // Between the title and the button.
    Text& days = Label(o, UiPlace::At({0.5f, 1}, {440, 220}, {0, -256}), "", FontFace::BodyBold,
                       27.0f, UiTheme::kTextDim);
    days.settings.wrap = true;
    // Seven lines, fitted to their place.
    days.settings.bestFit = true;
    // The text's place runs from 256 to 476 below the top, and the button starts at 600 - 116 =
    // 484. Seven lines in 220 units have about 31 each, so wrapped lines or larger text need the
    // smaller sizes.
    days.settings.minSize = 18.0f;
    // The text stays empty here; the selection gets the pointer through which it is filled.
    selection.dailyDaysText = &days;
    Image& go = Panel(o, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-60, 76}}, "Select");
    go.sprite = Sprite::Gradient(UiTheme::kAccent, UiTheme::kAccentDeep, 38.0f);
    go.color = Color{1.0f};
    go.raycastTarget = false;
    Label(go.gameObject(), UiPlace::Fill(), "PLAY TODAY", FontFace::Display, 48.0f, UiTheme::kInk);
    return OnClick(card, [&selection] { selection._SelectMode(GameMode::kDailyRoad); });
}

// A stretch of road seen from above: two lanes with their traffic's arrows.
void Road(GameObject& card, Icon upperLane, Icon lowerLane) {
    Image& road = Panel(card, UiPlace::At({0.5f, 1}, {440, 200}, {0, -60}), "Road");
    road.sprite = Sprite::Rounded(18.0f);
    road.color = {0.16f, 0.17f, 0.20f, 1.0f};
    road.raycastTarget = false;
    GameObject& o = road.gameObject();
    // Five dashes of 56 with gaps of 28 fill the road evenly: the first starts at 24, the last at
    // 24 + 4 * 84 = 360 and ends at 416, leaving 24 of the 440 units at the right as well.
    for (int dash = 0; dash < 5; ++dash) {
        auto& mark = Element("Dash", o, UiPlace::At({0, 0.5f}, {56, 8}, {24.0f + dash * 84.0f, 0}))
                         .AddComponent<Image>();
        mark.color = {1.0f, 1.0f, 1.0f, 0.7f};
        mark.raycastTarget = false;
    }
    // Two arrows per lane. The lanes' centres lie 48 above and below the dashes, so a 72-unit
    // arrow spans 12 to 84 and stays clear of both the dashes and the road's edge at 100.
    for (const auto& [icon, y] : {std::pair{upperLane, 48.0f}, std::pair{lowerLane, -48.0f}}) {
        for (const float x : {-120.0f, 120.0f}) {
            IconImage(o, UiPlace::At({0.5f, 0.5f}, {72, 72}, {x, y}), icon, UiTheme::kAccent)
                .raycastTarget = false;
        }
    }
}

// The traffic-direction choice, over the mode cards, with its own way back.
GameObject& TrafficDirectionPanel(GameObject& content, ModeSelection& selection) {
    GameObject& panel = Element("Mode Type", content, UiPlace::Fill());
    panel.AddComponent<PanelIntro>();
    // Almost opaque, unlike the panel's own veil of 0.55, because the mode cards stay in place
    // underneath.
    Veil(panel, 0.96f);
    BackButton(panel, [&selection] { selection._CloseModeType(); });
    PanelTitle(panel, "CHOOSE TRAFFIC");
    struct Direction {
        int value;
        const char* name;
        const char* line;
        Icon upperLane;
        RouteKey route;
    };
    const Direction directions[] = {
        {TrafficDirection::kOneWay, "ONE-WAY", "Every car drives your way.", Icon::ArrowRight,
         RouteKey::kOneWay},
        {TrafficDirection::kTwoWay, "TWO-WAY",
         "Oncoming cars in the left lanes, three times as fast.", Icon::ArrowLeft,
         RouteKey::kTwoWay},
    };
    GameObject& row = CardRow(panel, kTrafficCardSize, {2, 1});
    for (const Direction& d : directions) {
        Button& card = Card(row, std::string(d.name) + " Card", kTrafficCardSize);
        GameObject& o = card.gameObject();
        // The lower lane is the player's direction and points right on both cards; the upper lane
        // alone tells one-way from two-way.
        Road(o, d.upperLane, Icon::ArrowRight);
        Label(o, UiPlace::At({0.5f, 1}, {520, 100}, {0, -300}), d.name, FontFace::Display, 92.0f);
        CardLine(o, d.line, -400, UiTheme::kTextDim);
        // The mode is left open because it was picked one step earlier, and more than one mode
        // leads to this choice.
        RecordOnCard(o, {.of = RecordLabel::Of::kChosenMode, .direction = d.value});
        // Copied out because the directions array is local to this function and is gone by the
        // time the card is tapped.
        const int value = d.value;
        OnClick(card, [&selection, value] { selection._ModeType(value); });
        MarkAutopilotStep(card, d.route);
    }
    // Built hidden, so the panel opens on the mode cards; the selection reaches this choice
    // through its ModeType pointer.
    panel.SetActive(false);
    return panel;
}

// "CARS 6/10" and the like, in a pill under the panel's title.
Text& TotalPill(GameObject& parent, float x, Icon icon, const char* caption) {
    Image& pill = Panel(parent, UiPlace::At({0, 1}, {400, 84}, {x, -160}), caption);
    pill.sprite = Sprite::Rounded(42.0f, 2.0f, UiTheme::kPanelEdge);
    pill.raycastTarget = false;
    GameObject& o = pill.gameObject();
    IconImage(o, UiPlace::At({0, 0.5f}, {48, 48}, {20, 0}), icon, UiTheme::kAccent);
    Label(o, {{0, 0}, {0, 1}, {0, 0.5f}, {80, 0}, {120, 0}}, caption, FontFace::BodyBold, 24.0f,
          UiTheme::kTextDim, TextAnchor::MiddleLeft);
    // Starts where the caption's place ends, so a grown caption and a long figure never meet.
    Text& value = Label(o, UiPlace::Fill({208, 0}, {28, 0}), "", FontFace::Display, 50.0f,
                        UiTheme::kText, TextAnchor::MiddleRight);
    // The icon ends at 68, the caption's place runs from 80 to 200, and the figure has 400 - 208 -
    // 28 = 164 units. A figure too long for that shrinks from 50 down to 26.
    value.settings.bestFit = true;
    value.settings.minSize = 26.0f;
    return value;
}

}  // namespace

Canvas& BuildModeSelectionPanel(MenuBuild& menu) {
    MainMenuManager& mm = menu.manager;
    Canvas& canvas = PanelCanvas("Mode Selection", kPanelOrder);
    // Its totals and locks are read again each time it opens.
    GameObject& content = ShownContent(canvas);
    auto& selection = content.AddComponent<ModeSelection>();
    // The selection reaches the manager through these two callbacks: one opens the level list, the
    // other starts loading the run.
    selection.showLevelSelection = [&mm] { mm._LevelSelection(); };
    selection.startRun = [&mm] { mm._Loading(); };

    Veil(content, 0.55f);
    selection.backButton = &BackButton(content, [&mm] { mm._CloseModeSelection(); }).gameObject();
    PanelTitle(content, "SELECT MODE");
    CoinBalance(content);
    // The pills are 400 wide, so the first ends at 440 and the second, at 460, leaves a gap of 20.
    selection.totalDistanceText = &TotalPill(content, 40, Icon::Play, "DRIVEN");
    selection.totalCarsEquippedText = &TotalPill(content, 460, Icon::Car, "CARS");
    // Must come before the cards are made: ModeButton writes to its slot by index and does not
    // grow the vector.
    selection.lockImages.resize(GameMode::kCount);
    // There are four cards, the three modes and the daily road, so four, two or one columns fill
    // their rows evenly; three would leave one card alone.
    GameObject& cards = CardRow(content, kModeCardSize, {4, 2, 1});
    for (const ModeCard& mode : kModeCards) ModeButton(cards, mode, selection);
    DailyRoadButton(cards, selection);
    // Added after the cards so that it lies over them when shown.
    selection.ModeType = &TrafficDirectionPanel(content, selection);
    // The content starts inactive, like its hidden canvas; the follower added by ShownContent
    // switches it on when the panel shows.
    content.SetActive(false);
    return canvas;
}

}  // namespace game::menu_ui
