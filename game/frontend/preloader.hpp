#pragma once
// The boot scene's controller: keeps the screen awake, shows the version,
// sets the profile up on the very first launch (and marks every later launch
// for the relaunch interstitial), counts to 98 % and opens the main menu.
#include "engine/core/component.hpp"
#include "engine/ui/text.hpp"

namespace game {

class Preloader : public engine::Component {
  public:
    // Set by every boot of the process; the main menu clears it when it shows
    // the relaunch interstitial.
    static inline bool fromPreloader = false;
    // Desktop counts always last this long, whatever `delay` holds.
    static constexpr float kDesktopCountSeconds = 2.0f;
    // The hold after the count, so the interstitial the menu shows can load.
    static constexpr float kHoldSeconds = 3.0f;

    float delay = 3.0f;  // length of the count on Android
    engine::Text* percentageText = nullptr;
    engine::Text* versionText = nullptr;
    engine::Text* loadingText = nullptr;  // replaced by "LOADING AD..." after the first launch

    // First frame: the boot sequence.
    void Start() override;
    float lerpAmount() const { return lerpAmount_; }

  private:
    static void SetUpProfile();
    engine::Routine LoadScene(float seconds);
    float lerpAmount_ = 0.0f;
};

}  // namespace game
