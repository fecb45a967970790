#pragma once
// A list of the three held missions, each its text, its progress and a bar:
// on the main menu read from the profile as it shows, on the game-over card
// the lines the run just settled, a met one ticked with its pay.
#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "game/modes/missions.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class MissionList : public engine::Component {
  public:
    struct Row {
        engine::Text* text = nullptr;
        engine::Text* progress = nullptr;  // "7/10", or "+200" once met
        engine::Image* fill = nullptr;
        engine::GameObject* doneMark = nullptr;
    };
    const std::vector<Mission>* missions = nullptr;
    std::array<Row, kMissionSlots> rows;
    bool readsProfile = true;  // the menu's; the game-over card's is handed its lines

    void OnEnable() override;
    void Show(const std::array<MissionLine, kMissionSlots>& lines);
};

}  // namespace game
