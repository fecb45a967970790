#pragma once
// A button: click listeners, and pressed and released events for buttons that
// act while held (steering, nitro). A click needs the release over the same
// button; a held button stays held when the finger slides off it, until release.
#include <functional>

#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

class Button : public Selectable {
  public:
    UiEvent<> onClick;
    // Raised once per pointer that presses the button, and once when that press
    // ends: released, or dropped because the button was disabled or hidden.
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;
    // Played on each click; when empty, the process-wide default plays.
    std::function<void()> clickSound;
    static inline std::function<void()> defaultClickSound;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

  protected:
    void OnPressReleased() override { onPointerUp.Invoke(); }

  private:
    int armedPointer_ = -1;  // the pointer whose release may click
};

}  // namespace engine
