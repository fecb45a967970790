#include "content/assembly/traffic_object.hpp"

#include <memory>
#include <string>

#include "content/assembly/shared_assets.hpp"
#include "content/mesh/palette.hpp"
#include "engine/render/primitive_meshes.hpp"

namespace content {
namespace {

// Past this a car is a few dozen pixels tall: it draws as one low-detail mesh
// with its wheels in it, one draw a kind instead of one for the body and one
// for the wheels, and a fraction of the triangles.
constexpr float kFarDistance_m = 45.0f;

struct TrafficParts {
    std::string name;
    std::shared_ptr<engine::Mesh> body, wheel;
    std::shared_ptr<engine::Mesh> far;  // body and wheels in one, at the lowest detail
    std::vector<engine::Vec3> wheelPositions;
    float wheelRadius_m = 0.0f;
    BoxShape collider;
};

// An index out of range falls back to 0, here and in the cache key, so a bad kind shares the entry
// of kind 0.
int KindIndex(int kind) {
    return kind >= 0 && kind < kTrafficKindCount ? kind : 0;
}

std::optional<engine::Color> PaintOf(std::optional<uint32_t> rgb) {
    if (!rgb) return std::nullopt;
    return Hex(*rgb & 0xFFFFFFu);
}

// One key per kind and paint: the kind in the low bits, the paint above them
// (0 for the kind's own).
int PartsKey(int kind, std::optional<uint32_t> rgb) {
    // The added 1 keeps black apart from no paint: 0x000000 gives 1, no paint gives 0. The mask
    // drops any bits above the colour. The key fits an int while there are fewer than 128 kinds.
    const int paint = rgb ? static_cast<int>(*rgb & 0xFFFFFFu) + 1 : 0;
    return KindIndex(kind) + kTrafficKindCount * paint;
}

engine::MeshData FarMesh(int kind, std::optional<uint32_t> paintRgb) {
    TrafficModel m = BuildTrafficVehicle(KindIndex(kind), 0, PaintOf(paintRgb));
    for (const engine::Vec3& at : m.wheelPositions) engine::AppendMesh(m.body, m.wheel, at);
    return std::move(m.body);
}

const TrafficParts& PartsOf(int kind, int quality, std::optional<uint32_t> paintRgb) {
    static KeyedCache<TrafficParts> cache;
    return cache.Get(PartsKey(kind, paintRgb), ClampQuality(quality), [&] {
        TrafficModel m =
            BuildTrafficVehicle(KindIndex(kind), ClampQuality(quality), PaintOf(paintRgb));
        return TrafficParts{.name = m.name,
                            .body = engine::Mesh::Create(std::move(m.body), m.name + " body"),
                            .wheel = engine::Mesh::Create(std::move(m.wheel), m.name + " wheel"),
                            .far = engine::Mesh::Create(FarMesh(kind, paintRgb), m.name + " far"),
                            .wheelPositions = m.wheelPositions,
                            .wheelRadius_m = m.wheelRadius_m,
                            .collider = m.collider};
    });
}

}  // namespace

TrafficObject BuildTrafficVehicleObject(int kind, int quality, engine::GameObject* parent,
                                        std::optional<uint32_t> paintRgb) {
    // No hooks run until the whole object is put together (a live scene would
    // otherwise start effects before their settings are in).
    engine::Engine::BuildScope scope(engine::Engine::Current());
    const TrafficParts& parts = PartsOf(kind, quality, paintRgb);
    const auto& material = Materials().traffic;
    TrafficObject t;
    t.root = &engine::CreateObject(parts.name, parent);
    t.body = &engine::CreateObject("Body", t.root);
    t.bodyRenderer = &t.body->AddComponent<engine::MeshRenderer>(parts.body, material);
    t.bodyRenderer->farMesh = parts.far;
    t.bodyRenderer->farDistance = kFarDistance_m;
    for (const engine::Vec3& at : parts.wheelPositions) {
        engine::GameObject& wheel = engine::CreateObject("Wheel", t.body);
        wheel.transform().SetLocalPosition(engine::DVec3(at));
        // Far off, the body's far mesh carries the wheels.
        wheel.AddComponent<engine::MeshRenderer>(parts.wheel, material).farDistance =
            kFarDistance_m;
        t.wheels.push_back(&wheel);
    }
    t.wheelRadius_m = parts.wheelRadius_m;
    t.collider = parts.collider;
    return t;
}

}  // namespace content
