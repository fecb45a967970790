#include "game/scenes/gameplay_traffic.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "content/assembly/traffic_object.hpp"
#include "content/road/road_layout.hpp"
#include "engine/core/data_file.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/base/tags.hpp"
#include "game/vehicle/damage_flash.hpp"
#include "game/world/traffic_car.hpp"
#include "game/world/traffic_pooling.hpp"

namespace game {
namespace {

constexpr const char* kDataFile = "traffic.toml";
// Data table names in content::TrafficKind order.
constexpr std::array<const char*, 6> kKindNames{"hatchback", "saloon", "suv",
                                                "van",       "lorry",  "bus"};
// Templates wait far behind the start, so every copy enters play at the first
// recycling pass once the run starts.
constexpr engine::DVec3 kParkedPosition{0.0, 0.0, -1000.0};

struct TrafficTuning {
    float speed = 18.0f;
    float slowdownFactor = 0.3f;
    float slowdownTime = 1.0f;
    float closeCallMargin = 1.6f;
};

// Passing within the margin of either side, along the car's whole length,
// counts as a close call when the player leaves the volume.
engine::BoxCollider& AddCloseCallVolume(engine::GameObject& root, const content::BoxShape& box,
                                        float margin) {
    engine::GameObject& o = engine::CreateObject("CloseCall", &root);
    o.SetTag(Tags::kCloseCall);
    auto& volume = o.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    volume.center = box.center;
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
    record.trafficCar = {.name = kKindNames[static_cast<size_t>(kind)],
                         .build = [kind, quality, paint, tuning]() -> engine::GameObject& {
                             return BuildTemplateCopy(kind, quality, paint, tuning);
                         },
                         .position = kParkedPosition};
    return record;
}

// One record per paint of the kind, or one in the kind's own colour when the
// data lists none.
void AddKind(TrafficPooling& pooling, const engine::DataReader& data, int kind, int quality,
             TrafficTuning tuning) {
    const std::string name = kKindNames[static_cast<size_t>(kind)];
    tuning.speed = static_cast<float>(data.Number(name + ".speed", tuning.speed));
    const int frequency =
        static_cast<int>(std::max<int64_t>(0, data.Integer(name + ".frequency", 1)));
    const std::vector<int64_t> paints = data.IntegerList(name + ".paints");
    if (paints.empty()) {
        pooling.trafficCars.push_back(Record(kind, quality, std::nullopt, frequency, tuning));
    }
    for (const int64_t rgb : paints) {
        const auto paint = static_cast<uint32_t>(rgb & 0xFFFFFF);
        pooling.trafficCars.push_back(Record(kind, quality, paint, frequency, tuning));
    }
}

}  // namespace

TrafficPooling& BuildGameplayTraffic(const toml::table& trafficData, int quality) {
    const engine::DataReader data(trafficData, kDataFile);
    TrafficTuning tuning;
    tuning.slowdownFactor =
        static_cast<float>(data.Number("slowdown_factor", tuning.slowdownFactor));
    tuning.slowdownTime = static_cast<float>(data.Number("slowdown_time", tuning.slowdownTime));
    tuning.closeCallMargin =
        static_cast<float>(data.Number("close_call_margin", tuning.closeCallMargin));

    engine::GameObject& o = engine::CreateObject("TrafficPooling");
    auto& pooling = o.AddComponent<TrafficPooling>();
    for (const float x : content::road::LaneCenters()) {
        engine::GameObject& lane = engine::CreateObject("TrafficLane", &o);
        lane.transform().SetLocalPosition({x, 0.0, 0.0});
        pooling.trafficLines.push_back(&lane.transform());
    }
    for (int kind = 0; kind < static_cast<int>(kKindNames.size()); ++kind) {
        AddKind(pooling, data, kind, quality, tuning);
    }
    return pooling;
}

}  // namespace game
