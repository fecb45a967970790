/*
 * Sets the camera's angle and lens shift from its current aspect every frame, so a turned or
 * resized screen needs no event.
 */
#include "game/util/fit_field_of_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.hpp"

namespace game {

float VerticalFieldOfViewFor(float vertical, float minHorizontal, float aspect) {
    // Half the picture's width at distance 1; over the aspect it is half the height. For 50
    // degrees at aspect 0.5: 0.466 / 0.5 = 0.933, so about 86 degrees.
    const float halfWidth = std::tan(minHorizontal * 0.5f * engine::Mathf::Deg2Rad);
    const float needed =
        2.0f * std::atan(halfWidth / std::max(aspect, 0.01f)) * engine::Mathf::Rad2Deg;
    return std::max(vertical, needed);
}

float FitFieldOfView::VerticalFor(float aspect) const {
    return VerticalFieldOfViewFor(verticalFieldOfView, minHorizontalFieldOfView, aspect);
}

void FitFieldOfView::LateUpdate() {
    engine::Camera& camera = *GetComponent<engine::Camera>();
    camera.fieldOfView = VerticalFor(camera.aspect);
    camera.lensShift = camera.aspect >= 1.0f ? landscapeShift : portraitShift;
}

}  // namespace game
