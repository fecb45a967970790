#pragma once
// Widens its camera's vertical field of view on narrow pictures so at least
// `minHorizontalFieldOfView` degrees stay in view across: a showroom car framed
// for a landscape screen stays whole on a portrait one. It also slides the
// picture (the camera's lens shift) by the orientation's amount, so the car
// sits in the room the interface leaves it on either kind of screen.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

// The vertical field of view, in degrees, that shows at least `minHorizontal`
// degrees across on a picture of this width over height, and never less than
// `vertical`.
float VerticalFieldOfViewFor(float vertical, float minHorizontal, float aspect);

class FitFieldOfView : public engine::Component {
  public:
    float verticalFieldOfView = 38.0f;       // degrees, on wide pictures
    float minHorizontalFieldOfView = 50.0f;  // degrees
    engine::Vec2 landscapeShift{0.0f};       // lens shift at least as wide as tall
    engine::Vec2 portraitShift{0.0f};        // and on taller pictures

    void LateUpdate() override;
    // The vertical field of view for a picture of this width over height.
    float VerticalFor(float aspect) const;
};

}  // namespace game
