/*
 * Builds the run's traffic pool: one object with the pooling component, a child marker per lane
 * centre, and a record for each kind and paint. A record holds a build function instead of a
 * finished car, so what the function needs is captured by value. Values pass from the traffic data
 * through AddKind into a TrafficTuning, and reach a copy's components when that function is
 * called. A challenge level shortens the list last, once the records of all kinds are in it.
 */
#include "game/scenes/gameplay_traffic.hpp"

#include <optional>
#include <string>

#include "content/assembly/traffic_object.hpp"
#include "content/road/road_layout.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/base/tags.hpp"
#include "game/vehicle/damage_flash.hpp"
#include "game/world/traffic_car.hpp"
#include "game/world/traffic_pooling.hpp"

namespace game {
namespace {

// Templates wait far behind the start, so every copy enters play at the first
// recycling pass once the run starts.
constexpr engine::DVec3 kParkedPosition{0.0, 0.0, -1000.0};

// What one template copy is built with.
struct TrafficTuning {
    // AddKind sets all four fields from the data, so these defaults reach no car built here.
    float speed = 18.0f;
    float slowdownFactor = 0.3f;
    float slowdownTime = 1.0f;
    float closeCallMargin = 1.6f;
};

// Passing within the margin of either side, along the car's whole length,
// counts as a close call when the player leaves the volume.
engine::BoxCollider& AddCloseCallVolume(engine::GameObject& root, const content::BoxShape& box,
                                        float margin) {
    // A child object, so the volume can carry its own tag while the root keeps the traffic car's
    // tag.
    engine::GameObject& o = engine::CreateObject("CloseCall", &root);
    o.SetTag(Tags::kCloseCall);
    auto& volume = o.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    volume.center = box.center;
    // The margin counts twice because size is the full width: a 2 m wide car with a 1.6 m margin
    // gets a 5.2 m volume, 1.6 m beyond each side.
    volume.size = {box.size.x + 2.0f * margin, box.size.y, box.size.z};
    return volume;
}

engine::GameObject& BuildTemplateCopy(int kind, int quality, std::optional<uint32_t> paint,
                                      const TrafficTuning& tuning) {
    const content::TrafficObject car =
        content::BuildTrafficVehicleObject(kind, quality, nullptr, paint);
    engine::GameObject& root = *car.root;
    root.SetTag(Tags::kTrafficCar);
    root.SetLayer(kTrafficCarsLayer);
    auto& body = root.AddComponent<engine::BoxCollider>();
    // The same box shapes the close call volume below, which keeps the two aligned.
    body.center = car.collider.center;
    body.size = car.collider.size;
    root.AddComponent<engine::Rigidbody>().isKinematic = true;  // moved by its transform
    engine::BoxCollider& closeCall = AddCloseCallVolume(root, car.collider, tuning.closeCallMargin);
    root.AddComponent<DamageFlash>().playerBody = car.body;
    auto& traffic = root.AddComponent<TrafficCar>();
    traffic.closeCallVolume = &closeCall;
    traffic.speed = tuning.speed;
    traffic.slowdownFactor = tuning.slowdownFactor;
    traffic.slowdownTime = tuning.slowdownTime;
    traffic.bodyCollider = &body;
    traffic.trafficCarsLayer = engine::LayerMask::Of(kTrafficCarsLayer);
    return root;
}

TrafficCars Record(int kind, int quality, std::optional<uint32_t> paint, int frequency,
                   const TrafficTuning& tuning) {
    TrafficCars record;
    record.frequency = frequency;
    record.trafficCar = {.name = kTrafficKindNames[static_cast<size_t>(kind)],
                         .build = [kind, quality, paint, tuning]() -> engine::GameObject& {
                             // Captured by value: the tuning is a local of AddKind and is gone by
                             // the time a copy is built later.
                             return BuildTemplateCopy(kind, quality, paint, tuning);
                         },
                         .position = kParkedPosition};
    return record;
}

// One record per paint of the kind, or one in the kind's own colour when the
// data lists none.
void AddKind(TrafficPooling& pooling, const TrafficData& data, int kind, int quality) {
    const TrafficKindData& k = data.kinds[static_cast<size_t>(kind)];
    const TrafficTuning tuning{.speed = k.speed,
                               .slowdownFactor = data.slowdownFactor,
                               .slowdownTime = data.slowdownTime,
                               .closeCallMargin = data.closeCallMargin};
    if (k.paints.empty()) {
        // Each record carries the kind's full frequency, not a part of it, so a kind with three
        // paints adds three records of that frequency.
        pooling.trafficCars.push_back(Record(kind, quality, std::nullopt, k.frequency, tuning));
    }
    for (const uint32_t paint : k.paints) {
        pooling.trafficCars.push_back(Record(kind, quality, paint, k.frequency, tuning));
    }
}

}  // namespace

TrafficPooling& BuildGameplayTraffic(const TrafficData& data, int quality, int challengeLevel) {
    engine::GameObject& o = engine::CreateObject("TrafficPooling");
    auto& pooling = o.AddComponent<TrafficPooling>();
    pooling.hornReach_m = data.hornReach_m;
    pooling.moveOverSeconds = data.hornMoveSeconds;
    for (const float x : content::road::LaneCenters()) {
        engine::GameObject& lane = engine::CreateObject("TrafficLane", &o);
        lane.transform().SetLocalPosition({x, 0.0, 0.0});
        pooling.trafficLines.push_back(&lane.transform());
    }
    for (int kind = 0; kind < static_cast<int>(data.kinds.size()); ++kind) {
        AddKind(pooling, data, kind, quality);
    }
    const std::vector<int>& shares = data.challengeRecords;
    // Level -1 and levels past the end of the list keep the whole pool.
    if (challengeLevel >= 0 && static_cast<size_t>(challengeLevel) < shares.size()) {
        const auto kept = static_cast<size_t>(shares[static_cast<size_t>(challengeLevel)]);
        // Records are dropped from the end, so the order of kinds and paints decides which stay: a
        // share of 5 out of 12 keeps the first five. A share at or above the count changes
        // nothing.
        if (kept < pooling.trafficCars.size()) pooling.trafficCars.resize(kept);
    }
    return pooling;
}

}  // namespace game
