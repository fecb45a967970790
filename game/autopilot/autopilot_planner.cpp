#include "game/autopilot/autopilot_planner.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace game::autopilot {
namespace {

constexpr float kStep_s = 0.1f;
constexpr float kHorizon_s = 5.0f;
constexpr std::array<float, 3> kStartDelays_s{0.0f, 0.5f, 1.0f};
constexpr std::array<Throttle, 3> kThrottles{Throttle::Drive, Throttle::Nitro,
                                             Throttle::BrakeFirst};
// Room kept round the car when checking for a hit, so a near miss still counts as one.
constexpr float kHitMarginX_m = 0.3f;
constexpr float kHitMarginZ_m = 1.0f;
// A car ahead counts as in the way when it comes this close beside the car's path.
constexpr float kInTheWayMarginX_m = 0.4f;
// The safe gap to the car ahead: a fixed part, a reaction time and the braking distance.
constexpr float kSafeGapFixed_m = 3.0f;
constexpr float kReaction_s = 0.4f;
// Nitro only with this much open road, plus what the closing speed eats in its burn.
constexpr float kNitroClear_m = 50.0f;
constexpr float kNitroBurn_s = 2.5f;
constexpr float kNosFloor = 5.0f;
constexpr float kNosPerSecond = 25.0f;
constexpr float kBrakeFirst_s = 0.6f;
// A pass counts as close when the bodies are this near side by side.
constexpr float kCloseCallGap_m = 1.4f;
// Weights of a clear plan's score, in metres of road.
constexpr float kRoomWeight = 0.5f;
constexpr float kRoomCap_m = 100.0f;
// A car ahead slower than the car can brake to is a trap, worse the slower it is.
constexpr float kPerSlowLeadSpeed = 4.0f;
constexpr float kPerLaneMoved = 2.0f;
constexpr float kLeavingThePlan = 4.0f;
constexpr float kHit = -1.0e6f;
constexpr float kPerSecondClearBeforeHit = 1000.0f;

// Traffic as the game drives it: a car whose look-ahead (three of its lengths
// past its front) reaches a slower car in its lane takes that car's speed.
void QueueBehindSlowerCars(std::vector<RoadBox>& traffic) {
    for (RoadBox& car : traffic) {
        const float way = car.speedZ < 0.0f ? -1.0f : 1.0f;
        const float reach = 2.0f * car.halfZ * 3.0f + car.halfZ;
        for (const RoadBox& other : traffic) {
            const float ahead = way * (other.z - car.z);
            if (ahead <= 0.0f || ahead > reach + other.halfZ) continue;
            if (std::fabs(other.x - car.x) > 1.0f || way * other.speedZ >= way * car.speedZ)
                continue;
            car.speedZ = other.speedZ;
        }
    }
}

bool Overlap(const RoadBox& a, const RoadBox& b, float marginX, float marginZ) {
    return std::fabs(a.x - b.x) < a.halfX + b.halfX + marginX &&
           std::fabs(a.z - b.z) < a.halfZ + b.halfZ + marginZ;
}

// The nearest car ahead in the car's path, or null.
const RoadBox* CarAhead(const RoadBox& car, const std::vector<RoadBox>& traffic) {
    const RoadBox* lead = nullptr;
    for (const RoadBox& other : traffic) {
        if (other.z <= car.z) continue;
        if (std::fabs(other.x - car.x) >= car.halfX + other.halfX + kInTheWayMarginX_m) continue;
        if (!lead || other.z < lead->z) lead = &other;
    }
    return lead;
}

float GapTo(const RoadBox& car, const RoadBox& lead) {
    return lead.z - lead.halfZ - (car.z + car.halfZ);
}

// What the road ahead in the car's path promises after the plan: free road,
// less a car ahead that the car could not stay behind.
float EndValue(const CarState& car, const std::vector<RoadBox>& traffic) {
    const RoadBox* lead = CarAhead(car.box, traffic);
    if (!lead) return kRoomWeight * kRoomCap_m;
    const float room = std::min(GapTo(car.box, *lead), kRoomCap_m);
    const float tooSlow = std::max(car.minSpeed - lead->speedZ, 0.0f);
    return kRoomWeight * room - kPerSlowLeadSpeed * tooSlow * (1.0f - room / kRoomCap_m);
}

// The car's speed, nitro and tank one step on, as the driving model moves them.
void StepCar(CarState& car, const Pedals& pedals, float dt) {
    const float ramp = car.buttonRamp * dt;
    car.brakeInput = pedals.brake ? std::min(car.brakeInput + ramp, 1.0f)
                                  : std::max(car.brakeInput - ramp, 0.0f);
    const bool braking = car.brakeInput > 0.0f;
    if (pedals.nitro && car.nos > kNosFloor) car.nosOn = true;
    if (car.nos < kNosFloor || braking) car.nosOn = false;
    if (car.nosOn) car.nos -= kNosPerSecond * dt;
    float& speed = car.box.speedZ;
    if (braking) {
        speed = std::max(speed - car.maxSpeed * dt, car.minSpeed);
    } else if (car.nosOn) {
        speed = std::min(speed + car.nosAcceleration * dt, car.maxNosSpeed);
    } else {
        speed = std::min(speed + car.acceleration * dt, car.maxSpeed);
    }
    car.box.z += speed * dt;
}

void Steer(RoadBox& car, float targetX, float maxStep) {
    car.x += std::clamp(targetX - car.x, -maxStep, maxStep);
}

bool PassedClose(const RoadBox& car, const RoadBox& other) {
    return std::fabs(car.x - other.x) - car.halfX - other.halfX < kCloseCallGap_m;
}

}  // namespace

int NearestLane(const std::vector<float>& lanes, float x) {
    int nearest = 0;
    for (size_t i = 1; i < lanes.size(); ++i) {
        if (std::fabs(lanes[i] - x) < std::fabs(lanes[static_cast<size_t>(nearest)] - x)) {
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

Pedals SpeedRule(const CarState& car, const std::vector<RoadBox>& traffic, Throttle throttle,
                 bool nitroAllowed, float secondsIntoPlan) {
    Pedals pedals;
    if (throttle == Throttle::BrakeFirst && secondsIntoPlan < kBrakeFirst_s) {
        pedals.brake = true;
        return pedals;
    }
    const RoadBox* lead = CarAhead(car.box, traffic);
    const float gap = lead ? GapTo(car.box, *lead) : 1.0e6f;
    const float closing = lead ? car.box.speedZ - lead->speedZ : 0.0f;
    if (closing > 0.0f) {
        const float safeGap =
            kSafeGapFixed_m + kReaction_s * closing + closing * closing / (2.0f * car.maxSpeed);
        pedals.brake = gap < safeGap;
    }
    const float nitroClosing = std::max(car.maxNosSpeed - (lead ? lead->speedZ : 0.0f), 0.0f);
    pedals.nitro = throttle == Throttle::Nitro && nitroAllowed && !pedals.brake &&
                   car.nos > kNosFloor && gap > kNitroClear_m + kNitroBurn_s * nitroClosing;
    return pedals;
}

Outcome Rate(const World& world, const Plan& plan, int previousLane) {
    CarState car = world.car;
    std::vector<RoadBox> traffic = world.traffic;
    std::vector<bool> ahead(traffic.size());
    for (size_t i = 0; i < traffic.size(); ++i) ahead[i] = traffic[i].z > car.box.z;
    std::vector<bool> collected(world.pickups.size(), false);
    const float startZ = car.box.z;
    const float targetX = world.laneCentersX[static_cast<size_t>(plan.lane)];
    const int startLane = NearestLane(world.laneCentersX, car.box.x);

    Outcome outcome;
    float bonus = 0.0f;
    for (float t = 0.0f; t < kHorizon_s; t += kStep_s) {
        const Pedals pedals = SpeedRule(car, traffic, plan.throttle, world.wishes.nitroAllowed, t);
        StepCar(car, pedals, kStep_s);
        // Until its start the car keeps to the lane it is in.
        const float aimX =
            t >= plan.startSeconds ? targetX : world.laneCentersX[static_cast<size_t>(startLane)];
        Steer(car.box, aimX, car.steerSpeed * kStep_s);
        QueueBehindSlowerCars(traffic);
        for (size_t i = 0; i < traffic.size(); ++i) {
            RoadBox& other = traffic[i];
            other.z += other.speedZ * kStep_s;
            if (Overlap(car.box, other, kHitMarginX_m, kHitMarginZ_m)) {
                outcome.hitSeconds = t + kStep_s;
                outcome.score = kHit + kPerSecondClearBeforeHit * outcome.hitSeconds;
                return outcome;
            }
            if (ahead[i] && other.z <= car.box.z) {
                ahead[i] = false;
                if (PassedClose(car.box, other)) bonus += world.wishes.closeCallValue;
            }
        }
        for (size_t i = 0; i < world.pickups.size(); ++i) {
            if (!collected[i] && Overlap(car.box, world.pickups[i].box, 0.0f, 0.0f)) {
                collected[i] = true;
                bonus += world.pickups[i].value;
            }
        }
        if (car.box.x <= 0.0f) bonus += world.wishes.oncomingSideValue * kStep_s;
    }
    outcome.score = car.box.z - startZ + bonus + EndValue(car, traffic) -
                    kPerLaneMoved * static_cast<float>(std::abs(plan.lane - startLane)) -
                    (plan.lane != previousLane ? kLeavingThePlan : 0.0f);
    return outcome;
}

Plan Choose(const World& world, int previousLane) {
    const int lanes = static_cast<int>(world.laneCentersX.size());
    const int current = NearestLane(world.laneCentersX, world.car.box.x);
    Plan best{.lane = previousLane};
    float bestScore = -1.0e9f;
    for (const Throttle throttle : kThrottles) {
        for (int lane = 0; lane < lanes; ++lane) {
            for (const float delay : kStartDelays_s) {
                // Staying in the lane needs no start time.
                if (lane == current && lane == previousLane && delay > 0.0f) continue;
                const Plan plan{.lane = lane, .startSeconds = delay, .throttle = throttle};
                const float score = Rate(world, plan, previousLane).score;
                if (score > bestScore) {
                    bestScore = score;
                    best = plan;
                }
            }
        }
    }
    return best;
}

}  // namespace game::autopilot
