#pragma once
// Shared by buttons and sliders: the interactable flag and the looks for
// pressed and disabled, applied to a target graphic as a tint and a squish.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer.hpp"

namespace engine {

class Selectable : public Component, public PointerHandler {
  public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor{1.0f};
    Color pressedColor{0.8f, 0.8f, 0.8f, 1.0f};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.55f};
    // The element's scale while pressed, about its pivot.
    float pressedScale = 0.95f;

    bool isPressed() const { return !pressingPointers_.empty(); }
    bool takesPointer() const override { return interactable; }

    // Called by the interface each frame before drawing: applies the look, and
    // releases presses of an element that stopped being interactable.
    virtual void RefreshLook();
    void OnDisable() override;

  protected:
    // Starts a press if the element takes it; false when it is not interactable.
    bool BeginPress(int pointerId);
    // Ends a press this element holds; false for a pointer it never took.
    bool EndPress(int pointerId);
    // A held press was dropped without a release (hidden, disabled).
    virtual void OnPressReleased() {}

  private:
    void ReleaseAll();
    std::vector<int> pressingPointers_;
};

}  // namespace engine
