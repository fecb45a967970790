#pragma once
// The level selection panel: one button per challenge level, coloured as
// completed, frontier or locked. Choosing an open level stores it, shows its
// number and has its description typed; the run starts when the typing and a
// moment to read are over, or at once from the start button.
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "game/modes/level_data.hpp"

namespace engine {
class Text;
}

namespace game {

class TextTypeWriter;

class LevelSelection : public engine::Component {
  public:
    // The children of each level button, by position.
    static constexpr int kNumberChild = 0;    // label with the level's number
    static constexpr int kLockChild = 1;      // lock icon
    static constexpr int kFrontierChild = 2;  // marks the level to play next
    static constexpr int kCheckChild = 3;     // optional: marks a completed level

    TextTypeWriter* textTypeWriter = nullptr;
    engine::Transform* buttonsPanel = nullptr;  // child i is level i's button
    engine::GameObject* descriptionContent = nullptr;
    engine::Text* descriptionText = nullptr;
    engine::Text* levelCountText = nullptr;             // the level as the player counts it
    engine::Color unlocked{0.18f, 0.70f, 0.52f, 1.0f};  // completed levels
    engine::Color locked{0.30f, 0.33f, 0.40f, 1.0f};
    engine::Color current{1.0f, 0.64f, 0.12f, 1.0f};  // the frontier level
    std::vector<LevelData> descriptions;              // by level number
    // The run's loading, set by the menu scene.
    std::function<void()> startRun;

    // Reads the progress, draws the random replay once every level is done,
    // and rebuilds the buttons and their listeners.
    void OnEnable() override;
    void OnLevelSelect(int index);
    void _StartButton();
    void _StartNowButton();
    // The description card's close button: back to the levels, nothing started.
    void _CloseDescription();
    // The card never reopens by itself with the panel.
    void OnDisable() override;

  private:
    void RemoveAllListener();
    void InitLevel();
    void ShowDescription(int index);
    int levelReached = 0;
};

}  // namespace game
