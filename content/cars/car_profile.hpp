#pragma once
// The side profile, cross-section widths and station layout of one car,
// evaluated from its shape record. Shared by the builder and its checks.
#include <vector>

#include "content/cars/car_shape.hpp"

namespace content {

class CarProfile {
  public:
    static constexpr float kArchGap_m = 0.045f;  // arch radius beyond the tyre
    static constexpr float kArchRamp_m = 0.08f;  // arch edge slants down to the sill over this
    static constexpr float kTipLift_m = 0.07f;   // bumpers' undercut at either end
    // Plan-view rounding at either end; the bumper undercut and the nose's
    // slope share its half-way stations, so no sliver faces appear.
    static constexpr float kTaperLength = 0.13f;
    static constexpr float kTipLiftLength = 0.5f * kTaperLength;
    static constexpr float kNoseRound = 1.0f - kTipLiftLength;  // bonnet meets the nose's slope

    CarProfile(const CarShape& shape, const CarDetail& detail);

    // Position along the car (fraction from the tail) to z in metres.
    float Z(float f) const { return (f - 0.5f) * shape.length_m; }
    float Top(float f) const;     // top line of the lower body
    float Bottom(float f) const;  // underside, rising over the wheel arches
    float HalfWidth(float f) const;
    float CabinHalfWidth() const { return shape.width_m * 0.5f - shape.cabinInset_m; }
    float TrackHalf() const { return shape.width_m * 0.5f - shape.wheelWidth_m * 0.5f - 0.015f; }
    float ArchRadius() const { return shape.wheelRadius_m + kArchGap_m; }
    // Loft stations, sorted from tail to nose, at every kink of the outline.
    std::vector<float> Stations() const;
    const CarDetail& Detail() const { return detail_; }

    const CarShape& shape;

  private:
    float TailRound() const;
    CarDetail detail_;
};

}  // namespace content
