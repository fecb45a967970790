#pragma once
// Widens its camera's vertical field of view on narrow pictures so at least
// `minHorizontalFieldOfView` degrees stay in view across: a showroom car framed
// for a landscape screen stays whole on a portrait one.
#include "engine/core/component.hpp"

namespace game {

class FitFieldOfView : public engine::Component {
  public:
    float verticalFieldOfView = 38.0f;       // degrees, on wide pictures
    float minHorizontalFieldOfView = 50.0f;  // degrees

    void LateUpdate() override;
    // The vertical field of view for a picture of this width over height.
    float VerticalFor(float aspect) const;
};

}  // namespace game
