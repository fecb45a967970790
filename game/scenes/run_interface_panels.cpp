// The panels around the driving: the start countdown, pause, options, the
// revive offer and the loading card.
#include "game/autopilot/menu_autopilot.hpp"
#include "game/base/ui_theme.hpp"
#include "game/run/game_manager.hpp"
#include "game/scenes/run_interface.hpp"
#include "game/scenes/run_interface_parts.hpp"
#include "game/util/panel_intro.hpp"

namespace game::run_ui {

using namespace engine;
using namespace engine::UiKit;

void BuildCountdown(GameManager& gm) {
    // Shown from the first frame: the scene opens on the count.
    Canvas& canvas = PanelCanvas("Resume Counter", kCountdownOrder, true);
    gm.resumecounter = &canvas;
    GameObject& root = canvas.gameObject();
    // Here the veil only tints: with raycastTarget off it does not take touches meant for what
    // lies under it, unlike the veils of the pause and options panels, which are left as Veil
    // makes them.
    Veil(root, 0.25f).raycastTarget = false;
    Text& ready = Label(root, UiPlace::At({0.5f, 0.5f}, {700, 70}, {0, 250}), "GET READY",
                        FontFace::Display, 64.0f, UiTheme::kText);
    ready.shadowColor = UiTheme::kShadow;
    // The ring is centred 10 below the middle, so its top is at 170, 45 under the lower edge of
    // the GET READY line.
    auto& ring = Element("Ring", root, UiPlace::At({0.5f, 0.5f}, {360, 360}, {0, -10}))
                     .AddComponent<Image>();
    ring.sprite = Sprite::MakeCircle(10.0f, UiTheme::kAccent);
    ring.color = UiTheme::kPanel;
    ring.raycastTarget = false;
    // A child of the ring that fills it, so the number stays centred if the ring is moved or
    // resized. Best fit lets the text shrink from 290 towards 120.
    Text& count = Label(ring.gameObject(), UiPlace::Fill(), "3", FontFace::Display, 290.0f);
    count.settings.bestFit = true;
    count.settings.minSize = 120.0f;
    count.shadowColor = UiTheme::kShadow;
    count.shadowOffset = {0, -6};
    gm.resumecounterText = &count;
    // The component sits on the canvas root, not on the count, so it has to be told which label to
    // watch.
    root.AddComponent<PopOnChange>().label = &count;
}

void BuildPause(GameManager& gm) {
    Canvas& canvas = PanelCanvas("Pause", kPauseOrder);
    gm.pause = &canvas;
    GameObject& root = canvas.gameObject();
    Veil(root, 0.6f);
    GameObject& card = Card(root, {780, 820}, "Pause Card");
    CardTitle(card, "PAUSED");
    // Builds one tile and returns a pointer to its value label. At x of -236, 0 and 236 the
    // 220-wide tiles leave gaps of 16 and reach 346 to either side, flush with the 692-wide
    // buttons.
    auto tile = [&](float x, Icon icon, const char* caption, const char* value) {
        return &StatTile(card, UiPlace::At({0.5f, 1}, {220, 170}, {x, -196}), icon, caption, value);
    };
    // The strings are only the starting text; the GameManager keeps these three labels to write
    // the figures into.
    gm.pause_totalCarsEquippedText = tile(-236, Icon::Car, "CARS", "0/10");
    gm.pause_totalDistanceText = tile(0, Icon::Play, "DISTANCE", "0.00 KM");
    gm.pause_totalChallengesText = tile(236, Icon::Star, "CHALLENGES", "0/15");

    // The button rows are stacked by hand from the card's top: this one covers -402 to -518, the
    // pair -538 to -638 and MAIN MENU -660 to -760, which leaves 60 of the card's 820 free. A
    // taller row means moving those below it.
    OnClick(
        TextButton(card, UiPlace::At({0.5f, 1}, {692, 116}, {0, -402}), "RESUME", true, Icon::Play),
        [&gm] { gm._Resume(); });
    OnClick(TextButton(card, UiPlace::At({0.5f, 1}, {334, 100}, {-179, -538}), "OPTIONS", false,
                       Icon::Gear),
            [&gm] { gm._Options(); });
    // Mark the button itself: OnClick passes it through, so binding and marking can be nested.
    // RouteKey::kAgain stands for the restart on the autopilot's route, and kMenu below for the
    // way to the menu.
    MarkAutopilotStep(
        OnClick(TextButton(card, UiPlace::At({0.5f, 1}, {334, 100}, {179, -538}), "RESTART", false),
                [&gm] { gm._Restart(); }),
        RouteKey::kAgain);
    MarkAutopilotStep(
        OnClick(TextButton(card, UiPlace::At({0.5f, 1}, {692, 100}, {0, -660}), "MAIN MENU", false),
                [&gm] { gm._MainMenu(); }),
        RouteKey::kMenu);
}

void BuildOptions(GameManager& gm) {
    Canvas& canvas = PanelCanvas("Options", kOptionsOrder);
    gm.options = &canvas;
    GameObject& root = canvas.gameObject();
    Veil(root, 0.7f);
    GameObject& card = Card(root, {780, 820}, "Options Card");
    // Opaque and of the pause card's size: it opens over it and hides it whole.
    card.GetComponent<Image>()->color = {0.06f, 0.08f, 0.13f, 1.0f};
    CardTitle(card, "OPTIONS");
    OnClick(RoundIconButton(card, UiPlace::At({1, 1}, {88, 88}, {-28, -28}), Icon::Close),
            [&gm] { gm._CloseOptions(); });
    // Adds an icon, a name and a slider under one y and returns the slider by reference, so that
    // the address taken below is that of the object on the card. EFFECTS at -420 gets its name at
    // -418 and its slider at -482.
    auto row = [&](float y, const char* name) -> Slider& {
        IconImage(card, UiPlace::At({0, 1}, {48, 48}, {48, y}), Icon::Volume, UiTheme::kAccent);
        Label(card, UiPlace::At({0, 1}, {400, 52}, {112, y + 2}), name, FontFace::Display, 48.0f,
              UiTheme::kText, TextAnchor::MiddleLeft);
        // The slider starts full, at 1, the top of the range set below.
        Slider& slider = MakeSlider(card, UiPlace::At({0.5f, 1}, {684, 64}, {0, y - 62}), 1.0f);
        slider.minValue = 0.0f;
        slider.maxValue = 1.0f;
        return slider;
    };
    gm.musicSlider = &row(-236, "MUSIC");
    // The lambda captures `gm` by reference and lives as long as the slider, so the GameManager
    // must not go away before this panel does.
    gm.musicSlider->onValueChanged.AddPersistentListener([&gm](float v) { gm.MusicVolume(v); });
    gm.sfxSlider = &row(-420, "EFFECTS");
    gm.sfxSlider->onValueChanged.AddPersistentListener([&gm](float v) { gm.SFXVolume(v); });
    // Same handler as the corner button. Neither passes a volume on, because every slider change
    // has already gone to the GameManager.
    OnClick(
        TextButton(card, UiPlace::At({0.5f, 0}, {460, 112}, {0, 56}), "DONE", true, Icon::Check),
        [&gm] { gm._CloseOptions(); });
}

void BuildLoading(GameManager& gm) {
    Canvas& canvas = PanelCanvas("Loading", kLoadingOrder);
    gm.loading = &canvas;
    GameObject& root = canvas.gameObject();
    // The returned text is kept so the GameManager can write the percentage into it.
    gm.percentageText = &LoadingScreen(root, -60.0f);
    auto& rule =
        Element("Rule", root, UiPlace::At({0.5f, 0.5f}, {120, 8}, {0, 70})).AddComponent<Image>();
    rule.sprite = Sprite::Rounded(4.0f);
    rule.color = UiTheme::kAccent;

    Text& tip = Label(root, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 90}, {-120, 80}},
                      "TIP: PASS CLOSE TO TRAFFIC FOR BONUS COINS", FontFace::BodyBold, 30.0f,
                      UiTheme::kTextDim);
    // With a width tied to the screen's, the tip may need two lines; wrapping comes with a best
    // fit that stops at 18 to keep it within 80 units of height.
    tip.settings.wrap = true;
    tip.settings.bestFit = true;
    tip.settings.minSize = 18.0f;
}

void BuildRevive(GameManager& gm, RunInterface& out) {
    // Its own layer over the heads-up display, shown by activating its object:
    // the run is over but time runs while the offer counts down.
    Canvas& canvas = CreateCanvas("Revive", kReviveOrder);
    GameObject& root = canvas.gameObject();
    Veil(root, 0.5f);
    GameObject& card = Card(root, {720, 720}, "Revive Card");
    CardTitle(card, "CONTINUE?", 100.0f);

    GameObject& timer = Element("Timer", card, UiPlace::At({0.5f, 1}, {250, 250}, {0, -176}));
    auto& ring = timer.AddComponent<Image>();
    ring.sprite = Sprite::MakeCircle(10.0f, UiTheme::kAccent);
    ring.color = {0.07f, 0.09f, 0.15f, 1};
    ring.raycastTarget = false;
    // One label serves two components: PopOnChange watches it and Revive, added to the root below,
    // holds it as its _text. The "5" is the starting text.
    Text& count = Label(timer, UiPlace::Fill(), "5", FontFace::Display, 170.0f);
    count.shadowColor = UiTheme::kShadow;
    timer.AddComponent<PopOnChange>().label = &count;

    Text& pitch = Label(card, UiPlace::At({0.5f, 1}, {600, 90}, {0, -446}),
                        "WATCH A SHORT VIDEO TO KEEP DRIVING WITH ONE HIT LEFT", FontFace::BodyBold,
                        28.0f, UiTheme::kTextDim);
    pitch.settings.wrap = true;
    // No click handler is attached here. The button goes out through `out`, and BindRunRewards
    // adds the listener that asks for the advertisement, so until then a click on it starts
    // nothing.
    out.reviveButton =
        &TextButton(card, UiPlace::At({0.5f, 0}, {560, 120}, {0, 48}), "REVIVE", true, Icon::Play);
    MarkAutopilotStep(*out.reviveButton, RouteKey::kRevive);

    root.AddComponent<Revive>()._text = &count;
    root.AddComponent<PanelIntro>();
    // The GameManager gets the object here, where pause and options hand over their Canvas,
    // because this panel is shown by activating it.
    gm.revive = &root;
    // Comes last, once the children and components are in place, so the offer is complete before
    // it is hidden.
    root.SetActive(false);
}

}  // namespace game::run_ui
