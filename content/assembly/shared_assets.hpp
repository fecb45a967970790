#pragma once
// Meshes and materials are built once per process and shared by every object
// that shows them: repeated chunks, props and cars then draw as one instanced
// batch, and a second scene build costs nothing. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace content {

// A rotation that turns +z (a particle system's axis, a light's direction) to `direction`.
engine::Quat TurnForwardTo(const engine::Vec3& direction);

// Clamps a quality level to 0..2, the levels the generators know.
int ClampQuality(int quality);

// One value per (a, b) key, made by `build` the first time it is asked for.
template <class Value>
class KeyedCache {
  public:
    const Value& Get(int a, int b, const std::function<Value()>& build) {
        auto found = values_.find({a, b});
        if (found == values_.end()) found = values_.emplace(std::pair{a, b}, build()).first;
        return found->second;
    }

  private:
    std::map<std::pair<int, int>, Value> values_;
};

std::shared_ptr<engine::Material> MakeMaterial(std::string name, engine::Shader shader,
                                               engine::Color color = engine::Color(1.0f),
                                               engine::BlendMode blend = engine::BlendMode::Opaque);

// Materials that many kinds of object share. The environment ones start white
// and are tinted by the time of day.
struct SharedMaterials {
    std::shared_ptr<engine::Material> carParts;     // lit: trim, glass, wheels (colours baked)
    std::shared_ptr<engine::Material> lamps;        // unlit: headlights, brake lamps
    std::shared_ptr<engine::Material> flame;        // unlit additive: nitro flame cones
    std::shared_ptr<engine::Material> shadow;       // unlit alpha: blob shadows
    std::shared_ptr<engine::Material> traffic;      // lit: traffic bodies and wheels
    std::shared_ptr<engine::Material> pickups;      // lit: collectables
    std::shared_ptr<engine::Material> road;         // road chunks: asphalt, paint, rails
    std::shared_ptr<engine::Material> nearScenery;  // props beside the road
    std::shared_ptr<engine::Material> farScenery;   // trees, hills and buildings beyond
    // Unlit: the lamps' light is in the tunnel's colours, by day and night alike.
    std::shared_ptr<engine::Material> tunnel;
    std::shared_ptr<engine::Material> tunnelRoad;  // the road chunk under it, lamp-lit
    // Unlit: buildings' panes, dull glass by day and glowing at night.
    std::shared_ptr<engine::Material> windows;
};
// The light the tunnel's lamps throw on the road.
inline constexpr engine::Color kTunnelRoadLight{0.78f, 0.72f, 0.62f, 1.0f};
// The lit panes' colour for each time of day: day, evening, night.
inline constexpr engine::Color kWindowGlow[] = {
    {0.36f, 0.42f, 0.5f, 1.0f}, {0.78f, 0.66f, 0.48f, 1.0f}, {1.0f, 0.86f, 0.58f, 1.0f}};
const SharedMaterials& Materials();

}  // namespace content
