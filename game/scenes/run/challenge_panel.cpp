// The challenge objective: a card down the left side, under the health bar,
// with the level's number and description, and under it the counters the
// level shows (stars, the timer, close calls) side by side. There it clears
// the top cards, the close-call flash in the middle and the steering buttons
// in landscape and in portrait alike.
#include "content/icon/icons.hpp"
#include "game/base/ui_theme.hpp"
#include "game/modes/challenges.hpp"
#include "game/run/game_manager.hpp"
#include "game/scenes/run/run_parts.hpp"
#include "game/util/row_of_active.hpp"

namespace game::run_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

namespace {

// Narrow enough to clear the close-call flash on a 4:3 tablet held sideways.
constexpr float kObjectiveWidth = 500.0f;
constexpr Vec2 kObjectivePosition{40.0f, -372.0f};
constexpr float kDescriptionHeight = 110.0f;
constexpr float kCounterGap = 10.0f;
constexpr float kCounterHeight = 72.0f;

// A glass chip with an icon or a small caption before its value; starts hidden.
struct ChipLook {
    const char* name;
    float width;
    std::optional<Icon> icon;
    const char* caption;  // may be empty; wraps onto two lines in `captionWidth`
    float captionWidth;
    const char* value;
};

struct Chip {
    GameObject* root = nullptr;
    Text* value = nullptr;
};

Chip CounterChip(GameObject& row, const ChipLook& look) {
    Image& chip = Panel(row, UiPlace::At({0, 0.5f}, {look.width, kCounterHeight}), look.name);
    chip.sprite = Sprite::Rounded(kCounterHeight / 2, 3.0f, UiTheme::kAccent);
    chip.raycastTarget = false;
    GameObject& o = chip.gameObject();
    float lead = 26.0f;
    if (look.icon) {
        IconImage(o, UiPlace::At({0, 0.5f}, {42, 42}, {20, 0}), *look.icon, UiTheme::kAccent);
        lead = 72.0f;
    }
    if (*look.caption) {
        Text& caption =
            Label(o, UiPlace::At({0, 0.5f}, {look.captionWidth, 48}, {lead, 0}), look.caption,
                  FontFace::BodyBold, 17.0f, UiTheme::kTextDim, TextAnchor::MiddleLeft);
        caption.settings.wrap = true;
        caption.settings.lineSpacing = 0.9f;
        lead += look.captionWidth;
    }
    Text& v = Label(o, {{0, 0}, {1, 1}, {1, 0.5f}, {-24, 0}, {-lead - 30, 0}}, look.value,
                    FontFace::Display, 48.0f, UiTheme::kText, TextAnchor::MiddleRight);
    v.settings.bestFit = true;
    v.settings.minSize = 30.0f;
    v.shadowColor = UiTheme::kShadow;
    o.SetActive(false);
    return {&o, &v};
}

void Description(Challenges& c, GameObject& objective) {
    Image& card = Panel(objective, UiPlace::At({0, 1}, {kObjectiveWidth, kDescriptionHeight}),
                        "Level Description");
    card.sprite.cornerRadius = 30.0f;
    card.raycastTarget = false;
    GameObject& o = card.gameObject();
    auto& stripe =
        Element("Accent", o, {{0, 0}, {0, 1}, {0, 0.5f}, {14, 0}, {8, -36}}).AddComponent<Image>();
    stripe.sprite = Sprite::Rounded(4.0f);
    stripe.color = UiTheme::kAccent;
    stripe.raycastTarget = false;
    c.levelNumberText = &Label(o, {{0, 1}, {1, 1}, {0, 1}, {40, -10}, {-64, 38}}, "LEVEL 1",
                               FontFace::Display, 36.0f, UiTheme::kAccent, TextAnchor::MiddleLeft);
    Text& text = Label(o, {{0, 0}, {1, 1}, {0, 0}, {40, 10}, {-64, -56}}, "", FontFace::BodyBold,
                       22.0f, UiTheme::kText, TextAnchor::UpperLeft);
    text.settings.wrap = true;
    text.settings.bestFit = true;
    text.settings.minSize = 16.0f;
    c.levelDescriptionText = &text;
    c.levelDescriptionGO = &o;
    o.SetActive(false);
}

void Counters(Challenges& c, GameObject& objective) {
    GameObject& row = Element(
        "Counters", objective,
        UiPlace::At({0.5f, 1}, {kObjectiveWidth, kCounterHeight}, {0, -kDescriptionHeight - 14}));
    row.AddComponent<RowOfActive>().gap = 16.0f;
    const Chip stars = CounterChip(row, {"Stars", 190, Icon::Star, "", 0, "0/3"});
    c.starPickupUI = stars.root;
    c.startPickupText = stars.value;
    const Chip timer = CounterChip(row, {"Timer", 210, std::nullopt, "TIME", 50, "45 sec"});
    c.timeGO = timer.root;
    c.timeText = timer.value;
    const Chip closeCalls =
        CounterChip(row, {"Close Calls", 280, std::nullopt, "CLOSE CALLS", 70, "0 /10"});
    c.closeCallGO = closeCalls.root;
    c.closeCallText = closeCalls.value;
}

}  // namespace

void BuildChallengePanel(GameManager& gm, GameObject& hud) {
    GameObject& panel = Element("Challenges", hud, UiPlace::Fill());
    auto& challenges = panel.AddComponent<Challenges>();
    GameObject& objective = Element(
        "Objective", panel,
        UiPlace::At({0, 1}, {kObjectiveWidth, kDescriptionHeight + kCounterGap + kCounterHeight},
                    kObjectivePosition));
    objective.SetActive(false);
    challenges.objectiveContent = &objective;
    Description(challenges, objective);
    Counters(challenges, objective);
    gm.challenges = &panel;
    panel.SetActive(false);
}

}  // namespace game::run_ui
