#pragma once
// The cockpit's instruments: keeps the cockpit at the driven car's eye with
// that car's bonnet in its paint ahead, turns the speedometer's needle and
// writes the speed in its three figures, as the heads-up display shows it
// (fraction dropped, no leading zeros).
#include <array>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class PlayerController;

class Dashboard : public engine::Component {
  public:
    PlayerController* car = nullptr;
    // One per car, in car-index order: its bonnet in its own space, its paint,
    // and where its eye sits in that space.
    struct Bonnet {
        std::shared_ptr<engine::Mesh> mesh;
        std::shared_ptr<engine::Material> paint;
        engine::DVec3 eye{0.0};
    };
    std::vector<Bonnet> bonnets;
    engine::MeshRenderer* bonnet = nullptr;
    engine::Transform* needlePivot = nullptr;
    std::array<engine::MeshRenderer*, 3> figures{};
    std::array<std::shared_ptr<engine::Mesh>, 10> figureMeshes{};
    // The dial: the needle's turn at no speed and at full scale, degrees
    // counter-clockwise as the driver sees it; pinned beyond full scale.
    float fromDeg = 225.0f;
    float toDeg = -45.0f;
    float fullScale_kmh = 300.0f;

    // The needle's angle from straight up for a shown speed.
    float NeedleTurn(int kmh) const;

    void LateUpdate() override;

  private:
    void ShowBonnet(int carIndex);
    void ShowFigures(int kmh);
    int shownCar_ = -1;
};

}  // namespace game
