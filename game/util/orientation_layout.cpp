/*
 * Copies one of two stored placements onto the element's rectangle, chosen by the root canvas's
 * shape. This happens on every enable and late update, so values set elsewhere on that rectangle
 * do not last.
 */
#include "game/util/orientation_layout.hpp"

#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_system.hpp"

namespace game {

// A square counts as landscape, and so does a size still zero because neither a canvas nor a UI
// system was found.
bool OrientationLayout::IsLandscape() const {
    const engine::Canvas* canvas = engine::UiLayout::RootCanvasOf(gameObject());
    const auto* rect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    engine::Vec2 size = rect ? rect->rect().size() : engine::Vec2{0.0f};
    // Not laid out yet: the screen itself tells.
    if (size.x <= 0.0f || size.y <= 0.0f) {
        if (const engine::UiSystem* ui = engine::UiSystem::Find()) size = ui->screenSize();
    }
    return size.x >= size.y;
}

void OrientationLayout::Apply() {
    const engine::UiPlace& p = IsLandscape() ? landscape : portrait;
    auto& rect = *GetComponent<engine::RectTransform>();
    rect.anchorMin = p.anchorMin;
    rect.anchorMax = p.anchorMax;
    rect.pivot = p.pivot;
    rect.anchoredPosition = p.position;
    rect.sizeDelta = p.size;
}

OrientationLayout& PlaceByOrientation(engine::GameObject& element, const engine::UiPlace& landscape,
                                      const engine::UiPlace& portrait) {
    // The places are filled in after the component is added, so a later Apply puts them on the
    // rectangle.
    auto& layout = element.AddComponent<OrientationLayout>();
    layout.landscape = landscape;
    layout.portrait = portrait;
    return layout;
}

}  // namespace game
