#pragma once
// The main menu's daily reward: a card that says which day of the seven-day
// streak a tap claims and what it pays, or that the next claim is tomorrow.
// Days one to six pay coins; day seven is a step towards the car the garage
// has on show (one watched car advertisement), or coins if that car is owned.
#include <toml++/toml.h>

#include <ctime>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/data_ranges.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class CarSelection;

// assets/data/daily.toml: seven coin amounts; any other count, or a value of
// the wrong kind, stops the game naming the file and line.
std::vector<int> ReadDailyCoins(const toml::table& table,
                                const std::string& fileName = "daily.toml");
// Each amount 1 to 100,000, checked as the file loads.
std::span<const engine::DataRange> DailyDataRanges();

class DailyReward : public engine::Component {
  public:
    std::vector<int> coins = std::vector<int>(7, 100);  // by streak day, 1 first
    CarSelection* garage = nullptr;                     // its browsed car gets day seven's step
    engine::Button* button = nullptr;  // always pressable: a refusal answers in words
    engine::Text* detailText = nullptr;
    engine::GameObject* readyMark = nullptr;  // shown while a claim is waiting
    // The device's clock; tests set another.
    std::function<std::time_t()> now = [] { return std::time(nullptr); };

    // Reads the profile as the menu shows, and twice a second after: the
    // garage may change the car on show, and midnight may pass.
    void OnEnable() override;
    void Update() override;
    // Claims today's reward when the rules allow it, and says what it paid.
    void _Claim();

  private:
    void Refresh();
    std::string RewardText(int day) const;
    // Day seven pays a step towards the browsed car while it is not owned.
    bool PaysACarStep(int day) const;

    float sinceRefresh_s_ = 0.0f;
};

}  // namespace game
