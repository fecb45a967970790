#pragma once
// Keeps the car's engine sound running with its pitch following the revs, and
// silent once the run is over or the camera is out of earshot.
#include "engine/core/component.hpp"

namespace game {

class PlayerController;
struct RunStatus;

class Audio : public engine::Component {
  public:
    float pitchMultiplier = 1.0f;
    float lowPitchMin = 1.0f;  // factor at 0 revs
    float lowPitchMax = 6.0f;  // factor at full revs, and its upper bound
    float highPitchMultiplier = 0.25f;
    float maxRolloffDistance = 500.0f;  // world units from the main camera
    const RunStatus* run = nullptr;     // silent once it is over

    void Update() override;

  private:
    bool m_StartedSound = false;
    PlayerController* m_CarController = nullptr;
};

}  // namespace game
