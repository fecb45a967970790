// The challenge objective: a card under the top bar with the level's number
// and description, and under it the counters the level shows (stars, the
// timer, close calls) side by side. In portrait it drops below the health
// and speed cards, which leave no room beside it there.
#include "game/modes/challenges.hpp"
#include "game/run/game_manager.hpp"
#include "game/scenes/run_interface_parts.hpp"

namespace game::run_ui {

using namespace engine;
using namespace engine::UiKit;

namespace {

constexpr float kObjectiveWidth = 680.0f;
// These two heights and the gap of 14 fix the whole block: 124 + 14 + 80 = 218. The gap is written
// out both in Counters and in BuildChallengePanel, so change it in both.
constexpr float kDescriptionHeight = 124.0f;
constexpr float kCounterHeight = 80.0f;

// A glass chip with an optional icon or caption before its value; starts hidden.
struct Chip {
    // Plain pointers to objects in the scene. Counters copies them into the Challenges fields, and
    // the Chip itself is gone when it returns.
    GameObject* root = nullptr;
    Text* value = nullptr;
};

// `lead` is where the content after the icon begins: 30 without an icon, 82 with one (24 + 46 for
// the icon and 12 of space). Both `caption` and `icon` may be left out, as null and nullopt.
Chip CounterChip(GameObject& row, const std::string& name, float width, const char* caption,
                 std::optional<Icon> icon, const std::string& value) {
    Image& chip = Panel(row, UiPlace::At({0.5f, 0.5f}, {width, kCounterHeight}), name);
    chip.sprite = Sprite::Rounded(kCounterHeight / 2, 3.0f, UiTheme::kAccent);
    chip.raycastTarget = false;
    GameObject& o = chip.gameObject();
    float lead = 30.0f;
    if (icon) {
        IconImage(o, UiPlace::At({0, 0.5f}, {46, 46}, {24, 0}), *icon, UiTheme::kAccent);
        lead = 82.0f;
    }
    if (caption) {
        Label(o, UiPlace::At({0, 0.5f}, {120, 40}, {lead, 0}), caption, FontFace::BodyBold, 22.0f,
              UiTheme::kTextDim, TextAnchor::MiddleLeft);
    }
    // The value's box runs from `lead` to 28 short of the right edge, so the 210-wide stars chip
    // leaves it 100. A caption starts at the same `lead`; the two are kept apart by their opposite
    // alignments, so a longer value needs a wider chip.
    Text& v = Label(o, {{0, 0}, {1, 1}, {1, 0.5f}, {-28, 0}, {-lead - 28, 0}}, value,
                    FontFace::Display, 56.0f, UiTheme::kText, TextAnchor::MiddleRight);
    v.shadowColor = UiTheme::kShadow;
    o.SetActive(false);
    return {&o, &v};
}

void Description(Challenges& c, GameObject& objective) {
    Image& card = Panel(objective, UiPlace::At({0.5f, 1}, {kObjectiveWidth, kDescriptionHeight}),
                        "Level Description");
    card.sprite.cornerRadius = 30.0f;
    card.raycastTarget = false;
    GameObject& o = card.gameObject();
    // The stripe ends 22 from the left edge (14 + 8), clear of the text that starts at 40. It is
    // 36 shorter than the card, 88 high with 18 free above and below.
    auto& stripe =
        Element("Accent", o, {{0, 0}, {0, 1}, {0, 0.5f}, {14, 0}, {8, -36}}).AddComponent<Image>();
    stripe.sprite = Sprite::Rounded(4.0f);
    stripe.color = UiTheme::kAccent;
    stripe.raycastTarget = false;
    c.levelNumberText = &Label(o, {{0, 1}, {1, 1}, {0, 1}, {40, -14}, {-64, 40}}, "LEVEL 1",
                               FontFace::Display, 38.0f, UiTheme::kAccent, TextAnchor::MiddleLeft);
    // Takes the card's height less 62, so 62 of the 124, and sits 12 above the bottom edge. It
    // starts empty; longer descriptions wrap and then shrink from 26 towards 18.
    Text& text = Label(o, {{0, 0}, {1, 1}, {0, 0}, {40, 12}, {-64, -62}}, "", FontFace::BodyBold,
                       26.0f, UiTheme::kText, TextAnchor::UpperLeft);
    text.settings.wrap = true;
    text.settings.bestFit = true;
    text.settings.minSize = 18.0f;
    c.levelDescriptionText = &text;
    c.levelDescriptionGO = &o;
    o.SetActive(false);
}

void Counters(Challenges& c, GameObject& objective) {
    // Starts 138 down, under the description card and the gap, and so ends at the objective's own
    // bottom edge, 218 down.
    GameObject& row = Element(
        "Counters", objective,
        UiPlace::At({0.5f, 1}, {kObjectiveWidth, kCounterHeight}, {0, -kDescriptionHeight - 14}));
    // CounterChip places each chip at the row's centre, so the spacing is left to RowOfActive. The
    // widest pair takes 330 + 16 + 260 = 606 of the 680; all three together would take 832.
    row.AddComponent<RowOfActive>().gap = 16.0f;
    const Chip stars = CounterChip(row, "Stars", 210, nullptr, Icon::Star, "0/3");
    // The root is the handle to show or hide a chip, the value the label to write into.
    c.starPickupUI = stars.root;
    c.startPickupText = stars.value;
    const Chip timer = CounterChip(row, "Timer", 260, "TIME", std::nullopt, "45 sec");
    c.timeGO = timer.root;
    c.timeText = timer.value;
    const Chip closeCalls =
        CounterChip(row, "Close Calls", 330, "CLOSE CALLS", std::nullopt, "0 /10");
    c.closeCallGO = closeCalls.root;
    c.closeCallText = closeCalls.value;
}

}  // namespace

// BuildHudPanel reads gm.challenges and objectiveContent as soon as this returns, to add the
// objective to the mirrored elements, so both must be set by then.
void BuildChallengePanel(GameManager& gm, GameObject& hud) {
    GameObject& panel = Element("Challenges", hud, UiPlace::Fill());
    auto& challenges = panel.AddComponent<Challenges>();
    GameObject& objective = Element(
        "Objective", panel,
        UiPlace::At({0.5f, 1}, {kObjectiveWidth, kDescriptionHeight + 14 + kCounterHeight}));
    auto& place = objective.AddComponent<OrientationPlace>();
    // In landscape the block starts 16 below the distance card, which ends at -180. In portrait it
    // starts 26 below the speed card, the lower of the two side cards, which ends at -346. Moving
    // those cards means adjusting these offsets.
    place.landscape = {0, -196};
    place.portrait = {0, -372};
    objective.SetActive(false);
    challenges.objectiveContent = &objective;
    Description(challenges, objective);
    Counters(challenges, objective);
    gm.challenges = &panel;
    // The panel, the objective and each card or chip inside it start inactive on their own, so
    // every level of that chain has to be activated before anything shows.
    panel.SetActive(false);
}

}  // namespace game::run_ui
