#pragma once
// Rain on the windscreen seen from the driver's seat: drops land at random
// places on the glass, run down it when the car is slow and are blown up and
// apart when it is fast, then dry away and land again elsewhere. Their places
// come from their own seed, never from the run's random numbers.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "content/mesh/seeded_random.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class PlayerController;
class WeatherCycle;

class WindscreenDrops : public engine::Component {
  public:
    std::vector<engine::MeshRenderer*> drops;  // children of the glass
    std::shared_ptr<engine::Material> material;
    const WeatherCycle* weather = nullptr;
    const PlayerController* car = nullptr;  // none: a car at rest
    // The glass in its own space: x across, y up, drops at z.
    float halfWidth_m = 0.75f;
    float bottom_m = -0.17f;
    float top_m = 0.45f;
    float z_m = 0.0f;
    float fullSpeed_mps = 30.0f;
    float alpha = 0.85f;  // at full rain
    uint64_t seed = 1;
    // The glass is in view only while this says so (none: always).
    std::function<bool()> inView;

    void LateUpdate() override;

    // Where a drop moves on the glass at a speed: down when slow, up and out when fast.
    static engine::Vec2 Drift(const engine::Vec2& at, float speed_mps, float fullSpeed_mps);
    // The drops' places on the glass (for tests).
    engine::Vec2 PlaceOf(size_t drop) const { return state_[drop].at; }

  private:
    struct Drop {
        engine::Vec2 at{0.0f};
        float size_m = 0.0f;
        float age_s = 0.0f;
        float life_s = -1.0f;  // below 0: yet to land
    };
    void Land(Drop& drop);

    std::vector<Drop> state_;
    content::SeededRandom rng_{1};
    bool seeded_ = false;
};

}  // namespace game
