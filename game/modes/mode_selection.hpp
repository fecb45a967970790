#pragma once
// The mode selection panel: the player's totals, which modes are still
// locked, and the choice of mode. Endless and no-damage mode lead on to the
// traffic-direction choice, challenge mode to the level selection; the daily
// road starts at once (it is always one-way, and always open).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {
class Text;
}

namespace game {

// The daily road's last seven days as the card shows them: "TODAY 1,234",
// then "JAN 02  -" for a day not played, down to six days ago.
std::string DailyDaysLabel(int today);

class ModeSelection : public engine::Component {
  public:
    engine::Text* totalDistanceText = nullptr;
    engine::Text* totalCarsEquippedText = nullptr;  // "6/10"
    engine::GameObject* ModeType = nullptr;         // the traffic-direction panel
    engine::GameObject* backButton = nullptr;       // hidden while ModeType is open
    // One per mode, by mode number; a locked mode's image stays as the scene set it.
    std::vector<engine::GameObject*> lockImages;
    // The daily road card's last seven days, one line each, today first.
    engine::Text* dailyDaysText = nullptr;
    // The menu's moves, set by the menu scene: on to the level selection, and
    // the run's loading once the mode and direction are chosen.
    std::function<void()> showLevelSelection;
    std::function<void()> startRun;

    // Each enabling opens endless mode and refreshes the panel from the profile.
    void OnEnable() override;
    void Init();
    // "TotalCarsEqquiped" becomes the highest owned car index plus one (not a
    // count); with no car owned it is left alone.
    void GetTotalCarsEquipped();

    void _SelectMode(int modeIndex);
    void _ModeType(int modeType);
    void _CloseModeType();
};

}  // namespace game
