// The game-over card: the reward table, the lifetime figures and the way on.
#include <array>

#include "content/icon/icons.hpp"
#include "game/autopilot/autopilot_step.hpp"
#include "game/base/ui_theme.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/replay_player.hpp"
#include "game/scenes/mission_list_card.hpp"
#include "game/scenes/run/run_interface.hpp"
#include "game/scenes/run/run_parts.hpp"
#include "game/util/pulse.hpp"

namespace game::run_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

namespace {

// The difference between the widths leaves a margin of 48 on either side: (940 - 844) / 2.
constexpr float kCardWidth = 940.0f;
constexpr float kInnerWidth = 844.0f;

// One line of the reward table: what the run did and what it pays.
struct RewardRow {
    Icon icon;
    const char* name;
    // Pointers to members: each row names the GameManager fields that will receive its two labels,
    // so one loop can fill them all.
    engine::Text* GameManager::*statistic;
    engine::Text* GameManager::*reward;
};
// A fifth row needs more than a new entry: the total's offset counts four rows and the sections
// below it sit at fixed heights, so all of them would have to move down.
constexpr std::array<RewardRow, 4> kRewardRows{{
    {Icon::Play, "DISTANCE (KM)", &GameManager::go_DistanceText,
     &GameManager::go_DistanceRewardText},
    {Icon::Star, "CLOSE CALLS", &GameManager::go_CloseCallText,
     &GameManager::go_CloseCallRewardText},
    {Icon::NitroFlame, "OVERSPEED (SEC)", &GameManager::go_OverSpeedText,
     &GameManager::go_OverSpeedRewardText},
    {Icon::Coin, "COINS COLLECTED", &GameManager::go_CollectedCoinsText,
     &GameManager::go_CollectedCoinsRewardText},
}};

// Lays out the headings, a strip for each entry of kRewardRows and the total, storing every
// figure's label in the GameManager. The figures start at "0".
void RewardTable(GameManager& gm, GameObject& card) {
    const float top = -146;
    // Headings right-aligned over their columns: the figures, then the coins.
    auto heading = [&](float right, const char* text) {
        Label(card, {{0.5f, 1}, {0.5f, 1}, {1, 1}, {right, top}, {200, 34}}, text,
              FontFace::BodyBold, 22.0f, UiTheme::kTextDim, TextAnchor::MiddleRight);
    };
    // Matches the figures' inset from the strip's right edge: 422 - 290 = 132 right of the card's
    // centre. "COINS" ends at 400, in line with the coin icons' right edge and not with the
    // numbers.
    heading(kInnerWidth / 2 - 290, "RUN");
    heading(kInnerWidth / 2 - 22, "COINS");
    for (size_t i = 0; i < kRewardRows.size(); ++i) {
        const RewardRow& r = kRewardRows[i];
        // Rows step by 62 and are 56 high, leaving 6 between them; they start at -186, -248, -310
        // and -372.
        const float y = top - 40 - 62 * static_cast<float>(i);
        Image& strip = Panel(card, UiPlace::At({0.5f, 1}, {kInnerWidth, 56}, {0, y}), r.name);
        strip.color = i % 2 == 0 ? UiTheme::kGlass : Color{1, 1, 1, 0.05f};
        strip.sprite = Sprite::Rounded(16.0f);
        strip.raycastTarget = false;
        GameObject& o = strip.gameObject();
        IconImage(o, UiPlace::At({0, 0.5f}, {36, 36}, {18, 0}), r.icon, UiTheme::kAccent);
        Label(o, UiPlace::At({0, 0.5f}, {360, 56}, {70, 0}), r.name, FontFace::BodyBold, 26.0f,
              UiTheme::kText, TextAnchor::MiddleLeft);
        // The plain dot binds tighter than `.*`, so this reads the member pointer from the row
        // first and then assigns that field of gm.
        gm.*r.statistic = &Label(o, UiPlace::At({1, 0.5f}, {220, 56}, {-290, 0}), "0",
                                 FontFace::Display, 44.0f, UiTheme::kText, TextAnchor::MiddleRight);
        // Ends 66 from the edge to make room for the coin, which covers 22 to 54 and leaves a gap
        // of 12.
        gm.*r.reward = &Label(o, UiPlace::At({1, 0.5f}, {160, 56}, {-66, 0}), "0",
                              FontFace::Display, 44.0f, UiTheme::kAccent, TextAnchor::MiddleRight);
        IconImage(o, UiPlace::At({1, 0.5f}, {32, 32}, {-22, 0}), Icon::Coin, UiTheme::kAccent);
    }

    // Takes the place of a fifth row at -146 - 40 - 248 = -434. Being 86 high it ends at -520, 26
    // above the lifetime strip.
    Image& total =
        Panel(card, UiPlace::At({0.5f, 1}, {kInnerWidth, 86}, {0, top - 40 - 62 * 4}), "Total");
    total.sprite = Sprite::Rounded(22.0f, 3.0f, UiTheme::kAccent);
    total.color = {0.12f, 0.09f, 0.05f, 0.9f};
    total.raycastTarget = false;
    GameObject& o = total.gameObject();
    Label(o, UiPlace::At({0, 0.5f}, {300, 86}, {26, 0}), "TOTAL", FontFace::Display, 56.0f,
          UiTheme::kText, TextAnchor::MiddleLeft);
    gm.go_TotalText = &Label(o, UiPlace::At({1, 0.5f}, {400, 86}, {-84, 0}), "0", FontFace::Display,
                             72.0f, UiTheme::kAccent, TextAnchor::MiddleRight);
    IconImage(o, UiPlace::At({1, 0.5f}, {52, 52}, {-22, 0}), Icon::Coin, UiTheme::kAccent);
}

// The player's lifetime progress, in three columns under the table.
void Lifetime(GameManager& gm, GameObject& card) {
    Image& strip = Panel(card, UiPlace::At({0.5f, 1}, {kInnerWidth, 92}, {0, -546}), "Lifetime");
    strip.color = Color{1, 1, 1, 0.05f};
    strip.sprite = Sprite::Rounded(18.0f);
    strip.raycastTarget = false;
    GameObject& o = strip.gameObject();
    auto column = [&](int i, const char* caption, const char* value) {
        // Centres the columns at about -281, 0 and 281. Captions are 270 wide, so neighbours stay
        // about 11 apart; a wider caption box would overlap.
        const float x = (static_cast<float>(i) - 1.0f) * kInnerWidth / 3.0f;
        Label(o, UiPlace::At({0.5f, 1}, {270, 28}, {x, -10}), caption, FontFace::BodyBold, 19.0f,
              UiTheme::kTextDim);
        return &Label(o, UiPlace::At({0.5f, 0}, {270, 50}, {x, 8}), value, FontFace::Display,
                      44.0f);
    };
    gm.go_totalCarsEquippedText = column(0, "CARS", "0/10");
    gm.go_totalDistanceText = column(1, "TOTAL DISTANCE", "0.00 KM");
    gm.go_totalChallengesText = column(2, "CHALLENGES", "0/15");
}

// Three slots: the menu, then play again or next level in the middle, then the
// doubled reward or the level skip; the GameManager shows the pair that fits.
void EndButtons(GameManager& gm, GameObject& card, RunInterface& out) {
    // The lifetime strip ends at -546 - 92 = -638, so the buttons follow 26 below it.
    const float y = -664;
    const Vec2 side{256, 106};
    // The handlers hold gm by reference, so it must outlive these buttons. The side slots reach
    // from 166 to 422 either side of the centre, flush with the table, and leave 14 to the middle
    // button's edge at 152.
    Button& menu = OnClick(TextButton(card, UiPlace::At({0.5f, 1}, side, {-294, y}), "MENU", false),
                           [&gm] { gm._MainMenu(); });
    Button& again = OnClick(TextButton(card, UiPlace::At({0.5f, 1}, {304, 106}, {0, y}),
                                       "PLAY AGAIN", true, Icon::Play),
                            [&gm] { gm._Restart(); });
    Button& next = OnClick(TextButton(card, UiPlace::At({0.5f, 1}, {304, 106}, {0, y}),
                                      "NEXT LEVEL", true, Icon::ArrowRight),
                           [&gm] { gm._Next(); });
    // This and the next button share the right-hand slot, so only one may be active at a time.
    // Neither gets a click handler here; both are passed out through RunInterface.
    Button& skip = TextButton(card, UiPlace::At({0.5f, 1}, side, {294, y}), "SKIP LEVEL", false);
    Button& doubled =
        TextButton(card, UiPlace::At({0.5f, 1}, side, {294, y}), "2X COINS", false, Icon::Gift);
    MarkAutopilotStep(menu, RouteKey::kMenu);
    MarkAutopilotStep(again, RouteKey::kAgain);
    // Shares its key with "PLAY AGAIN" because the two stand in for each other in the middle slot.
    MarkAutopilotStep(next, RouteKey::kAgain);
    MarkAutopilotStep(doubled, RouteKey::kDoubleCoins);
    gm.playAgainButton = &again.gameObject();
    gm.nextButton = &next.gameObject();
    gm.skipButton = &skip.gameObject();
    gm._2xButton = &doubled.gameObject();
    // An endless run ends with these as they are: play again, or double the coins.
    gm.nextButton->SetActive(false);
    gm.skipButton->SetActive(false);
    // The GameManager keeps the game objects, for showing and hiding, while RunInterface gets the
    // Button components themselves.
    out.skipButton = &skip;
    out.doubleRewardButton = &doubled;
}

// Adds the web links along the card's foot. They hang from the bottom edge, unlike the sections
// above, so a change in card height alters the gap to the end buttons, now 38.
void Links(GameManager& gm, GameObject& card) {
    struct Link {
        const char* text;
        void (WebLinks::*handler)() const;
    };
    constexpr std::array<Link, 3> kLinks{{
        {"MORE GAMES", &WebLinks::_MoreGames},
        {"PRIVACY POLICY", &WebLinks::_PrivacyPolicy},
        {"RATE US", &WebLinks::_RateUs},
    }};
    for (size_t i = 0; i < kLinks.size(); ++i) {
        // Centres at -282, 0 and 282 with a width of 262 leave 20 between the buttons and keep the
        // row within the table's width.
        const float x = (static_cast<float>(i) - 1.0f) * 282.0f;
        Button& b =
            TextButton(card, UiPlace::At({0.5f, 0}, {262, 58}, {x, 34}), kLinks[i].text, false);
        b.GetComponent<Image>()->color = Color{1, 1, 1, 0.06f};
        b.GetComponentInChildren<Text>()->settings.size = 26.0f;
        // The handler is copied into the closure because kLinks is a local array, gone by the time
        // of a click. gm is held by reference and its links are looked up on each click.
        OnClick(b, [&gm, handler = kLinks[i].handler] { (gm.links.*handler)(); });
    }
}

// A pill over the title's rule, breathing, when the run beat a record: inside
// the card, so it stays clear of a short landscape screen's top.
void NewRecordBadge(GameManager& gm, GameObject& card) {
    // Its foot above the column headings under it, which grow with larger text.
    Image& badge = Panel(card, UiPlace::At({0.5f, 1}, {196, 38}, {0, -112}), "New Record");
    // A radius of half the 38 height gives fully round ends.
    badge.sprite = Sprite::Rounded(19.0f, 2.0f, UiTheme::kText);
    badge.color = UiTheme::kAccent;
    badge.raycastTarget = false;
    Label(badge.gameObject(), UiPlace::Fill(), "NEW RECORD", FontFace::Display, 34.0f,
          UiTheme::kInk);
    badge.gameObject().AddComponent<Pulse>();
    // Hidden from the start; the GameManager keeps the object so that it can be shown for a
    // record.
    badge.gameObject().SetActive(false);
    gm.go_newRecord = &badge.gameObject();
}

}  // namespace

// Assembles the hidden panel and fills both the GameManager's pointers and `out`. The card's
// sections sit at fixed offsets, so making one taller means moving those beneath it. The mission
// list keeps the address of gm.missions, so gm must outlive the panel.
void BuildGameOverPanel(GameManager& gm, RunInterface& out) {
    Canvas& canvas = PanelCanvas("Game Over", kGameOverOrder);
    gm.gameover = &canvas;
    GameObject& root = canvas.gameObject();
    Veil(root, 0.72f);
    GameObject& card = Card(root, {kCardWidth, 900}, "Game Over Card");
    // The title is only a starting text; the label is kept so the reason can be replaced.
    gm.afterReasonText = &CardTitle(card, "WRECKED!", 88.0f);
    Name(OnClick(TextButton(card, UiPlace::At({1, 1}, {210, 72}, {-128, -44}), "REPLAY", false,
                            Icon::Play),
                 [] { WatchLastRun(); }),
         "Replay Button");
    RewardTable(gm, card);
    Lifetime(gm, card);
    EndButtons(gm, card, out);
    Links(gm, card);
    NewRecordBadge(gm, card);
    // Beside the card in landscape, under it in portrait.
    gm.go_missions = &panel_parts::MissionListCard(
        root, {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-60, 0}, {420, 270}},
        {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 150}, {kCardWidth, 270}}, gm.missions, false);
}

}  // namespace game::run_ui
