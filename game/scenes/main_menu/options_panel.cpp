// The options panel: a segmented control for its two tabs; the graphics tab
// holds the three quality cards, the account tab the volume sliders and the
// player's other settings.
#include <array>

#include "game/frontend/graphics_controller.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/frontend/option.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"

namespace game::menu_ui {

using namespace engine;
using namespace engine::UiKit;

namespace {

constexpr Vec2 kCardSize{1240, 800};

// One half of the segmented control: the lit highlight and the caption.
struct Tab {
    GameObject* highlight;
    Text* caption;
};

Tab TabButton(GameObject& bar, float x, const char* caption, std::function<void()> handler) {
    GameObject& o = Element(std::string(caption) + " Tab", bar,
                            {{x, 0}, {x + 0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {-12, -12}});
    auto& hit = o.AddComponent<Image>();
    hit.color = Color{0.0f};
    auto& button = o.AddComponent<Button>();
    button.targetGraphic = &hit;
    OnClick(button, std::move(handler));
    auto& lit = Element("Selected", o, UiPlace::Fill()).AddComponent<Image>();
    lit.sprite = Sprite::Gradient(UiTheme::kAccent, UiTheme::kAccentDeep, 30.0f);
    lit.raycastTarget = false;
    Text& text = Label(o, UiPlace::Fill(), caption, FontFace::Display, 46.0f);
    return {&lit.gameObject(), &text};
}

GameObject& QualityCard(GameObject& content, int level, const char* name, const char* line) {
    const float x = (static_cast<float>(level) - 1.0f) * 372.0f;
    GameObject& o = Element(std::string(name) + " Quality", content,
                            UiPlace::At({0.5f, 0.5f}, {340, 400}, {x, -10}));
    auto& face = o.AddComponent<Image>();
    face.sprite = Sprite::Rounded(28.0f, 2.0f, Color{1, 1, 1, 0.18f});
    face.color = UiTheme::kGlass;
    auto& button = o.AddComponent<Button>();
    button.targetGraphic = &face;
    auto& controller = o.AddComponent<GraphicsController>();
    controller._graphicsLevel = static_cast<GraphicsController::graphicsLevel>(level);
    OnClick(button, [&controller] { controller.OnClick(); });
    // Three bars rising with the level, the active card's ring, the caption.
    for (int i = 0; i < 3; ++i) {
        auto& bar =
            Element(
                "Level Bar", o,
                {{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {(i - 1) * 46.0f, -170}, {32, 40.0f + 30.0f * i}})
                .AddComponent<Image>();
        bar.sprite = Sprite::Rounded(8.0f);
        bar.color = i <= level ? UiTheme::kAccent : UiTheme::kTrack;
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
    auto& ring = Element("Active", card, UiPlace::Fill({-8, -8}, {-8, -8})).AddComponent<Image>();
    ring.sprite = Sprite::Rounded(34.0f, 6.0f, UiTheme::kAccent);
    ring.color = Color{1.0f, 1.0f, 1.0f, 0.0f};
    ring.raycastTarget = false;
    auto& check =
        Element("Check", card, UiPlace::At({1, 1}, {64, 64}, {-18, -18})).AddComponent<Image>();
    check.sprite = Sprite::MakeIcon(Icon::Check);
    check.color = UiTheme::kAccent;
    check.raycastTarget = false;
    check.transform().SetParent(&ring.transform());
    return ring.gameObject();
}

void GraphicsTab(GameObject& content) {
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
}

Slider& VolumeRow(GameObject& content, float y, const char* name) {
    IconImage(content, UiPlace::At({0, 1}, {48, 48}, {40, y}), Icon::Volume, UiTheme::kAccent);
    Label(content, UiPlace::At({0, 1}, {400, 52}, {104, y + 2}), name, FontFace::Display, 48.0f,
          UiTheme::kText, TextAnchor::MiddleLeft);
    return MakeSlider(content, UiPlace::At({0, 1}, {540, 64}, {40, y - 62}), 1.0f);
}

void AccountTab(MainMenuManager& mm, GameObject& content) {
    Label(content, UiPlace::At({0, 1}, {540, 40}, {40, -10}), "SOUND", FontFace::BodyBold, 24.0f,
          UiTheme::kTextDim, TextAnchor::MiddleLeft);
    mm.musicSlider = &VolumeRow(content, -70, "MUSIC");
    mm.musicSlider->onValueChanged.AddPersistentListener([&mm](float v) { mm.MusicVolume(v); });
    mm.sfxSlider = &VolumeRow(content, -250, "EFFECTS");
    mm.sfxSlider->onValueChanged.AddPersistentListener([&mm](float v) { mm.SFXVolume(v); });
    // The right column holds the player's toggles, one row each.
    GameObject& toggles =
        Element("Toggles", content, {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}});
    Label(toggles, {{0, 1}, {1, 1}, {0, 1}, {20, -10}, {-20, 40}}, "CONTROLS & DISPLAY",
          FontFace::BodyBold, 24.0f, UiTheme::kTextDim, TextAnchor::MiddleLeft);
}

}  // namespace

Canvas& BuildOptionsPanel(MenuBuild& menu) {
    MainMenuManager& mm = menu.manager;
    Canvas& canvas = PanelCanvas("Options", kPanelOrder);
    GameObject& root = canvas.gameObject();
    Veil(root, 0.6f);
    BackButton(root, [&mm] { mm._CloseOptions(); });
    PanelTitle(root, "OPTIONS");

    Image& card = Panel(root, UiPlace::At({0.5f, 0.5f}, kCardSize, {0, -50}), "Options Card");
    card.sprite.cornerRadius = 36.0f;
    GameObject& o = card.gameObject();
    auto& option = root.AddComponent<Option>();

    Image& bar = Panel(o, UiPlace::At({0.5f, 1}, {720, 96}, {0, -36}), "Tabs");
    bar.color = Color{0.0f, 0.0f, 0.0f, 0.35f};
    bar.sprite = Sprite::Rounded(36.0f);
    const Tab graphics =
        TabButton(bar.gameObject(), 0.0f, "GRAPHICS", [&option] { option._Graphics(); });
    const Tab account =
        TabButton(bar.gameObject(), 0.5f, "ACCOUNT", [&option] { option._Account(); });
    option.graphicsSelected = graphics.highlight;
    option.graphicsText = graphics.caption;
    option.accountSelected = account.highlight;
    option.accountText = account.caption;

    GameObject& graphicsContent = Element("Graphics Content", o, UiPlace::Fill({0, 0}, {0, 150}));
    GraphicsTab(graphicsContent);
    GameObject& accountContent = Element("Account Content", o, UiPlace::Fill({40, 40}, {40, 150}));
    AccountTab(mm, accountContent);
    option.graphicsContent = &graphicsContent;
    option.accountContent = &accountContent;
    return canvas;
}

}  // namespace game::menu_ui
