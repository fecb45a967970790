#pragma once
// A loading screen that opens the gameplay scene: activating its object
// starts the count, and the scene loads when the count ends. Nothing else
// refers to it; a scene uses it by placing it on a loading panel's object.
#include "engine/core/component.hpp"
#include "engine/ui/text.hpp"

namespace game {

class LoadingManager : public engine::Component {
  public:
    float delay = 3.0f;  // length of the count
    engine::Text* percentageText = nullptr;

    // Each enabling starts a count; two counts end in the same scene load.
    void OnEnable() override;
    float lerpAmount() const { return lerpAmount_; }

  private:
    engine::Routine LoadScene(float seconds);
    float lerpAmount_ = 0.0f;
};

}  // namespace game
