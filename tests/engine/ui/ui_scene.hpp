#pragma once
// Small builders for interface fixtures: canvases and elements placed by pixel
// rectangles on a 1920 x 1080 reference, so pointer positions read plainly.
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_system.hpp"
#include "support/test_engine.hpp"

namespace ui_test {

inline engine::Canvas& MakeCanvas(const std::string& name, int sortOrder = 0) {
    engine::GameObject& o = engine::CreateObject(name);
    auto& canvas = o.AddComponent<engine::Canvas>();
    canvas.sortOrder = sortOrder;
    o.AddComponent<engine::RectTransform>();
    return canvas;
}

// An element whose rectangle is given from the canvas's bottom-left corner.
inline engine::GameObject& MakeElement(const std::string& name, engine::GameObject& parent,
                                       engine::Vec2 min, engine::Vec2 size) {
    engine::GameObject& o = engine::CreateObject(name, &parent);
    auto& rt = o.AddComponent<engine::RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = engine::Vec2{0.0f};
    rt.anchoredPosition = min;
    rt.sizeDelta = size;
    return o;
}

inline engine::Image& MakeImage(const std::string& name, engine::GameObject& parent,
                                engine::Vec2 min, engine::Vec2 size) {
    return MakeElement(name, parent, min, size).AddComponent<engine::Image>();
}

inline engine::Button& MakeButton(const std::string& name, engine::GameObject& parent,
                                  engine::Vec2 min, engine::Vec2 size) {
    engine::GameObject& o = MakeElement(name, parent, min, size);
    auto& image = o.AddComponent<engine::Image>();
    auto& button = o.AddComponent<engine::Button>();
    button.targetGraphic = &image;
    return button;
}

// A headless engine with the interface on a 1920 x 1080 screen, reference 1920 x 1080.
struct UiWorld {
    testing_support::TestEngine engine;
    engine::UiSystem& ui;

    explicit UiWorld(engine::UiSystem::Options options = {.draw = false})
        : ui(engine->AddService(std::make_unique<engine::UiSystem>(options))) {
        ui.SetScreenSize({1920.0f, 1080.0f});
    }
    // Pointer positions here are y up, like the rectangles above.
    void Pointer(int id, engine::PointerPhase phase, engine::Vec2 p) {
        ui.SubmitPointer({id, {p.x, 1080.0f - p.y}, phase});
    }
    void Tap(int id, engine::Vec2 p) {
        Pointer(id, engine::PointerPhase::Down, p);
        Pointer(id, engine::PointerPhase::Up, p);
        engine->RunFrame();
    }
};

}  // namespace ui_test
