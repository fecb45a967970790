#pragma once
// One quality button of the options panel: stores its level in the profile,
// applies it as the platform's quality level and shows which level is active.
// On first use without a stored level the level follows the device's memory.
#include "engine/core/component.hpp"

namespace game {

class GraphicsController : public engine::Component {
  public:
    enum graphicsLevel { Low = 0, Medium = 1, High = 2 };
    static constexpr int kHighMemoryMb = 3072;
    static constexpr int kMediumMemoryMb = 2048;

    graphicsLevel _graphicsLevel = Low;
    engine::GameObject* low = nullptr;   // shown while the level is 0
    engine::GameObject* med = nullptr;   // ... 1
    engine::GameObject* high = nullptr;  // ... 2

    // The first-use default, then Check.
    void OnEnable() override;
    // Stores this button's level and refreshes every quality button in the scene.
    void OnClick();
    // Shows the stored level's mark and applies it.
    void Check();
    // The level a device with this much memory starts on.
    static graphicsLevel DefaultFor(int systemMemoryMb);
    // The level the buttons will apply: the stored one, else the device's
    // default. What is built before they first run (the showroom cars) uses it.
    static int StoredLevel();
};

}  // namespace game
