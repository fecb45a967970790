#pragma once
// The options' steering rows: a two-way switch between the arrow buttons and
// tilting the phone, and the tilt's sensitivity slider. On a device with no
// tilt sensor both are greyed out and take no press.
#include "engine/core/component.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace game {

class SteeringOptions : public engine::Component {
  public:
    // The switch's two halves: each a button, its lit highlight and caption.
    struct Choice {
        engine::Button* button = nullptr;
        engine::GameObject* selected = nullptr;
        engine::Text* caption = nullptr;
    };
    Choice buttons;
    Choice tilt;
    engine::Slider* sensitivity = nullptr;
    // The veil over the rows and the note that says why, shown with no sensor.
    engine::GameObject* unavailable = nullptr;

    // Each time the rows show: the stored choice, and whether it may change.
    void OnEnable() override { Show(); }
    void _Buttons() { Choose(false); }
    void _Tilt() { Choose(true); }
    void OnSensitivity(float value);

  private:
    void Choose(bool tiltSteers);
    void Show();
};

}  // namespace game
