#pragma once
// The achievements screen's cards, read from the profile each time it opens:
// each its progress bar and figure, or lit and ticked once earned, and the
// count earned of all.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "game/modes/achievements.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class AchievementList : public engine::Component {
  public:
    struct Card {
        engine::Image* face = nullptr;  // lit once earned
        engine::Image* icon = nullptr;
        engine::Text* progress = nullptr;  // "37.2/100 KM", or "EARNED"
        engine::Image* fill = nullptr;
        engine::GameObject* earnedMark = nullptr;
    };
    // One card each, in the table's order.
    std::vector<Achievement> achievements;
    std::vector<Card> cards;
    engine::Text* summary = nullptr;  // "7/23"
    engine::Color earnedEdge{1.0f};
    engine::Color waitingEdge{1.0f};
    engine::Color earnedIcon{1.0f};
    engine::Color waitingIcon{1.0f};

    void OnEnable() override;
};

}  // namespace game
