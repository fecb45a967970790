#include "game/autopilot/autopilot.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/autopilot/advertisement_card.hpp"
#include "game/modes/challenge_levels.hpp"
#include "game/modes/challenges.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_input.hpp"
#include "game/vehicle/ui_controller.hpp"
#include "game/world/pickup.hpp"
#include "game/world/pickup_pooling.hpp"
#include "game/world/traffic_car.hpp"
#include "game/world/traffic_pooling.hpp"

namespace game {
namespace {

using autopilot::RoadBox;

// Android steers with buttons whose input ramps: stop pressing this close to the lane.
constexpr float kButtonLaneTolerance_m = 0.25f;
// Traffic further than this behind the car cannot reach it.
constexpr float kBehindIgnored_m = 30.0f;
constexpr float kUnknownPickupHalf_m = 1.0f;

// What a pickup is worth, in metres of road given up to reach it.
constexpr float kCoinValue = 3.0f;
constexpr float kStarValue = 40.0f;
constexpr float kStarLevelStarValue = 150.0f;
constexpr float kColourValue = 2.0f;
constexpr float kNitroValueWhenLow = 25.0f;
constexpr float kNitroValue = 5.0f;
constexpr float kLowTank = 50.0f;
// What a second on the oncoming side is worth in a level timed there.
constexpr float kOncomingSidePerSecond = 15.0f;

bool LevelChecks(const ChallengeLevel& level, LevelCheck check) {
    return std::any_of(level.steps.begin(), level.steps.end(),
                       [check](const LevelStep& s) { return s.check == check; });
}

// The object's box from above, its z measured from `originZ`.
RoadBox BoxOf(const engine::WorldBounds& b, double originZ, float speedZ) {
    const engine::DVec3 e = b.extents();
    return {.x = static_cast<float>(b.center.x),
            .z = static_cast<float>(b.center.z - originZ),
            .halfX = static_cast<float>(e.x),
            .halfZ = static_cast<float>(e.z),
            .speedZ = speedZ};
}

}  // namespace

autopilot::Wishes Autopilot::ModeWishes() const {
    autopilot::Wishes w;
    if (!setup.challenge() || !Challenges::Instance) {
        return w;
    }
    const ChallengeLevel& level = ChallengeLevelFor(Challenges::Instance->level());
    w.nitroAllowed = !LevelChecks(level, LevelCheck::FailOnNitro);
    if (LevelChecks(level, LevelCheck::TimerOnOncomingSide)) {
        w.oncomingSideValue = kOncomingSidePerSecond;
    }
    return w;
}

float Autopilot::PickupValue(int type) const {
    switch (static_cast<PickupType>(type)) {
        case PickupType::NOS:
            return wishes_.nitroAllowed && car->nos < kLowTank ? kNitroValueWhenLow : kNitroValue;
        case PickupType::COLOR:
            return kColourValue;
        case PickupType::COIN:
            return kCoinValue;
        case PickupType::STAR:
            return setup.challenge() ? kStarLevelStarValue : kStarValue;
    }
    return 0.0f;
}

autopilot::World Autopilot::Look() const {
    autopilot::World world;
    const double originZ = car->transform().position().z;
    const auto* body = car->GetComponent<engine::Collider>();
    world.car.box = body ? BoxOf(body->bounds(), originZ, car->currentSpeed)
                         : RoadBox{.x = static_cast<float>(car->transform().position().x)};
    world.car.box.speedZ = car->currentSpeed;
    world.car.nos = car->nos;
    world.car.nosOn = car->usingNos();
    world.car.brakeInput = input->brake ? input->brake->input : 0.0f;
    world.car.buttonRamp = input->brake ? input->brake->sensitivity : world.car.buttonRamp;
    world.car.maxSpeed = car->maxSpeed;
    world.car.maxNosSpeed = car->maxNOSSpeed;
    world.car.minSpeed = car->minSpeed;
    world.car.acceleration = car->acceleration;
    world.car.nosAcceleration = car->nosAcceleration;
    world.car.steerSpeed = car->steerSpeed;
    if (traffic && watchesTraffic) {
        for (const TrafficCar* other : traffic->pool()) {
            if (!other->gameObject().activeInHierarchy() || !other->bodyCollider ||
                !other->bodyCollider->enabled()) {
                continue;  // parked, or a wreck the car drives through
            }
            const float speedZ = static_cast<float>(other->transform().forward().z) * other->speed;
            const RoadBox box = BoxOf(other->bodyCollider->bounds(), originZ, speedZ);
            if (box.z > -kBehindIgnored_m) world.traffic.push_back(box);
        }
    }
    for (const PickupPooling* pool : pickups) {
        for (const Pickup* p : pool->pool()) {
            if (!p->gameObject().activeInHierarchy()) continue;
            const auto* trigger = p->GetComponent<engine::Collider>();
            RoadBox box =
                trigger ? BoxOf(trigger->bounds(), originZ, 0.0f)
                        : RoadBox{.x = static_cast<float>(p->transform().position().x),
                                  .z = static_cast<float>(p->transform().position().z - originZ),
                                  .halfX = kUnknownPickupHalf_m,
                                  .halfZ = kUnknownPickupHalf_m};
            if (box.z < 0.0f) continue;
            world.pickups.push_back({box, PickupValue(static_cast<int>(p->pickupType))});
        }
    }
    world.laneCentersX = laneCentersX;
    world.wishes = wishes_;
    return world;
}

void Autopilot::Update() {
    // An advertisement over the run is closed as a player would, once it lets them.
    if (HandleAdvertisementCard()) return;
    const float dt = engine::Time::deltaTime();
    untilReplan_ -= dt;
    sincePlan_ += dt;
    const bool replan = untilReplan_ <= 0.0f;
    // Asked again at each plan: the level is known only once its component has started.
    if (replan) wishes_ = ModeWishes();
    const autopilot::World world = Look();
    if (replan) {
        plan_ = autopilot::Choose(world, plan_.lane);
        untilReplan_ = replanEverySeconds;
        sincePlan_ = 0.0f;
    }
    const autopilot::Pedals pedals = autopilot::SpeedRule(world.car, world.traffic, plan_.throttle,
                                                          wishes_.nitroAllowed, sincePlan_);
    // A hidden nitro button takes no finger.
    Hold(input->nos, pedals.nitro && input->nos->gameObject().activeInHierarchy());
    Hold(input->brake, pedals.brake);
    // Until the plan's start the car keeps to the lane it is in.
    const int lane = sincePlan_ >= plan_.startSeconds
                         ? plan_.lane
                         : autopilot::NearestLane(laneCentersX, world.car.box.x);
    Steer(laneCentersX[static_cast<size_t>(lane)]);
}

void Autopilot::Steer(float targetX) {
    const float offset = targetX - static_cast<float>(car->transform().position().x);
    if (input->steersWithButtons()) {
        const bool far = std::fabs(offset) >= kButtonLaneTolerance_m;
        Hold(input->right, far && offset > 0.0f);
        Hold(input->left, far && offset < 0.0f);
    } else if (auto* devices = engine::InputSystem::Current()) {
        // Just enough to arrive this frame, so the car settles on the lane's centre.
        const float frameStep = car->steerSpeed * std::max(engine::Time::deltaTime(), 1.0e-4f);
        devices->SetAxisOverride("Horizontal", std::clamp(offset / frameStep, -1.0f, 1.0f));
    }
}

void Autopilot::Hold(UIController* button, bool held) {
    if (!button || button->pressing == held) return;
    held ? button->OnPointerDown() : button->OnPointerUp();
}

void Autopilot::OnDisable() {
    for (UIController* b : {input->nos, input->brake, input->left, input->right}) Hold(b, false);
    if (auto* devices = engine::InputSystem::Current())
        devices->SetAxisOverride("Horizontal", std::nullopt);
}

}  // namespace game
