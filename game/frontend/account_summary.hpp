#pragma once
// The options panel's account tab: what the player has earned, read from the
// profile each time the tab is shown. The scene puts it on an object that is
// active only while the options are shown and the tab is chosen, so reopening
// the options on this tab reads the figures afresh.
#include "engine/core/component.hpp"
#include "engine/ui/text.hpp"

namespace game {

class AccountSummary : public engine::Component {
  public:
    engine::Text* coinsText = nullptr;
    engine::Text* distanceText = nullptr;
    engine::Text* carsText = nullptr;        // cars owned of the ten
    engine::Text* challengesText = nullptr;  // levels reached of the fifteen

    void OnEnable() override;
};

}  // namespace game
