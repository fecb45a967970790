#pragma once
// The autopilot's look-ahead: a few seconds of the road played forward for
// every choice of lane, start and throttle, on a snapshot of the car, the
// traffic and the pickups. The choice that stays clear of traffic longest,
// then covers most road and collects most, wins. Pure logic, no engine.
#include <vector>

namespace game::autopilot {

// A box on the road seen from above, moving along z.
struct RoadBox {
    float x = 0.0f;
    float z = 0.0f;
    float halfX = 1.0f;
    float halfZ = 2.5f;
    float speedZ = 0.0f;  // m/s, negative for oncoming cars
};

struct Pickup {
    RoadBox box;
    float value = 1.0f;
};

struct CarState {
    RoadBox box;  // the player car; speedZ is its current speed
    float nos = 0.0f;
    bool nosOn = false;
    // The brake button's input: it ramps up while held and back down after, and
    // the car brakes while it is above 0.
    float brakeInput = 0.0f;
    float buttonRamp = 5.0f;  // per second, both ways
    float maxSpeed = 30.0f;
    float maxNosSpeed = 40.0f;
    float minSpeed = 16.0f;
    float acceleration = 4.5f;
    float nosAcceleration = 14.0f;
    float steerSpeed = 7.5f;
};

// What the current game mode asks of the driver.
struct Wishes {
    bool nitroAllowed = true;
    float oncomingSideValue = 0.0f;  // per second spent at x <= 0
    float closeCallValue = 2.0f;     // per car passed close by
};

struct World {
    CarState car;
    std::vector<RoadBox> traffic;
    std::vector<Pickup> pickups;
    std::vector<float> laneCentersX;
    Wishes wishes;
};

enum class Throttle { Drive, Nitro, BrakeFirst };

struct Plan {
    int lane = 0;            // lane to make for
    float startSeconds = 0;  // when to start moving over
    Throttle throttle = Throttle::Drive;
};

// The pedals for one moment: brake, nitro or neither (which accelerates).
struct Pedals {
    bool brake = false;
    bool nitro = false;
};

// The lane whose centre is nearest to `x`.
int NearestLane(const std::vector<float>& lanes, float x);

// The pedals the car's own speed rule asks for, with the traffic where it is
// now: brake when the car ahead is inside the safe gap, nitro on open road.
Pedals SpeedRule(const CarState& car, const std::vector<RoadBox>& traffic, Throttle throttle,
                 bool nitroAllowed, float secondsIntoPlan);

struct Outcome {
    float score = 0.0f;
    float hitSeconds = -1.0f;  // -1 when the plan stays clear
};

// Plays `plan` forward and rates it.
Outcome Rate(const World& world, const Plan& plan, int previousLane);

// The best plan for the world; `previousLane` is the lane of the last plan, kept
// when nothing better turns up so the car does not dither.
Plan Choose(const World& world, int previousLane);

}  // namespace game::autopilot
