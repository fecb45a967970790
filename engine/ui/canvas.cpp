/*
 * Works out the layout scale for a screen size and keeps the shared list of enabled canvases.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float Canvas::ScaleFactorFor(Vec2 screen) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return constantScale;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f) {
        return 1.0f;
    }
    // For a 3840x1080 screen against 1920x1080 the logs are 1 and 0; a match of 0.5 blends them to
    // 0.5, a scale of about 1.41.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Mathf::LerpUnclamped(byWidth, byHeight, Mathf::Clamp01(matchWidthOrHeight)));
}

void Canvas::Awake() {
    sequence_ = ++nextSequence_;
}

void Canvas::OnEnable() {
    enabled_.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(enabled_, this);
}

}  // namespace engine
