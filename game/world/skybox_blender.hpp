#pragma once
// The time of day: day, evening and night in turn, one step per
// "SkyboxTrigger" the car enters. A step swaps the sky for a random material
// of the phase and tints the light, the ambient horizon band and the
// environment materials with the phase's colour, at once; a phase that has a
// look also sets the rest of the ambient light, the light's strength and
// direction, and the fog with it. Only the sky on show and, once it has
// settled, the next phase's sky (drawn then) hold their baked pixels.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Light;
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

// What a phase sets beside its colour.
struct PhaseLook {
    engine::Color ambientSky{1.0f};
    engine::Color ambientGround{1.0f};
    float lightIntensity = 1.0f;
    engine::Quat lightRotation{1.0f, 0.0f, 0.0f, 0.0f};  // the light shines along its +z
    engine::Color fogColor{1.0f};
    float fogStart_m = 0.0f;
    float fogEnd_m = 300.0f;
};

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
    // Without a look, a phase leaves fog, light strength and the other ambient
    // colours as they were.
    std::optional<PhaseLook> dayLook, eveningLook, nightLook;

    // The next phase's sky is drawn and starts baking this long after a
    // change, so the first frames of a run do not share the processor with it.
    static constexpr float kPrepareNextAfterSeconds = 3.0f;

    // The run starts in daytime.
    void Start() override;
    void Update() override;
    // Moves on to the next phase; called by the player car on each "SkyboxTrigger".
    void ChangeSkybox();
    // The look of the phase shown now; none before the first phase or for a
    // phase without one.
    const PhaseLook* CurrentLook() const { return currentLook_; }
    // The colour the phase shown now tints the environment with.
    const engine::Color& CurrentColor() const { return currentColor_; }
    // The phase on show: 0 day (also before the first), 1 evening, 2 night.
    int PhaseShown() const { return index < 0 ? 0 : static_cast<int>(PhaseOfSlot(index)); }
    // How many phases have been shown, the first included.
    int PhasesShown() const { return phasesShown_; }

  private:
    enum Phase { kDay, kEvening, kNight };
    static Phase PhaseOfSlot(int slot);
    const Materials& CandidatesOf(Phase phase) const;
    // One of the phase's skies at random; none when it has none.
    std::shared_ptr<engine::Material> Draw(Phase phase) const;
    void Apply(Phase phase, int slot);
    void ApplyLook(const PhaseLook& look);
    // Lets go of every sky's pixels but the one on show and those of `kept`.
    void ReleaseSkiesBut(const Materials& kept) const;

    int index = -1;  // the current slot
    const PhaseLook* currentLook_ = nullptr;
    float prepareNextIn_ = -1.0f;                 // seconds; below 0 when nothing is due
    std::shared_ptr<engine::Material> upcoming_;  // the next phase's sky, once drawn
    engine::Color currentColor_{1.0f};
    int phasesShown_ = 0;
};

}  // namespace game
