// Cost of one fixed step of the physics world on a busy highway, a thousand
// kilometres down the road: 200 traffic boxes driving along +z in 8 lanes,
// 60 trigger volumes (20 across the road, 40 pickups in the lanes), the guard
// rails of 20 road chunks, and the player's dynamic body pressed against one. Only PhysicsWorld's
// FixedStep is timed; moving the boxes (the game's work) is left out.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

// Every allocation of the process, ours and Bullet's, so a step that allocates shows.
#include "allocation_counter.hpp"

namespace {

void* CountedAlignedAlloc(size_t size, int alignment) {
    ++bench::allocations;
    return std::aligned_alloc(static_cast<size_t>(alignment),
                              (size + alignment - 1) / alignment * alignment);
}

// Installed before main, ahead of any Bullet object.
const bool kBulletCounted = (btAlignedAllocSetCustomAligned(CountedAlignedAlloc, std::free), true);

}  // namespace

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr double kStartZ = 1.0e6;
constexpr double kStretch = 1000.0;  // traffic wraps around this length of road
constexpr double kStep = 0.02;
constexpr int kLanes = 8;
constexpr int kCarsPerLane = 25;

struct EventCounter : Component {
    void OnTriggerEnter(Collider&) override { ++events; }
    void OnTriggerStay(Collider&) override { ++events; }
    void OnTriggerExit(Collider&) override { ++events; }
    void OnCollisionEnter(const Collision&) override { ++events; }
    static inline long events = 0;
};

double LaneX(int lane) {
    return -14.0 + 4.0 * lane;
}

class Highway {
  public:
    Highway() : world_(engine_.AddService(std::make_unique<PhysicsWorld>())) {
        for (int lane = 0; lane < kLanes; ++lane) {
            for (int i = 0; i < kCarsPerLane; ++i) {
                const double z = kStartZ + i * (kStretch / kCarsPerLane) + lane * 3.7;
                GameObject& car = Box("traffic", {LaneX(lane), 0.75, z}, {2, 1.5f, 4.5f}, false);
                car.AddComponent<Rigidbody>().isKinematic = true;
                car.AddComponent<EventCounter>();
                traffic_.push_back({&car.transform(), 18.0 + (lane * 7 + i * 3) % 20});
            }
        }
        for (int i = 0; i < 20; ++i) {
            Box("road trigger", {0, 2, kStartZ + i * 50.0}, {32, 4, 1}, true);
        }
        for (int i = 0; i < 40; ++i) {
            pickups_.push_back(&Box("pickup", {LaneX(i % kLanes), 0.5, kStartZ + 12.5 + i * 25.0},
                                    {1, 1, 1}, true));
        }
        // Guard rails come with the road chunks, one pair per 50 m.
        for (int i = 0; i < 20; ++i) {
            for (double side : {-16.15, 16.15}) {
                Box("rail", {side, 0.4, kStartZ + 25 + i * 50.0}, {0.3f, 0.8f, 50}, false);
            }
        }
        GameObject& player = Box("player", {15, 0.7, kStartZ}, {2, 1.4f, 4.5f}, false);
        player.AddComponent<Rigidbody>();
        player.AddComponent<EventCounter>();
        player_ = &player.transform();
        for (int i = 0; i < 200; ++i) Step();  // warm-up: pools and pair caches filled
    }

    void Drive() {
        for (Car& car : traffic_) {
            DVec3 p = car.transform->position();
            p.z += car.speed * kStep;
            if (p.z > kStartZ + kStretch) p.z -= kStretch;
            car.transform->SetPosition(p);
        }
        // Steered into the right-hand rail while driving on.
        player_->SetPosition(player_->position() + DVec3(0.2, 0.0, 0.6));
    }
    void Step() {
        Drive();
        world_.FixedStep();
    }
    PhysicsWorld& world() { return world_; }
    std::vector<GameObject*>& pickups() { return pickups_; }

  private:
    struct Car {
        Transform* transform;
        double speed;  // metres per second
    };
    GameObject& Box(const char* name, DVec3 position, Vec3 size, bool trigger) {
        GameObject& o = engine_.CreateObject(name);
        o.transform().SetPosition(position);
        auto& box = o.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return o;
    }

    Engine engine_{std::make_unique<FixedClock>(1.0 / 60.0)};
    PhysicsWorld& world_;
    std::vector<Car> traffic_;
    std::vector<GameObject*> pickups_;
    Transform* player_ = nullptr;
};

// Besides the mean, reports the best mean over a block of 100 steps: on a
// shared machine that is the figure least disturbed by other processes.
template <class Work>
void TimePerStep(benchmark::State& state, Highway& highway, Work&& work) {
    constexpr int kBlock = 100;
    long steps = 0;
    long allocated = 0;
    double blockSeconds = 0.0;
    double bestBlock = 1e9;
    const long eventsBefore = EventCounter::events;
    for (auto _ : state) {
        highway.Drive();
        const long long before = bench::allocations;
        const auto start = Clock::now();
        work();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        allocated += bench::allocations - before;
        blockSeconds += seconds;
        if (++steps % kBlock == 0) {
            bestBlock = std::min(bestBlock, blockSeconds / kBlock);
            blockSeconds = 0.0;
        }
    }
    const auto perStep = [&](double total) { return total / static_cast<double>(steps); };
    state.counters["best_block_us"] = bestBlock * 1e6;
    state.counters["colliders"] = static_cast<double>(highway.world().colliderCount());
    state.counters["events_per_step"] =
        perStep(static_cast<double>(EventCounter::events - eventsBefore));
    state.counters["allocs_per_step"] = perStep(static_cast<double>(allocated));
}

void BusyHighwayStep(benchmark::State& state) {
    Highway highway;
    TimePerStep(state, highway, [&] { highway.world().FixedStep(); });
}
BENCHMARK(BusyHighwayStep)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(2.0);

// The same step with ten pooled pickups switched off and on again before it,
// as collected pickups come back: the switching is timed with the step.
void BusyHighwayStepWithPoolChurn(benchmark::State& state) {
    Highway highway;
    size_t next = 0;
    TimePerStep(state, highway, [&] {
        for (int i = 0; i < 10; ++i) {
            GameObject& pickup = *highway.pickups()[next++ % highway.pickups().size()];
            pickup.SetActive(false);
            pickup.SetActive(true);
        }
        highway.world().FixedStep();
    });
}
BENCHMARK(BusyHighwayStepWithPoolChurn)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
