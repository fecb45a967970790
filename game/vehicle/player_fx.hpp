#pragma once
// The visible reactions of one car body: brake lamps, skid marks, nitro flames
// and glow, gear bursts and contact sparks. Particle and trail effects show
// only on devices with at least 3072 MB; switching anything off always works.
#include <vector>

#include "engine/core/engine.hpp"

namespace engine {
class ParticleSystem;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace game {

class PlayerFx : public engine::Component {
  public:
    static constexpr int kHighMemoryMb = 3072;

    engine::Transform* hoodPivot = nullptr;
    engine::Prefab contactSparkle;  // one spark effect, copied into the pool
    int maximumContactSparkle = 5;
    engine::Prefab collisionEffect;  // burst spawned at a traffic hit
    engine::GameObject* goldenParticleEffect = nullptr;
    std::vector<engine::GameObject*> flames;
    std::vector<engine::GameObject*> nosBodies;
    std::vector<engine::ParticleSystem*> gearVFX;
    std::vector<engine::GameObject*> brakeLights;
    std::vector<engine::TrailRenderer*> skidmarks;  // 0 left, 1 right, then extras

    void Start() override;

    void EnableBrakeLights();
    void DisableBrakeLights();
    void EnableSkidmarks();
    void EnableLeftSkidmark();
    void EnableRightSkidmark();
    void DisableSkidmarks();
    void EnableFlamesOnly();
    void EnableAllNosParticles();
    void DisableAllNosParticles();
    void CollisionParticles(const engine::DVec3& contactPoint);
    void PlayGearVFX();

    const std::vector<engine::ParticleSystem*>& sparklePool() const { return contactSparkeList; }

  private:
    static bool EffectsAllowed();
    static void SetActive(const std::vector<engine::GameObject*>& objects, bool active);

    std::vector<engine::ParticleSystem*> contactSparkeList;
    engine::GameObject* allContactParticles = nullptr;
};

}  // namespace game
