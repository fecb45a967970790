#pragma once
// The garage's UPGRADE view: the browsed car's four upgrades, each a bar of
// bought steps with the next step's effect and price, bought with coins. The
// steps stay with the car in the profile ("UpgradeEngine3" and its kin).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/base/upgrade_steps.hpp"
#include "game/vehicle/upgrade_data.hpp"

namespace game {

class CarUpgrades : public engine::Component {
  public:
    struct Row {
        std::vector<engine::Image*> steps;  // one segment per step, lit once bought
        engine::Text* effect = nullptr;     // what the next step adds
        engine::Text* price = nullptr;      // the next step's coins, or MAX
        engine::Button* buy = nullptr;
    };
    UpgradeData data;
    std::array<Row, kUpgradeKinds> rows;
    engine::Text* carNameText = nullptr;
    // Coins short of the next step: the menu's answer (the shop on its coins).
    std::function<void()> coinsShort;

    // Shows `car`'s steps; the buttons then buy for it.
    void Show(int car);
    // Asks before buying the next step of `upgrade`; on a yes coins and step
    // change together, in the same frame, so the profile commits both or neither.
    void _Buy(Upgrade upgrade);

    int car() const { return car_; }

  private:
    void ShowRow(Upgrade upgrade, int bought);
    void Purchase(int car, Upgrade upgrade, int bought);

    int car_ = 0;
};

// "ENGINE", as the view and its question name it.
const char* UpgradeName(Upgrade upgrade);
// What the step after `bought` adds, as the view says it: "+5 KM/H, +5% PULL".
std::string UpgradeEffectLabel(Upgrade upgrade, const UpgradeData& data, int bought);

}  // namespace game
