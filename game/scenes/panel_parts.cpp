#include "game/scenes/panel_parts.hpp"

#include "game/util/panel_intro.hpp"

namespace game::panel_parts {

using namespace engine;
using namespace engine::UiKit;

Canvas& PanelCanvas(const std::string& name, int sortOrder, bool shown) {
    Canvas& canvas = CreateCanvas(name, sortOrder);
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
    veil.color = {1.0f, 1.0f, 1.0f, alpha};
    return veil;
}

}  // namespace game::panel_parts
