/*
 * Draws a small game menu with the engine's UI kit, as a background for the overlay. The PLAY icon
 * is a signed distance shape registered while the program starts, before any menu is built.
 * Building then sets the host style, creates a canvas and adds its elements from back to front:
 * sky, road, title, button.
 */
#include "sample_menu.hpp"

#include "engine/ui/sdf_shapes.hpp"
#include "engine/ui/ui_kit.hpp"

namespace ad_testing {
namespace {

float PlayTriangle(engine::Vec2 p) {
    return engine::sdf::Polygon(p, {{-0.52f, 0.8f}, {0.78f, 0.0f}, {-0.52f, -0.8f}}, 0.12f);
}
constexpr engine::IconShape kPlay{"play", PlayTriangle};
constexpr const engine::IconShape* kIcons[] = {&kPlay};
// The bool exists only so that its initialiser makes the call at start-up; nothing reads it.
[[maybe_unused]] const bool kIconsRegistered = engine::ui::RegisterIcons(kIcons);

// A host game's warm button, unlike the card drawn over it.
constexpr engine::UiStyle kHostStyle{.accent = {1.0f, 0.64f, 0.12f, 1.0f},
                                     .accentDeep = {0.96f, 0.38f, 0.06f, 1.0f},
                                     .ink = {0.09f, 0.06f, 0.03f, 1.0f},
                                     .buttonRadius = 22.0f};

}  // namespace

void BuildSampleMenu() {
    using namespace engine;
    // A named local, so the style lasts until the function returns. It must come before the
    // widgets that are to take it.
    const UiKit::StyleScope look(kHostStyle);
    GameObject& menu = UiKit::CreateCanvas("Menu").gameObject();
    auto& sky = UiKit::Element("Sky", menu, UiPlace::Fill()).AddComponent<Image>();
    sky.sprite = Sprite::Gradient({0.25f, 0.5f, 0.9f, 1}, {0.95f, 0.6f, 0.45f, 1});
    auto& road = UiKit::Element("Road", menu, {{0.3f, 0}, {0.7f, 0}, {0.5f, 0}, {0, 0}, {0, 420}})
                     .AddComponent<Image>();
    road.sprite = Sprite::Gradient({0.3f, 0.3f, 0.34f, 1}, {0.15f, 0.15f, 0.18f, 1});
    UiKit::Label(menu, UiPlace::At({0.5f, 1}, {900, 130}, {0, -40}), "LANESHIFT", FontFace::Display,
                 130.0f);
    UiKit::TextButton(menu, UiPlace::At({0.5f, 0}, {420, 110}, {0, 140}), "PLAY", true, kPlay);
}

}  // namespace ad_testing
