/*
 * Lays out a fixed sample screen on two canvases, the backdrop on one with a lower order and
 * everything else on the other. BuildUiGallery creates both and passes the main one to a function
 * per region, which adds its panel and widgets as children. Sizes and offsets are plain numbers
 * measured from an anchor, with negative y going down from a top edge, so neighbouring numbers
 * depend on each other. No click handlers are attached here, and the values shown are samples;
 * only the frame rate label is worked out anew while the screen is up.
 */
#include "galleries/ui_gallery.hpp"

#include <cstdio>
#include <string>

#include "content/icon/icons.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/ui_kit.hpp"

namespace galleries {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

namespace {

// Shows the immediate-mode label in the gallery.
struct FrameRateLabel : Component {
    void OnGUI() override {
        // Unscaled time keeps the reading true when game time is slowed or stopped.
        const float dt = Time::unscaledDeltaTime();
        char text[32];
        // Adding 0.5 rounds to the nearest whole number: 0.0167 s gives 59.88, shown as 60. A zero
        // frame time shows 0 instead of dividing by it.
        std::snprintf(text, sizeof text, "FPS :%d",
                      dt > 0.0f ? static_cast<int>(1.0f / dt + 0.5f) : 0);
        GUI::Label({20, 8, 200, 30}, text);
    }
};

// Text over the panel's top edge.
void Heading(GameObject& panel, const std::string& title) {
    // The anchors span the panel's width, so -56 is relative to it: a 520 panel leaves 464 for the
    // title, 28 free on each side.
    Label(panel, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -22}, {-56, 56}}, title, FontFace::Display, 52.0f,
          Style().text, TextAnchor::MiddleLeft);
    // Starts at the title's left margin of 28. The title ends 22 + 56 = 78 below the top edge, so
    // the rule at 84 leaves a gap of 6.
    auto& rule =
        Element("Rule", panel, {{0, 1}, {0, 1}, {0, 1}, {28, -84}, {64, 6}}).AddComponent<Image>();
    rule.sprite = Sprite::Rounded(3.0f);
    rule.color = Style().accent;
}

void Backdrop(GameObject& canvas) {
    auto& sky = Element("Sky", canvas, UiPlace::Fill()).AddComponent<Image>();
    sky.sprite = Sprite::Gradient({0.10f, 0.20f, 0.45f, 1}, {0.93f, 0.45f, 0.42f, 1});
    // Decoration only: as raycast targets, images this large could take pointer input.
    sky.raycastTarget = false;
    // Added after the sky so that it covers the bottom 300 units of it, at full width.
    auto& road = Element("Road", canvas, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 300}})
                     .AddComponent<Image>();
    road.sprite = Sprite::Gradient({0.16f, 0.14f, 0.2f, 1}, {0.07f, 0.06f, 0.1f, 1});
    road.raycastTarget = false;
}

// The top bar: balance pills, title, toolbar buttons.
void TopBar(GameObject& canvas) {
    auto pill = [&](Vec2 position, Icon icon, const std::string& value) {
        auto& p = Panel(canvas, UiPlace::At({0, 1}, {250, 76}, position), "Pill");
        // Half the height of 76, which makes the ends full half circles.
        p.sprite.cornerRadius = 38.0f;
        IconImage(p.gameObject(), UiPlace::At({0, 0.5f}, {52, 52}, {14, 0}), icon, Style().accent);
        // The text is inset by 76 to clear the icon, which ends at 14 + 52 = 66.
        Label(p.gameObject(), UiPlace::Fill({76, 0}, {20, 0}), value, FontFace::Display, 50.0f,
              Style().text, TextAnchor::MiddleLeft);
    };
    pill({40, -56}, Icon::Coin, "12,450");
    pill({310, -56}, Icon::Star, "38/45");
    Text& title = Label(canvas, UiPlace::At({0.5f, 1}, {900, 110}, {0, -20}), "LANESHIFT",
                        FontFace::Display, 120.0f);
    title.shadowColor = Style().shadow;
    title.shadowOffset = {0, -5};
    Label(canvas, UiPlace::At({0.5f, 1}, {900, 40}, {0, -132}), "INTERFACE GALLERY",
          FontFace::BodyBold, 26.0f, {1, 1, 1, 0.85f});
    // The three buttons are 88 wide and step by 104 from the right edge, leaving gaps of 16.
    RoundIconButton(canvas, UiPlace::At({1, 1}, {88, 88}, {-40, -30}), Icon::Pause);
    RoundIconButton(canvas, UiPlace::At({1, 1}, {88, 88}, {-144, -30}), Icon::Gear);
    RoundIconButton(canvas, UiPlace::At({1, 1}, {88, 88}, {-248, -30}), Icon::Cart);
}

void ButtonsPanel(GameObject& canvas) {
    GameObject& panel =
        Panel(canvas, UiPlace::At({0, 0.5f}, {520, 560}, {40, 40}), "Buttons").gameObject();
    Heading(panel, "BUTTONS");
    // Full-width rows step down by 116, a height of 100 and a gap of 16; the row of two half-width
    // buttons continues the same step at -468.
    TextButton(panel, UiPlace::At({0.5f, 1}, {456, 100}, {0, -120}), "PLAY", true, Icon::Play);
    TextButton(panel, UiPlace::At({0.5f, 1}, {456, 100}, {0, -236}), "GARAGE", false, Icon::Car);
    Button& locked = TextButton(panel, UiPlace::At({0.5f, 1}, {456, 100}, {0, -352}), "LOCKED",
                                true, Icon::Lock);
    // Built as a primary button like PLAY and then disabled, so the two can be compared.
    locked.interactable = false;
    // The object gets a name distinct from its caption; nothing here puts it into a pressed state.
    TextButton(panel, UiPlace::At({0, 1}, {220, 84}, {32, -468}), "PRESSED", false)
        .gameObject()
        .SetName("Pressed Button");
    TextButton(panel, UiPlace::At({1, 1}, {220, 84}, {-32, -468}), "FREE", false, Icon::Gift);
}

void HudPanel(GameObject& canvas) {
    GameObject& panel =
        Panel(canvas, UiPlace::At({0.5f, 0.5f}, {680, 560}, {0, 40}), "Hud").gameObject();
    Heading(panel, "HEADS-UP");
    Label(panel, UiPlace::At({0, 1}, {300, 130}, {28, -100}), "150", FontFace::Display, 150.0f,
          Style().text, TextAnchor::MiddleLeft);
    Label(panel, UiPlace::At({0, 1}, {160, 50}, {236, -170}), "KM/H", FontFace::Display, 44.0f,
          Style().accent, TextAnchor::MiddleLeft);
    Label(panel, UiPlace::At({1, 1}, {300, 60}, {-28, -112}), "12.34 KM", FontFace::Display, 60.0f,
          Style().text, TextAnchor::MiddleRight);
    Label(panel, UiPlace::At({1, 1}, {300, 40}, {-28, -172}), "HIT COUNT: 1/3", FontFace::BodyBold,
          26.0f, Style().textDim, TextAnchor::MiddleRight);

    Label(panel, UiPlace::At({0, 1}, {300, 36}, {28, -262}), "HEALTH", FontFace::BodyBold, 24.0f,
          Style().textDim, TextAnchor::MiddleLeft);
    // Two thirds agrees with the hit count above: one hit of three taken.
    Bar(panel, UiPlace::At({0, 1}, {380, 28}, {28, -302}), 2.0f / 3.0f, {0.35f, 0.9f, 0.45f, 1});
    Label(panel, UiPlace::At({0, 1}, {300, 36}, {28, -352}), "NITRO", FontFace::BodyBold, 24.0f,
          Style().textDim, TextAnchor::MiddleLeft);
    IconImage(panel, UiPlace::At({0, 1}, {40, 40}, {28, -390}), Icon::NitroFlame, Style().accent);
    // Shorter than the health bar to make room for the icon, yet both end at the same place: 76 +
    // 332 = 28 + 380 = 408.
    Bar(panel, UiPlace::At({0, 1}, {332, 28}, {76, -396}), 0.8f);

    // The revive countdown: a radial fill around a number.
    GameObject& timer = Element("Timer", panel, UiPlace::At({1, 1}, {190, 190}, {-40, -258}));
    // The ring is made of stacked discs, so the order matters: track, accent sweep, then a dark
    // disc inset by 18 that hides all but an 18-wide rim, and the number last on top.
    auto& ring = timer.AddComponent<Image>();
    ring.sprite = Sprite::MakeCircle();
    ring.color = Style().track;
    auto& sweep = Element("Sweep", timer, UiPlace::Fill()).AddComponent<Image>();
    sweep.sprite = Sprite::MakeCircle();
    sweep.color = Style().accent;
    sweep.fillMethod = Image::FillMethod::Radial360;
    // Seven tenths of a turn, or 252 degrees.
    sweep.fillAmount = 0.7f;
    auto& hole = Element("Hole", timer, UiPlace::Fill({18, 18}, {18, 18})).AddComponent<Image>();
    hole.sprite = Sprite::MakeCircle();
    hole.color = {0.07f, 0.09f, 0.15f, 1};
    Label(timer, UiPlace::Fill(), "5", FontFace::Display, 110.0f);

    // The insets are left and bottom, then right and top. In a panel 560 high they leave a strip
    // of 560 - 28 - 460 = 72, starting just below the timer, which ends at 258 + 190 = 448.
    Text& body = Label(panel, UiPlace::Fill({28, 28}, {28, 460}),
                       "Weave through traffic, pass close for bonus coins, and fire nitro when "
                       "the bar is full. Café, über, señor: Latin-1 is covered.",
                       FontFace::Body, 28.0f, Style().textDim, TextAnchor::UpperLeft);
    body.settings.wrap = true;
    // Lets the size drop from 28 towards 14 so that the wrapped text fits the strip.
    body.settings.bestFit = true;
    body.settings.minSize = 14.0f;
}

void OptionsPanel(GameObject& canvas) {
    GameObject& panel =
        Panel(canvas, UiPlace::At({1, 0.5f}, {520, 560}, {-40, 40}), "Options").gameObject();
    Heading(panel, "OPTIONS");
    auto sliderRow = [&](float y, Icon icon, const std::string& name, float value) {
        IconImage(panel, UiPlace::At({0, 1}, {44, 44}, {28, y}), icon, Style().text);
        Label(panel, UiPlace::At({0, 1}, {300, 44}, {86, y}), name, FontFace::Display, 40.0f,
              Style().text, TextAnchor::MiddleLeft);
        // The slider hangs 52 below its row's top and is 56 high, so a row takes 108 of the 120
        // between rows: the first ends at -220 and the next starts at -232.
        MakeSlider(panel, UiPlace::At({0, 1}, {456, 56}, {32, y - 52}), value);
    };
    sliderRow(-112, Icon::Volume, "MUSIC", 0.8f);
    sliderRow(-232, Icon::Volume, "EFFECTS", 0.45f);
    Label(panel, UiPlace::At({0, 1}, {300, 44}, {28, -372}), "GRAPHICS", FontFace::Display, 40.0f,
          Style().text, TextAnchor::MiddleLeft);
    const char* levels[] = {"LOW", "MEDIUM", "HIGH"};
    for (int i = 0; i < 3; ++i) {
        // Buttons 144 wide step by 152, at 28, 180 and 332. Only the last is primary, which marks
        // HIGH as the chosen level.
        TextButton(panel, UiPlace::At({0, 1}, {144, 76}, {28 + 152.0f * i, -428}), levels[i],
                   i == 2);
    }
}

void IconStrip(GameObject& canvas) {
    GameObject& strip =
        Panel(canvas, UiPlace::At({0.5f, 0}, {1840, 150}, {0, 150}), "Icons").gameObject();
    const std::span<const Icon> icons = Icon::All();
    for (size_t i = 0; i < icons.size(); ++i) {
        const Icon icon = icons[i];
        // Spread across the strip, however many icons there are.
        const float x =
            28.0f + (1784.0f / static_cast<float>(icons.size())) * static_cast<float>(i);
        const bool accent = icon == Icon::Coin || icon == Icon::Star || icon == Icon::NitroFlame;
        IconImage(strip, UiPlace::At({0, 1}, {64, 64}, {x + 8, -22}), icon,
                  accent ? Style().accent : Style().text);
        // The 100-wide label and the 64-wide icon share the centre x + 40. From 18 icons on, a
        // cell is narrower than 100 and neighbouring label boxes overlap.
        Label(strip, UiPlace::At({0, 1}, {100, 40}, {x - 10, -94}), icon.name(), FontFace::Body,
              17.0f, Style().textDim);
    }
}

// Hold buttons as the gameplay screen places them.
void HoldButtons(GameObject& canvas) {
    // These end at 14 + 124 = 138 above the bottom edge, just under the icon strip, which starts
    // at 150.
    RoundIconButton(canvas, UiPlace::At({0, 0}, {124, 124}, {40, 14}), Icon::ArrowLeft);
    RoundIconButton(canvas, UiPlace::At({0, 0}, {124, 124}, {184, 14}), Icon::ArrowRight);
    RoundIconButton(canvas, UiPlace::At({1, 0}, {124, 124}, {-184, 14}), Icon::Brake);
    RoundIconButton(canvas, UiPlace::At({1, 0}, {124, 124}, {-40, 14}), Icon::NitroFlame, true);
    auto pill = [&](Vec2 position, Icon icon, bool primary) {
        // At 96 high and 28 up, these share the centre height of 76 with the larger hold buttons.
        RoundIconButton(canvas, UiPlace::At({0.5f, 0}, {96, 96}, position), icon, primary);
    };
    pill({-220, 28}, Icon::Camera, false);
    pill({-110, 28}, Icon::Volume, false);
    pill({0, 28}, Icon::Check, true);
    pill({110, 28}, Icon::Close, false);
    pill({220, 28}, Icon::Lock, false);
}

}  // namespace

void BuildUiGallery() {
    // Order -1 puts this canvas behind the gallery's, whose order is 0.
    Canvas& background = CreateCanvas("Gallery Backdrop", -1);
    Backdrop(background.gameObject());
    Canvas& canvas = CreateCanvas("Gallery", 0);
    GameObject& root = canvas.gameObject();
    root.AddComponent<FrameRateLabel>();
    TopBar(root);
    ButtonsPanel(root);
    HudPanel(root);
    OptionsPanel(root);
    IconStrip(root);
    HoldButtons(root);
}

}  // namespace galleries
