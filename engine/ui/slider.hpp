#pragma once
// A slider: a value in a range, set by code or by dragging, with an event
// raised whenever the value changes. The fill and handle rectangles follow it.
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

class Slider : public Selectable {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // A slider does not squish when pressed: its track must stay where the finger is.
    Slider() { pressedScale = 1.0f; }

    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // Stretched from the start of the track to the value.
    Ref<RectTransform> fillRect;
    // Anchored at the value along the track.
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float value() const;
    // Clamps (and rounds for whole numbers); raises onValueChanged only on a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnEnable() override;
    void RefreshLook() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

  private:
    float Clean(float v) const;
    void Set(float v, bool notify);
    void DragTo(const PointerEventData& e);
    void UpdateVisuals();
    float value_ = 0.0f;
};

}  // namespace engine
