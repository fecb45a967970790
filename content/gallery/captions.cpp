/*
 * Lays flat text over a 3D view. AddCaption makes the canvas and returns its root object, which
 * callers hand to AddWorldLabel for each name. Such a label carries a component that resets its
 * anchors on every late update, so it follows its world point when the camera or the window
 * changes.
 */
#include "content/gallery/captions.hpp"

#include "engine/render/camera.hpp"
#include "engine/ui/ui_kit.hpp"

namespace content {
namespace {

using engine::UiPlace;
using engine::Vec2;

constexpr float kLabelSize = 40.0f;
constexpr Vec2 kLabelBox{420.0f, 56.0f};
constexpr Vec2 kLabelDrop{0.0f, -10.0f};  // below the anchor, in layout units

// Keeps its rectangle pinned where the main camera sees a world point, so the
// labels hold under any window shape.
class WorldLabel : public engine::Component {
  public:
    engine::DVec3 anchor{0.0};
    void LateUpdate() override {
        const engine::Camera* camera = engine::Camera::main();
        auto* rect = GetComponent<engine::RectTransform>();
        if (!camera || !rect) return;
        // Viewport coordinates are fractions of the view, as anchors are fractions of the parent,
        // so the point can be copied straight across.
        const engine::Vec3 at = camera->WorldToViewportPoint(anchor);
        // Equal anchors pin the rectangle to a point instead of stretching it; its size and offset
        // stay as AddWorldLabel set them.
        rect->anchorMin = rect->anchorMax = Vec2(at.x, at.y);
    }
};

}  // namespace

engine::GameObject& AddCaption(const std::string& headline, const std::string& subtitle) {
    engine::Canvas& canvas = engine::UiKit::CreateCanvas("Gallery Caption");
    engine::GameObject& root = canvas.gameObject();
    const Vec2 corner{0.0f, 0.0f};
    engine::Text& title =
        engine::UiKit::Label(root, UiPlace::At(corner, {1400.0f, 110.0f}, {90.0f, 150.0f}),
                             headline, engine::FontFace::Display, 104.0f,
                             engine::UiKit::Style().text, engine::TextAnchor::MiddleLeft);
    title.shadowColor = engine::UiKit::Style().shadow;
    engine::UiKit::Panel(root, UiPlace::At(corner, {140.0f, 8.0f}, {90.0f, 136.0f}), "Accent")
        .color = engine::UiKit::Style().accent;
    engine::Text& line = engine::UiKit::Label(
        root, UiPlace::At(corner, {1400.0f, 60.0f}, {90.0f, 62.0f}), subtitle,
        engine::FontFace::Body, 38.0f, engine::Color(0.93f, 0.95f, 0.98f, 1.0f),
        engine::TextAnchor::MiddleLeft);
    line.shadowColor = engine::UiKit::Style().shadow;
    return root;
}

void AddWorldLabel(engine::GameObject& canvas, const engine::DVec3& anchor, const std::string& text,
                   bool above) {
    // The pivot is the edge nearest the point: a label above stands on its bottom edge 10 units
    // over it, one below hangs by its top edge 10 units under it.
    const UiPlace place{.pivot = {0.5f, above ? 0.0f : 1.0f},
                        .position = above ? -kLabelDrop : kLabelDrop,
                        .size = kLabelBox};
    engine::Text& label =
        engine::UiKit::Label(canvas, place, text, engine::FontFace::Display, kLabelSize);
    label.shadowColor = engine::UiKit::Style().shadow;
    label.gameObject().AddComponent<WorldLabel>().anchor = anchor;
}

}  // namespace content
