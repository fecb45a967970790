#pragma once
// Cracked glass: a few thin splinters radiating from an impact point, with
// ring fragments between them. Fixed shapes, so every crash looks the same.
#include "engine/ui/graphic.hpp"

namespace game {

class GlassCracks : public engine::Graphic {
  public:
    GlassCracks() { raycastTarget = false; }
    engine::Vec2 impact{0.80f, 0.70f};  // normalised point of the rectangle
    float lineWidth = 4.0f;             // layout units
    void Populate(engine::UiBatch& batch, const engine::UiDrawContext& where) override;
};

}  // namespace game
