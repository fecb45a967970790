#pragma once
// Places its element one way on a landscape screen and another on a portrait
// one (anchors, pivot, position and size), following the screen as it turns
// or the window is resized. The screen is its root canvas's rectangle.
#include "engine/core/component.hpp"
#include "engine/ui/ui_kit.hpp"

namespace game {

class OrientationLayout : public engine::Component {
  public:
    engine::UiPlace landscape;
    engine::UiPlace portrait;

    // Before the frame's layout, so the first frame shown is already placed.
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
    // Whether the root canvas is at least as wide as it is tall.
    bool IsLandscape() const;

  private:
    void Apply();
};

// Puts an element's rectangle under an OrientationLayout with these places.
OrientationLayout& PlaceByOrientation(engine::GameObject& element, const engine::UiPlace& landscape,
                                      const engine::UiPlace& portrait);

}  // namespace game
