// The heads-up display: distance and score on top, the pause and camera
// buttons in the corners, health on the left, speed and nitro on the right,
// the six hold buttons placed for two thumbs and the horn over the steering
// (all mirrored for the left hand).
#include <array>

#include "content/icon/icons.hpp"
#include "game/autopilot/autopilot_step.hpp"
#include "game/base/ui_theme.hpp"
#include "game/modes/challenges.hpp"
#include "game/run/close_call_combo.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/nitro_gauge.hpp"
#include "game/scenes/run/run_parts.hpp"
#include "game/util/disable_after_time.hpp"
#include "game/util/handed_layout.hpp"
#include "game/util/pop_on_change.hpp"
#include "game/util/tap_button_key.hpp"
#include "game/vehicle/hold_button_keys.hpp"
#include "game/vehicle/player_input.hpp"

namespace game::run_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

namespace {

// Each hold button pinned by its outer corner, so the clusters hug the screen's
// bottom corners in landscape and in portrait. Steering sits under the left
// thumb; nitro and brake under the right, a large pair low and a small pair
// raised where the thumb rests when the phone is held sideways.
struct HoldButtonPlace {
    const char* name;
    Icon icon;
    Vec2 corner;
    Vec2 position;
    float size;
    bool accent;
    UIController* PlayerInput::*slot;
};
constexpr std::array<HoldButtonPlace, 6> kHoldButtons{{
    {"Left", Icon::ArrowLeft, {0, 0}, {48, 48}, 184, false, &PlayerInput::left},
    {"Right", Icon::ArrowRight, {0, 0}, {260, 48}, 184, false, &PlayerInput::right},
    {"Nitro", Icon::NitroFlame, {1, 0}, {-48, 48}, 210, true, &PlayerInput::nos},
    {"Brake", Icon::Brake, {1, 0}, {-286, 48}, 170, false, &PlayerInput::brake},
    {"Nitro 2", Icon::NitroFlame, {1, 0}, {-78, 288}, 150, true, &PlayerInput::nos2},
    {"Brake 2", Icon::Brake, {1, 0}, {-296, 248}, 150, false, &PlayerInput::brake2},
}};

// The horn sits over the gap between the steering pair, pinned by its outer
// corner as they are, and mirrored with them.
constexpr HoldButtonPlace kHornButton{"Horn", Icon::Horn, {0, 0}, {181, 262}, 130, false, nullptr};

void HornButton(GameManager& gm, GameObject& canvas, HandedLayout& hands) {
    const HoldButtonPlace& p = kHornButton;
    Button& horn = RoundIconButton(canvas, UiPlace::At(p.corner, {p.size, p.size}, p.position),
                                   p.icon, p.accent);
    Name(OnClick(horn, [&gm] { gm._Horn(); }), "Horn Button");
    horn.pressedScale = 0.9f;
    horn.clickSound = [] {};  // the horn is its own sound
    auto& key = canvas.AddComponent<TapButtonKey>();
    key.inputButton = "Horn";
    key.target = &horn;
    hands.mirrored.push_back(horn.GetComponent<RectTransform>());
}

void HoldButtons(GameObject& canvas, PlayerInput& input, HandedLayout& hands) {
    for (const HoldButtonPlace& p : kHoldButtons) {
        Button& button = RoundIconButton(
            canvas, UiPlace::At(p.corner, {p.size, p.size}, p.position), p.icon, p.accent);
        Name(button, std::string(p.name) + " Button");
        button.pressedScale = 0.9f;
        auto& hold = button.gameObject().AddComponent<UIController>();
        button.onPointerDown.AddPersistentListener([&hold] { hold.OnPointerDown(); });
        button.onPointerUp.AddPersistentListener([&hold] { hold.OnPointerUp(); });
        input.*p.slot = &hold;
        hands.mirrored.push_back(button.GetComponent<RectTransform>());
    }
    hands.keptInOrder.emplace_back(input.left->GetComponent<RectTransform>(),
                                   input.right->GetComponent<RectTransform>());
    // The keys live on the canvas, which stays active while the nitro buttons hide.
    auto keys = [&](const char* inputButton, UIController* target) {
        auto& k = canvas.AddComponent<HoldButtonKeys>();
        k.inputButton = inputButton;
        k.target = target;
    };
    keys("Nitro", input.nos);
    keys("Brake", input.brake);
}

void TopBar(GameManager& gm, GameObject& canvas, HandedLayout& hands) {
    Button& pause =
        RoundIconButton(canvas, UiPlace::At({0, 1}, {104, 104}, {40, -36}), Icon::Pause);
    Name(OnClick(pause, [&gm] { gm._Pause(); }), "Pause Button");
    MarkAutopilotStep(pause, RouteKey::kPause);
    Button& camera =
        RoundIconButton(canvas, UiPlace::At({1, 1}, {104, 104}, {-40, -36}), Icon::Camera);
    Name(OnClick(camera, [&gm] { gm._CameraButton(); }), "Camera Button");
    hands.mirrored.push_back(pause.GetComponent<RectTransform>());
    hands.mirrored.push_back(camera.GetComponent<RectTransform>());

    Image& card = Panel(canvas, UiPlace::At({0.5f, 1}, {460, 150}, {0, -30}), "Distance Card");
    card.sprite.cornerRadius = 36.0f;
    card.raycastTarget = false;
    GameObject& o = card.gameObject();
    gm.distanceText = &Label(o, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -6}, {-40, 90}}, "0.00 KM",
                             FontFace::Display, 88.0f);
    gm.distanceText->shadowColor = UiTheme::kShadow;
    Label(o, {{0.5f, 0}, {0.5f, 0}, {1, 0}, {-10, 14}, {160, 42}}, "SCORE", FontFace::BodyBold,
          22.0f, UiTheme::kTextDim, TextAnchor::MiddleRight);
    gm.scoreText = &Label(o, {{0.5f, 0}, {0.5f, 0}, {0, 0}, {2, 12}, {220, 46}}, "0",
                          FontFace::Display, 46.0f, UiTheme::kAccent, TextAnchor::MiddleLeft);
}

// Hidden until the first hit, as the GameManager shows it.
void HealthBar(GameManager& gm, GameObject& canvas) {
    Image& card = Panel(canvas, UiPlace::At({0, 1}, {380, 104}, {40, -196}), "Health Bar");
    card.raycastTarget = false;
    GameObject& o = card.gameObject();
    gm.hitCountText = &Label(o, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -12}, {-48, 36}}, "HIT COUNT: 0/3",
                             FontFace::BodyBold, 24.0f, UiTheme::kText, TextAnchor::MiddleLeft);
    gm.healthBarFillImage = &Bar(o, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 22}, {-48, 24}}, 1.0f, kHealth);
    gm.healthBarHolder = &o;
    o.SetActive(false);
}

void Speedometer(GameManager& gm, GameObject& canvas) {
    Image& card = Panel(canvas, UiPlace::At({1, 1}, {380, 150}, {-40, -196}), "Speed Card");
    card.raycastTarget = false;
    GameObject& o = card.gameObject();
    gm.speedText = &Label(o, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -6}, {-48, 92}}, "0KM/H",
                          FontFace::Display, 92.0f, UiTheme::kText, TextAnchor::MiddleRight);
    gm.speedText->shadowColor = UiTheme::kShadow;
    IconImage(o, UiPlace::At({0, 0}, {40, 40}, {22, 16}), Icon::NitroFlame, UiTheme::kAccent);
    auto& gauge = o.AddComponent<NitroGauge>();
    gauge.gameManager = &gm;
    gauge.fill = &Bar(o, {{0, 0}, {1, 0}, {0.5f, 0}, {25, 26}, {-98, 20}}, 1.0f);
}

void CloseCallFlash(GameManager& gm, GameObject& canvas) {
    Image& pill = Panel(canvas, UiPlace::At({0.5f, 0.5f}, {560, 112}, {0, 190}), "Close Call");
    pill.sprite = Sprite::Rounded(56.0f, 4.0f, UiTheme::kAccent);
    pill.raycastTarget = false;
    GameObject& o = pill.gameObject();
    IconImage(o, UiPlace::At({0, 0.5f}, {64, 64}, {36, 0}), Icon::Star, UiTheme::kAccent);
    Text& text = Label(o, UiPlace::Fill({110, 0}, {36, 0}), "CLOSE CALL!", FontFace::Display, 76.0f,
                       UiTheme::kAccent);
    o.AddComponent<PopOnChange>().label = &text;
    // Real time, so the flash still goes while a hit's slow motion runs.
    o.AddComponent<DisableAfterTime>().delay = 1.2f;
    gm.closeCall = &o;
    o.SetActive(false);
}

// Under the close-call flash: the chain's multiplier and the time left to keep it.
void ChainCounter(GameManager& gm, GameObject& canvas) {
    GameObject& holder = Element("Close Call Chain", canvas, UiPlace::Fill());
    auto& combo = holder.AddComponent<CloseCallCombo>();
    combo.car = gm.playerController;
    Image& pill = Panel(holder, UiPlace::At({0.5f, 0.5f}, {260, 120}, {0, 60}), "Chain");
    pill.sprite = Sprite::Rounded(40.0f, 3.0f, UiTheme::kAccent);
    pill.raycastTarget = false;
    GameObject& o = pill.gameObject();
    combo.multiplierText =
        &Label(o, UiPlace::Fill({0, 26}, {0, 4}), "x2", FontFace::Display, 84.0f, UiTheme::kAccent);
    o.AddComponent<PopOnChange>().label = combo.multiplierText;
    combo.windowFill = &Bar(o, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 16}, {-60, 12}}, 1.0f);
    combo.counter = &o;
    o.SetActive(false);
}

}  // namespace

void BuildHudPanel(GameManager& gm, PlayerInput& input) {
    Canvas& canvas = PanelCanvas("Gameplay", kHudOrder);
    gm.gameplay = &canvas;
    GameObject& root = canvas.gameObject();
    // Left-handed players get the buttons' rows mirrored; the top cards stay put.
    auto& hands = root.AddComponent<HandedLayout>();
    TopBar(gm, root, hands);
    HealthBar(gm, root);
    Speedometer(gm, root);
    CloseCallFlash(gm, root);
    ChainCounter(gm, root);
    HoldButtons(root, input, hands);
    HornButton(gm, root, hands);
    BuildChallengePanel(gm, root);
    // The level's objective crosses over too, clear of the steering as before.
    hands.mirrored.push_back(
        gm.challenges->GetComponent<Challenges>()->objectiveContent->GetComponent<RectTransform>());
}

}  // namespace game::run_ui
