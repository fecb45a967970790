#pragma once
// The ghost of the best run of this kind: drives the stored best's path beside
// the player, run time for run time, touching nothing, and says how far the
// player leads it ("+42 M") or trails it. Gone once the best run had ended.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/material.hpp"
#include "game/run/ghost_path.hpp"

namespace engine {
class Text;
}

namespace game {

class GhostCar : public engine::Component {
  public:
    std::vector<PathPoint> path;
    const engine::Transform* player = nullptr;
    engine::GameObject* model = nullptr;
    engine::Material* look = nullptr;  // faded while the player's car is close
    engine::Color color{1.0f};         // the look at its clearest
    engine::Text* leadText = nullptr;
    engine::GameObject* leadHolder = nullptr;

    void Awake() override;
    void LateUpdate() override;

    bool driving() const { return driving_; }
    // The player's lead in metres along the road (negative behind).
    double lead_m() const { return lead_m_; }

  private:
    double start_s_ = 0.0;
    double lead_m_ = 0.0;
    bool driving_ = false;
};

}  // namespace game
