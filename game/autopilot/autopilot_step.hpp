#pragma once
// Puts a button on the autopilot's route: the button carries the key of the
// route's step it answers, so the autopilot needs to know no panel.
#include "engine/core/component.hpp"
#include "game/autopilot/autopilot_route.hpp"

namespace engine {
class Button;
}

namespace game {

class AutopilotStep : public engine::Component {
  public:
    RouteKey key = RouteKey::kPlay;
};

void MarkAutopilotStep(engine::Button& button, RouteKey key);

}  // namespace game
