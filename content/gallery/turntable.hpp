#pragma once
// Turns its object slowly about the vertical axis, from a starting heading.
#include "engine/core/component.hpp"

namespace content {

class Turntable : public engine::Component {
  public:
    float heading_deg = 0.0f;        // where it starts
    float degreesPerSecond = 12.0f;  // 0 holds the heading (screenshots)

    void Start() override;
    void Update() override;
};

}  // namespace content
