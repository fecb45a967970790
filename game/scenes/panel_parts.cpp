/*
 * Supplies the shared pieces of the panels: a root canvas with its intro, a click binding that
 * returns its button, a veil and the loading screen. Each builder attaches what it makes to the
 * object it is given and returns a reference, so callers can go on adjusting the result.
 */
#include "game/scenes/panel_parts.hpp"

#include "game/base/ui_theme.hpp"
#include "game/util/panel_intro.hpp"
#include "game/util/percentage_bar.hpp"

namespace game::panel_parts {

using namespace engine;
using namespace engine::UiKit;

Canvas& PanelCanvas(const std::string& name, int sortOrder, bool shown) {
    Canvas& canvas = CreateCanvas(name, sortOrder);
    // Hiding disables the canvas component and leaves its game object active.
    canvas.SetEnabled(shown);
    canvas.gameObject().AddComponent<PanelIntro>();
    return canvas;
}

Button& OnClick(Button& button, std::function<void()> handler) {
    button.onClick.AddPersistentListener(std::move(handler));
    return button;
}

Image& Veil(GameObject& canvas, float alpha) {
    auto& veil = Element("Veil", canvas, UiPlace::FullScreen()).AddComponent<Image>();
    veil.sprite = Sprite::Gradient({0.02f, 0.03f, 0.08f, 1.0f}, {0.0f, 0.0f, 0.02f, 1.0f});
    // The gradient itself is opaque; `alpha` alone sets how much shows through. A caller that
    // wants clicks to pass clears raycastTarget on the result, as the countdown does.
    veil.color = {1.0f, 1.0f, 1.0f, alpha};
    return veil;
}

Text& LoadingScreen(GameObject& canvas, float progressY) {
    auto& backdrop = Element("Backdrop", canvas, UiPlace::FullScreen()).AddComponent<Image>();
    backdrop.sprite = Sprite::Gradient({0.08f, 0.12f, 0.26f, 1}, {0.02f, 0.03f, 0.07f, 1});
    Text& title = Label(canvas, UiPlace::At({0.5f, 0.5f}, {900, 170}, {0, 170}), "LANESHIFT",
                        FontFace::Display, 170.0f);
    title.shadowColor = UiTheme::kShadow;
    title.shadowOffset = {0, -6};
    GameObject& progress =
        Element("Progress", canvas, UiPlace::At({0.5f, 0.5f}, {760, 120}, {0, progressY}));
    Label(progress, {{0, 1}, {0.5f, 1}, {0, 1}, {0, 0}, {0, 80}}, "LOADING", FontFace::Display,
          56.0f, UiTheme::kAccent, TextAnchor::MiddleLeft);
    Text& percentage = Label(progress, {{0.5f, 1}, {1, 1}, {1, 1}, {0, 0}, {0, 80}}, "0%",
                             FontFace::Display, 72.0f, UiTheme::kText, TextAnchor::MiddleRight);
    auto& bar = progress.AddComponent<PercentageBar>();
    // The bar shares the very label that is returned, so both must live as long as each other.
    bar.percentage = &percentage;
    bar.fill = &Bar(progress, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 24}}, 0.0f);
    return percentage;
}

}  // namespace game::panel_parts
