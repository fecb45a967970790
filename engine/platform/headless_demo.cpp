/*
 * Builds a scene of cars that drive forward at their own speeds while one component moves them
 * sideways between lanes. The builder fills that component's list with plain pointers to the cars'
 * drivers; the lane routine and the report both read it, so the cars must stay alive while either
 * runs.
 */
#include "engine/platform/headless_demo.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/run_report.hpp"

namespace engine {
namespace {

constexpr int kLanes = 8;
constexpr float kLaneWidthM = 3.5f;
constexpr int kCars = 64;

struct DemoCar : Component {
    float speedMps = 25.0f;
    void Update() override {
        transform().Translate({0, 0, speedMps * Time::deltaTime()}, Space::World);
    }
};

// Moves a random car to a random lane every half second.
struct LaneChanger : Component {
    std::vector<DemoCar*> cars;
    int laneChanges = 0;
    int reportId = 0;

    void Start() override { StartRoutine(ChangeLanes()); }
    void OnEnable() override {
        if (auto* report = Engine::Current().FindService<RunReport>()) {
            // The provider captures this object, so OnDisable has to remove it before the object
            // can go away.
            reportId = report->AddProvider([this](RunReport& r) {
                double lead = 0.0;
                for (DemoCar* car : cars) lead = std::max(lead, car->transform().position().z);
                r.Set("demoCars", static_cast<long long>(cars.size()));
                r.Set("demoLaneChanges", static_cast<long long>(laneChanges));
                r.Set("demoLeadMetres", lead);
            });
        }
    }
    void OnDisable() override {
        if (auto* report = Engine::Current().FindService<RunReport>())
            report->RemoveProvider(reportId);
    }
    Routine ChangeLanes() {
        for (;;) {
            co_await WaitSeconds(0.5f);
            // The index is valid only because the integer Range leaves out its upper bound; the
            // lane pick below relies on the same.
            DemoCar* car =
                cars[static_cast<size_t>(Random::Range(0, static_cast<int>(cars.size())))];
            DVec3 p = car->transform().position();
            // Lanes are centred on x = 0: lane 0 gives (0 - 3.5) * 3.5 = -12.25 and lane 7 gives
            // 12.25. Height and distance are kept.
            p.x = (Random::Range(0, kLanes) - (kLanes - 1) * 0.5) * kLaneWidthM;
            car->transform().SetPosition(p);
            ++laneChanges;
        }
    }
};

}  // namespace

void BuildHeadlessDemo() {
    auto& changer = CreateObject("LaneChanger").AddComponent<LaneChanger>();
    GameObject& traffic = CreateObject("Traffic");
    for (int i = 0; i < kCars; ++i) {
        GameObject& car = CreateObject("Car" + std::to_string(i), &traffic);
        const int lane = i % kLanes;
        // Cars fill the lanes in turn, 12 m further on each time, so two neighbours in one lane
        // start 96 m apart: car 1 is at 12 m and car 9 at 108 m.
        car.transform().SetPosition({(lane - (kLanes - 1) * 0.5) * kLaneWidthM, 0.0, i * 12.0});
        auto& driver = car.AddComponent<DemoCar>();
        driver.speedMps = Random::Range(20.0f, 35.0f);
        changer.cars.push_back(&driver);
    }
}

void RegisterHeadlessDemo(Engine& engine, int buildIndex) {
    engine.RegisterScene(buildIndex, BuildHeadlessDemo);
}

}  // namespace engine
