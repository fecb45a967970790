/*
 * Works out the vertical angle that gives the wanted horizontal one and writes it to the camera on
 * the same object.
 */
#include "game/util/fit_field_of_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.hpp"

namespace game {

// With the defaults, an aspect of 0.5 needs about 86 degrees; 16:9 needs only about 29, so 38
// stands.
float FitFieldOfView::VerticalFor(float aspect) const {
    const float halfWidth = std::tan(minHorizontalFieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    const float needed =
        2.0f * std::atan(halfWidth / std::max(aspect, 0.01f)) * engine::Mathf::Rad2Deg;
    return std::max(verticalFieldOfView, needed);
}

void FitFieldOfView::LateUpdate() {
    engine::Camera& camera = *GetComponent<engine::Camera>();
    camera.fieldOfView = VerticalFor(camera.aspect);
}

}  // namespace game
