#pragma once
// A coloured shape or icon filling its rectangle, optionally shown only in
// part (a health bar, a radial timer).
#include "engine/ui/graphic.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {

// A float that always holds 0..1: writing anything else stores the clamped value.
class UnitFloat {
  public:
    UnitFloat(float v = 1.0f) : v_(Mathf::Clamp01(v)) {}
    UnitFloat& operator=(float v) {
        v_ = Mathf::Clamp01(v);
        return *this;
    }
    operator float() const { return v_; }

  private:
    float v_;
};

class Image : public Graphic {
  public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    Sprite sprite;
    FillMethod fillMethod = FillMethod::None;
    UnitFloat fillAmount = 1.0f;
    // Horizontal fills grow from the left, vertical from the bottom, radial ones
    // clockwise from the top; reversed, from the other side.
    bool fillReverse = false;
    // Icons and circles keep their square shape, centred in the rectangle.
    bool preserveAspect = true;

    void Populate(UiBatch& batch, const UiDrawContext& where) override;
};

}  // namespace engine
