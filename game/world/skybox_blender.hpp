#pragma once
// The time of day: day, evening and night in turn, one step per
// "SkyboxTrigger" the car enters. A step swaps the sky for a random material
// of the phase and tints the light, the ambient horizon band and the
// environment materials with the phase's colour, at once.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Light;
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class SkyboxBlender : public engine::Component {
  public:
    using Materials = std::vector<std::shared_ptr<engine::Material>>;

    engine::Light* directionalLight = nullptr;
    engine::MeshRenderer* _renderer = nullptr;  // the sky dome
    engine::Color dayColor{1.0f};
    engine::Color eveningColor{1.0f};
    engine::Color nightColor{1.0f};
    Materials dayMaterials;
    Materials eveningMaterials;
    Materials nightMaterials;
    // The cycle's slots: 0 day, 1 evening, 2 night, any further slot day. Each
    // holds the sky material last drawn for it.
    Materials _materials;
    Materials _environmentMaterials;  // main colour follows the phase

    // The run starts in daytime.
    void Start() override;
    // Moves on to the next phase; called by the player car on each "SkyboxTrigger".
    void ChangeSkybox();

  private:
    enum Phase { kDay, kEvening, kNight };
    void Apply(Phase phase, int slot);

    int index = -1;  // the current slot
};

}  // namespace game
