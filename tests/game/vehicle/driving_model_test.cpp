// The driving model: the spawn, speed, nitro, brake, lean, statistics, gears,
// revs and effects.
#include <array>
#include <cmath>
#include <set>
#include <utility>

#include "engine/prefs/player_prefs.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/upgrade_steps.hpp"
#include "game/run/run_fixture.hpp"

namespace {

using namespace run_fixture;

// Drives the car in a built run scene by holding buttons, overriding the steering axis or writing
// the car's fields, then steps the engine and reads speed, tank, gear, revs, lean and effects. The
// frame counts rest on a step of 0.02 s, so 50 frames make a second. Later fixtures change what
// the run starts from: the device's memory, the platform, or the stored profile, which BeforeBuild
// writes ahead of the build, while FurnishScene adds objects to the scene. Tests that need a
// steady speed first wait for the top speed, set the acceleration to zero or move the top speed to
// the wanted value.
class DrivingModel : public RunFixture {
  protected:
    void SetUp() override { Build(); }
    // Runs until the car is at its top speed without nitro.
    void ReachTopSpeed() { e.RunSeconds(8.0); }
};

TEST_F(DrivingModel, BrakeEndsExactlyAtMinSpeedAndReleasingAcceleratesAgain) {
    Hold(*playerInput->brake);
    // The car has only just set off, so its speed is still below the floor of 20 and the brake
    // lifts it there.
    e->RunFrames(2);
    EXPECT_FLOAT_EQ(car->currentSpeed, 20.0f) << "braking below minSpeed sets it at once";
    Release(*playerInput->brake);
    ReachTopSpeed();
    EXPECT_FLOAT_EQ(car->currentSpeed, 30.0f);
    Hold(*playerInput->brake);
    e.RunSeconds(2.0);
    EXPECT_FLOAT_EQ(car->currentSpeed, car->minSpeed);
    Release(*playerInput->brake);
    e.RunSeconds(0.5);
    EXPECT_GT(car->currentSpeed, car->minSpeed);
}

// Two frames of holding are enough to light the nitro; it then burns on without the button until
// the tank is below 5, not merely at it.
TEST_F(DrivingModel, NitroLatchesUntilTheTankFallsBelowFive) {
    ReachTopSpeed();
    Hold(*playerInput->nos);
    e->RunFrames(2);
    Release(*playerInput->nos);
    ASSERT_TRUE(car->usingNos());
    int steps = 0;
    // 3.8 s is about 190 frames; the cap of 1000 ends the loop if the nitro never goes out.
    while (car->usingNos() && steps < 1000) {
        e->RunFrame();
        ++steps;
    }
    // A full tank lasts (100 - 5) / 25 = 3.8 s of burning.
    EXPECT_NEAR(steps * 0.02, 3.8, 0.1);
    EXPECT_LT(car->nos, 5.0f);
    EXPECT_FLOAT_EQ(car->currentSpeed, 30.0f) << "the top speed falls back once nitro ends";
}

TEST_F(DrivingModel, NitroTopsAtMaxNosSpeedAndBrakingCancelsIt) {
    ReachTopSpeed();
    Hold(*playerInput->nos);
    e.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(car->currentSpeed, 40.0f);
    EXPECT_EQ(car->gear(), 4) << "past the top speed the gear stays the top one";
    EXPECT_FLOAT_EQ(car->Revs(), 1.0f);
    // The nitro button stays held, so both inputs compete here and the brake has to win.
    Hold(*playerInput->brake);
    e->RunFrames(3);
    EXPECT_FALSE(car->usingNos() && car->braking());
    EXPECT_LT(car->currentSpeed, 40.0f);
}

// Hiding a button also clears its press and its ramp, as the HoldButton test shows. When the tank
// passes 5 the buttons come back at input 0, although the nitro button was held before, and a new
// press is needed.
TEST_F(DrivingModel, NitroButtonsHideAtExactlyFiveAndShowAgainFromZero) {
    car->nos = 5.0f;
    Hold(*playerInput->nos);
    e->RunFrame();
    EXPECT_FALSE(playerInput->nos->gameObject().activeSelf());
    EXPECT_FALSE(playerInput->nos2->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(playerInput->nos->input, 0.0f);
    e->RunFrames(5);
    EXPECT_FLOAT_EQ(car->nos, 5.0f) << "no burn at exactly 5";
    car->nos = 5.01f;
    e->RunFrame();
    EXPECT_TRUE(playerInput->nos->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(playerInput->nos->input, 0.0f);
}

TEST_F(DrivingModel, ScoreAndOverspeedGrowWithSteadySpeed) {
    // Raising the top speed along with the speed keeps the car at a steady 40; at the usual top
    // speed of 30 it would be pulled back.
    car->maxSpeed = 40.0f;
    car->currentSpeed = 40.0f;
    e.RunSeconds(10.0);
    EXPECT_NEAR(car->score, 20.0f, 0.05f) << "2 points a second at 40 with minSpeed 20";
    // Overspeed counts seconds: ten seconds at 40, which is more than 10 above the floor, give 10.
    EXPECT_NEAR(car->highSpeed, 10.0f, 0.03f);
}

// Score counts only above the speed floor and overspeed only 10 above it: at
// each floor exactly nothing counts, one step past it counts.
TEST_F(DrivingModel, ScoreAndOverspeedStartJustPastTheirFloors) {
    ASSERT_FLOAT_EQ(car->minSpeed, 20.0f);
    const float past = 0.01f;
    const struct {
        float speed;
        bool scores, overspeeds;
    } cases[] = {{20.0f, false, false},
                 {20.0f + past, true, false},
                 {30.0f, true, false},
                 {30.0f + past, true, true}};
    for (const auto& c : cases) {
        // With the top speed equal to the speed, the car neither gains nor loses any during the
        // second; the ASSERT below confirms it before the counts are judged.
        car->maxSpeed = c.speed;
        car->currentSpeed = c.speed;
        car->score = 0.0f;
        car->highSpeed = 0.0f;
        e.RunSeconds(1.0);
        ASSERT_FLOAT_EQ(car->currentSpeed, c.speed);
        EXPECT_EQ(car->score > 0.0f, c.scores) << c.speed;
        EXPECT_EQ(car->highSpeed > 0.0f, c.overspeeds) << c.speed;
    }
}

TEST_F(DrivingModel, DistanceIsTheThreeDimensionalPath) {
    input->SetAxisOverride("Horizontal", 1.0f);
    const DVec3 start = car->transform().position();
    DVec3 previous = start;
    double path = 0.0;
    // Adds up the straight move of each frame, sideways part included, so a distance taken from
    // the forward axis alone would fall short of this path.
    for (int frame = 0; frame < 100; ++frame) {
        e->RunFrame();
        path += glm::length(car->transform().position() - previous);
        previous = car->transform().position();
    }
    EXPECT_GT(previous.x - start.x, 5.0) << "steering moves the car sideways";
    // The move made in this extra frame is in neither sum: the path stopped before it and the car
    // has yet to measure it.
    e->RunFrame();  // a frame's movement is measured at the start of the next
    EXPECT_NEAR(car->distance, path / 1000.0, 1e-5);
    EXPECT_EQ(gm->distanceText->text, FormatKilometres(car->distance));
}

TEST_F(DrivingModel, GearsClimbOneBandPerStepAndRevsStayInRange) {
    std::vector<int> gears;
    // The lowest value starts at 1 and the highest at 0, so the first reading within the range
    // replaces or matches them.
    float minRevs = 1.0f;
    float maxRevs = 0.0f;
    for (int frame = 0; frame < 500; ++frame) {
        e->RunFrame();
        // Records a gear only when it differs from the last one, so the list shows the order of
        // changes: a skipped gear, or a drop back and up again, would make it differ from 0 to 4.
        if (gears.empty() || gears.back() != car->gear()) gears.push_back(car->gear());
        minRevs = std::min(minRevs, car->Revs());
        maxRevs = std::max(maxRevs, car->Revs());
    }
    EXPECT_EQ(gears, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_GE(minRevs, 0.0f);
    EXPECT_LE(maxRevs, 1.0f);
    EXPECT_GT(maxRevs, 0.9f);
}

// In gear g the revs climb from 1 - (1 - g/5)^2 at the foot of the gear's band
// (g/5 of the top speed) to 1 at its top, as far as the speed is into the band.
TEST_F(DrivingModel, EachGearsRevsClimbFromItsFloorToTheTopAndTheGearFollowsTheSpeed) {
    struct Steady {
        float fraction;  // of the top speed
        int gear;
        float revs;
    };
    car->acceleration = 0.0f;  // the speed stays where a row puts it
    // At 0.45 of the top speed the car is in gear 2, whose band runs from 0.4 to 0.6. The floor is
    // 1 - 0.6^2 = 0.64, and a quarter of the way into the band the revs are 0.64 + 0.36 x 0.25 =
    // 0.73.
    for (const Steady& s :
         {Steady{0.45f, 2, 0.64f + 0.36f * 0.25f}, Steady{0.65f, 3, 0.84f + 0.16f * 0.25f},
          Steady{0.05f, 0, 0.25f},  // down through every gear
          Steady{1.0f, 4, 1.0f}}) {
        car->currentSpeed = s.fraction * car->maxSpeed;
        // Two seconds are 100 steps, and each leaves 0.9 of the gap to the target revs, so what
        // remains is far below the tolerance of 0.001.
        e.RunSeconds(2.0);
        EXPECT_EQ(car->gear(), s.gear) << s.fraction;
        EXPECT_NEAR(car->Revs(), s.revs, 1e-3) << s.fraction;
    }
}

// The gap is 0.75 - 0.25 = 0.5. One step closes 0.05 of it, to 0.30; after ten steps 0.5 x 0.9^10
// = 0.174 is left, so the revs stand near 0.576.
TEST_F(DrivingModel, RevsCloseATenthOfTheGapEachPhysicsStep) {
    car->acceleration = 0.0f;
    car->currentSpeed = 0.05f * car->maxSpeed;
    e.RunSeconds(2.0);
    ASSERT_NEAR(car->Revs(), 0.25f, 1e-3);
    car->currentSpeed = 0.15f * car->maxSpeed;  // still gear 0, the revs head for 0.75
    e->RunFrame();
    EXPECT_NEAR(car->Revs(), 0.25f + 0.5f * 0.1f, 1e-4) << "five times the 0.02 s step";
    e->RunFrames(9);
    EXPECT_NEAR(car->Revs(), 0.75f - 0.5f * std::pow(0.9f, 10.0f), 1e-4);
}

struct LeanCase {
    const char* name;
    float steer;
    bool brake;  // both brake buttons: a brake input of 2
    bool nitro;
    Vec3 euler;  // the car's pitch, yaw and roll, degrees
};

class Lean : public DrivingModel, public ::testing::WithParamInterface<LeanCase> {};

TEST_P(Lean, TheCarLeansFromItsInputsAndNeverTurns) {
    const LeanCase& c = GetParam();
    ReachTopSpeed();
    input->SetAxisOverride("Horizontal", c.steer);
    for (UIController* b : {playerInput->brake, playerInput->brake2}) {
        if (c.brake) Hold(*b);
    }
    if (c.nitro) Hold(*playerInput->nos);
    // Hold buttons need 0.2 s to reach full input, so after half a second each input is steady.
    e.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(playerInput->brakeInput, c.brake ? 2.0f : 0.0f);
    EXPECT_EQ(car->usingNos(), c.nitro && !c.brake) << "a held brake cancels nitro each frame";
    const Vec3 euler = car->transform().eulerAngles();
    EXPECT_NEAR(SignedAngle(euler.x), c.euler.x, 1e-3);
    EXPECT_NEAR(SignedAngle(euler.y), c.euler.y, 1e-3);
    EXPECT_NEAR(SignedAngle(euler.z), c.euler.z, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Lean,
    ::testing::Values(LeanCase{"SteerRight", 1.0f, false, false, {0.0f, 2.5f, 1.5f}},
                      LeanCase{"SteerHalfLeft", -0.5f, false, false, {0.0f, -1.25f, -0.75f}},
                      LeanCase{"BrakeNoseDown", 0.0f, true, false, {2.0f, 0.0f, 0.0f}},
                      LeanCase{"BrakeAndSteer", 1.0f, true, false, {2.0f, 2.5f, 1.5f}},
                      // Nitro re-lit by each physics step keeps the nose level.
                      LeanCase{"BrakeUnderNitro", 0.0f, true, true, {0.0f, 0.0f, 0.0f}}),
    [](const auto& row) { return std::string(row.param.name); });

// The left button is held to the end, so any share it had in the steering would pull the result
// below 0.5.
TEST_F(DrivingModel, DesktopSteersFromTheAxisEvenWithButtonsHeldAndDrawsNoArrows) {
    Hold(*playerInput->left);
    input->SetAxisOverride("Horizontal", 0.5f);
    e.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(playerInput->horizontalInput, 0.5f);
    EXPECT_FALSE(playerInput->left->gameObject().activeInHierarchy());
    EXPECT_FALSE(playerInput->right->gameObject().activeInHierarchy());
    EXPECT_TRUE(playerInput->brake->gameObject().activeInHierarchy()) << "brake still works";
}

TEST_F(DrivingModel, EffectsFollowBrakeSteeringAndNitro) {
    ReachTopSpeed();
    PlayerFx& fx = *car->playerFxes[0];
    Hold(*playerInput->brake);
    e->RunFrames(3);
    EXPECT_TRUE(fx.brakeLights[0]->activeSelf());
    EXPECT_TRUE(fx.skidmarks[0]->emitting && fx.skidmarks[1]->emitting);
    EXPECT_TRUE(audioManager->brakeSource->isPlaying());
    Release(*playerInput->brake);
    // 15 frames, or 0.3 s, cover the longest fall of a button's ramp, 0.2 s, so the brake input is
    // back at zero.
    e->RunFrames(15);
    EXPECT_FALSE(fx.brakeLights[0]->activeSelf());
    EXPECT_FALSE(fx.skidmarks[0]->emitting);
    EXPECT_FALSE(audioManager->brakeSource->isPlaying());

    input->SetAxisOverride("Horizontal", 1.0f);
    e->RunFrames(2);
    EXPECT_TRUE(fx.skidmarks[0]->emitting) << "steering right draws the mark named left";
    EXPECT_FALSE(fx.skidmarks[1]->emitting);
    // Steering back to the middle leaves the nitro as the one input for the last part.
    input->SetAxisOverride("Horizontal", 0.0f);

    Hold(*playerInput->nos);
    e->RunFrames(3);
    EXPECT_TRUE(fx.flames[0]->activeSelf());
    EXPECT_TRUE(fx.goldenParticleEffect->activeSelf());
    EXPECT_TRUE(audioManager->nosSource->isPlaying());
}

// The effects are switched, on or off, while the speed is above the floor. Braking from below sets
// the speed to exactly 20, so the brake effects do not start, and the flames and nitro sound lit
// before stay on.
TEST_F(DrivingModel, BrakingAtTheFloorLeavesEveryEffectAsItWas) {
    PlayerFx& fx = *car->playerFxes[0];
    Hold(*playerInput->nos);  // from a standstill: the flames come on below the floor
    e->RunFrames(3);
    ASSERT_TRUE(fx.flames[0]->activeSelf());
    Hold(*playerInput->brake);  // straight to the floor: nothing changes from here
    e->RunFrames(10);
    EXPECT_FLOAT_EQ(car->currentSpeed, car->minSpeed);
    EXPECT_FALSE(fx.brakeLights[0]->activeSelf());
    EXPECT_FALSE(fx.skidmarks[0]->emitting || fx.skidmarks[1]->emitting);
    EXPECT_FALSE(audioManager->brakeSource->isPlaying());
    EXPECT_TRUE(fx.flames[0]->activeSelf()) << "though braking has put the nitro out";
    EXPECT_TRUE(audioManager->nosSource->isPlaying());
}

// Runs frame by frame until the car changes gear; false if it never does.
bool RunToAGearChange(testing_support::TestEngine& e, const PlayerController& car) {
    const int gear = car.gear();
    // Stops in the very frame of the change, so a burst it started can still be seen playing. The
    // limit is 500 frames, or 10 s.
    for (int frame = 0; frame < 500 && car.gear() == gear; ++frame) e->RunFrame();
    return car.gear() != gear;
}

class SmallDevice : public RunFixture {
  protected:
    void SetUp() override { Build({.memoryMb = 2048}); }
};

TEST_F(SmallDevice, BrakeLampsLightButNoTrailsOrFlamesBelowThreeGigabytes) {
    // Gets the speed well above the floor, where effects do change; otherwise the missing trails
    // and flames would prove nothing about the memory limit.
    e.RunSeconds(8.0);
    PlayerFx& fx = *car->playerFxes[0];
    Hold(*playerInput->brake);
    e->RunFrames(3);
    EXPECT_TRUE(fx.brakeLights[0]->activeSelf());
    EXPECT_FALSE(fx.skidmarks[0]->emitting);
    Release(*playerInput->brake);
    Hold(*playerInput->nos);
    e->RunFrames(20);
    EXPECT_TRUE(car->usingNos());
    EXPECT_FALSE(fx.flames[0]->activeSelf());
}

TEST_F(SmallDevice, AGearChangeBurstsNothing) {
    ASSERT_TRUE(RunToAGearChange(e, *car));
    EXPECT_FALSE(car->playerFxes[0]->gearVFX[0]->isPlaying());
}

class AndroidPhone : public RunFixture {
  protected:
    void SetUp() override { Build({.platform = RuntimePlatform::Android}); }
};

// A held button's input climbs by 0.1 a frame and falls at the same rate, and steering is right
// minus left. After 5 frames that is 0.5 - 0.5 = 0; after 5 more, right is at 1 and left back at
// 0.
TEST_F(AndroidPhone, ButtonsSteerAndTheirRampsSubtract) {
    Hold(*playerInput->left);
    Hold(*playerInput->right);
    e->RunFrames(5);  // 0.1 s: both half-way
    EXPECT_FLOAT_EQ(playerInput->horizontalInput, 0.0f);
    Release(*playerInput->left);
    e->RunFrames(5);
    EXPECT_NEAR(playerInput->horizontalInput, 1.0f, 1e-5) << "right full, left back at 0";
}

// An emulated phone plays from a keyboard: the keys steer beside the arrows,
// and the two together steer no further than either alone.
TEST_F(AndroidPhone, TheKeysSteerBesideTheArrowsWithinTheFullRange) {
    EXPECT_TRUE(playerInput->left->gameObject().activeInHierarchy());
    struct Case {
        float axis;
        bool holdRight;
        float expected;
    } const cases[] = {
        {0.5f, false, 0.5f}, {-1.0f, false, -1.0f}, {0.5f, true, 1.0f}, {-1.0f, true, 0.0f}};
    // Axis and button add up and are held to the range -1 to 1: 0.5 with the right button makes
    // 1.5, cut to 1, while -1 with it makes 0. The button stays held from the third case to the
    // fourth.
    for (const Case& c : cases) {
        input->SetAxisOverride("Horizontal", c.axis);
        c.holdRight ? Hold(*playerInput->right) : Release(*playerInput->right);
        e->RunFrames(15);
        EXPECT_FLOAT_EQ(playerInput->horizontalInput, c.expected) << c.axis << " " << c.holdRight;
    }
}

class SelectedCar : public RunFixture {
  protected:
    void SetUp() override { Build(); }
    // The index has to be stored before the build, because the car picks its body and top speeds
    // while the run is set up.
    void BeforeBuild() override { prefs->SetInt(ProfileKeys::SelectedCarIndex, 2); }
};

TEST_F(SelectedCar, PicksTheBodyAndTopSpeedsFromTheProfileAndNextCarWraps) {
    EXPECT_FLOAT_EQ(car->maxSpeed, 35.0f);
    EXPECT_FLOAT_EQ(car->maxNOSSpeed, 45.0f);
    EXPECT_TRUE(car->playerFxes[2]->gameObject().activeSelf());
    EXPECT_FALSE(car->playerFxes[0]->gameObject().activeSelf());
    EXPECT_EQ(car->hoodPivot, car->playerFxes[2]->hoodPivot);
    // Car 2 is the last body, so the next one is car 0. Only the body changes: the speeds remain
    // 35 and 45, where a run started with car 0 has 30 and 40.
    car->NextCar();
    EXPECT_TRUE(car->playerFxes[0]->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(car->maxSpeed, 35.0f) << "switching bodies keeps the top speeds";
}

TEST_F(SelectedCar, AGearChangeBurstsEveryEffectOfTheSelectedBodyAndNoOther) {
    PlayerFx& selected = *car->playerFxes[2];
    auto& second =
        CreateObject("GearBurst2", &selected.gameObject()).AddComponent<ParticleSystem>();
    // Without this the new burst could start by itself and look like one set off by the gear
    // change.
    second.playOnAwake = false;
    selected.gearVFX.push_back(&second);
    for (int gear = 1; gear <= 2; ++gear) {
        for (PlayerFx* fx : car->playerFxes) {
            // Clears what the last change started, on each body, so a burst seen playing below
            // belongs to this gear.
            for (ParticleSystem* burst : fx->gearVFX) burst->Stop();
        }
        ASSERT_TRUE(RunToAGearChange(e, *car));
        ASSERT_EQ(car->gear(), gear);
        for (ParticleSystem* burst : selected.gearVFX) EXPECT_TRUE(burst->isPlaying()) << gear;
        for (int other : {0, 1}) {
            EXPECT_FALSE(car->playerFxes[other]->gearVFX[0]->isPlaying()) << other;
        }
    }
}

struct SpawnCase {
    const char* name;
    int mode;
    bool spawns;  // else the car keeps its place in the scene
};

class Spawn : public RunFixture, public ::testing::WithParamInterface<SpawnCase> {
  protected:
    void SetUp() override { Build(); }
    void BeforeBuild() override { prefs->SetInt(ProfileKeys::CurrentMode, GetParam().mode); }
    // The scene place and the two spawn points differ in both x and z, so the car's position alone
    // tells where it started.
    void FurnishScene() override {
        car->transform().SetPosition(kScenePlace);
        for (const DVec3& at : {DVec3(4.0, 0.0, 100.0), DVec3(-4.0, 0.0, 300.0)}) {
            car->spawnPoints.push_back(&CreateObject("Spawn").transform());
            car->spawnPoints.back()->SetPosition(at);
        }
        car->skydome = &CreateObject("Skydome").transform();
        car->skydome->SetPosition(kSkyPlace);
    }
    static constexpr DVec3 kScenePlace{1.0, 0.0, 50.0};
    static constexpr DVec3 kSkyPlace{0.0, 0.0, -10.0};
};

TEST_P(Spawn, OutsideChallengesTheCarStartsAtASpawnPointWithTheSkyAhead) {
    const DVec3 at = car->transform().position();
    if (!GetParam().spawns) {
        EXPECT_EQ(at, kScenePlace);
        // In a challenge the spawn step leaves everything alone: the previous position is still at
        // its zero start and the sky where the scene put it.
        EXPECT_EQ(car->previousPosition, DVec3(0.0));
        EXPECT_EQ(car->skydome->position(), kSkyPlace);
        return;
    }
    EXPECT_TRUE(at == car->spawnPoints[0]->position() || at == car->spawnPoints[1]->position())
        << at.x << " " << at.z;
    EXPECT_EQ(car->previousPosition, at);
    // The sky is centred on x = 0 whichever side the car starts on, and lies 145 ahead of it: a
    // start at z = 100 puts it at 245, one at 300 at 445.
    EXPECT_EQ(car->skydome->position(), DVec3(0.0, 0.0, at.z + 145.0));
}

TEST_P(Spawn, EachSpawnPointIsChosenSometimes) {
    // The set keeps each distinct start once. It holds pairs because a set needs an order, which
    // DVec3 does not have.
    std::set<std::pair<double, double>> starts;
    // If both points are equally likely, 20 runs miss one of them about twice in a million tries.
    for (int run = 0; run < 20; ++run) {
        e->LoadSceneNow(2);
        starts.insert({car->transform().position().x, car->transform().position().z});
    }
    using Starts = std::set<std::pair<double, double>>;
    const Starts expected = GetParam().spawns ? Starts{{4.0, 100.0}, {-4.0, 300.0}}
                                              : Starts{{kScenePlace.x, kScenePlace.z}};
    EXPECT_EQ(starts, expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, Spawn,
                         ::testing::Values(SpawnCase{"Endless", GameMode::kEndless, true},
                                           SpawnCase{"Challenge", GameMode::kChallenge, false},
                                           SpawnCase{"NoDamage", GameMode::kNoDamage, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// The ramp moves 5 a second both ways: 0.1 s down gives 0.5, and 0.04 s up takes off 0.2, leaving
// 0.3. Pressing again climbs from that 0.3 and not from zero; a frame of 1 s would add 5 and is
// cut at 1.
TEST(HoldButton, RampsClampAndFallFromWhereTheyWere) {
    testing_support::TestEngine engine(1.0 / 50.0);
    auto& b = CreateObject("b").AddComponent<UIController>();
    b.OnPointerDown();
    engine->RunFrames(5);
    EXPECT_NEAR(b.input, 0.5f, 1e-5);
    b.OnPointerUp();
    engine->RunFrames(2);
    EXPECT_NEAR(b.input, 0.3f, 1e-5);
    b.OnPointerDown();
    engine->RunFrame(1.0);  // a huge frame goes straight to the end
    EXPECT_FLOAT_EQ(b.input, 1.0f);
    b.gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(b.input, 0.0f);
    EXPECT_FALSE(b.pressing);
}

}  // namespace

// The selected car's stored upgrade steps reach the driving model through the
// run's set-up: two engine steps, every nitro and handling step, one of brakes.
class UpgradedCar : public RunFixture {
  protected:
    void SetUp() override { Build(); }
    void BeforeBuild() override {
        prefs->SetInt(UpgradeKey(Upgrade::kEngine, 0), 2);
        prefs->SetInt(UpgradeKey(Upgrade::kNitro, 0), 5);
        prefs->SetInt(UpgradeKey(Upgrade::kBrakes, 0), 1);
        prefs->SetInt(UpgradeKey(Upgrade::kHandling, 0), 5);
        prefs->SetInt(UpgradeKey(Upgrade::kHandling, 1), 3);  // another car's
    }
    // The car's setup already holds the stored steps at this point, so the effects can be worked
    // out from it here.
    void FurnishScene() override {
        UpgradeData data;
        // Gains are per step bought. Two engine steps add 2 x 1.25 = 2.5 to both top speeds and 10
        // % to the acceleration; five handling steps make steering 25 % quicker, 6 to 7.5; five
        // nitro steps cut the burn by 5 x 0.08 = 0.4 and refill 4 points a second.
        data.perStep = {.topSpeed_mps = 1.25f,
                        .accelerationGain = 0.05f,
                        .nitroBurnCut = 0.08f,
                        .nitroRefill_per_s = 0.8f,
                        .brakeGain = 0.12f,
                        .steerGain = 0.05f};
        car->upgrades = data.EffectsOf(car->setup.upgrades);
    }
};

TEST_F(UpgradedCar, StepsRaiseTopSpeedPullSteeringAndBrakingAndStretchTheNitro) {
    // The order is engine, nitro, brakes, handling. The last value is 5 and not 3, so the steps
    // stored for car 1 have not leaked into car 0.
    EXPECT_EQ(car->setup.upgrades.bought, (std::array<int, 4>{2, 5, 1, 5}));
    EXPECT_FLOAT_EQ(car->maxSpeed, 32.5f);
    EXPECT_FLOAT_EQ(car->maxNOSSpeed, 42.5f);
    EXPECT_FLOAT_EQ(car->acceleration, 5.5f);
    EXPECT_FLOAT_EQ(car->steerSpeed, 7.5f);
    e.RunSeconds(8.0);
    ASSERT_FLOAT_EQ(car->currentSpeed, 32.5f);

    Hold(*playerInput->brake);
    e->RunFrames(3);
    // Measuring starts after three frames of braking. At 32.5 x 1.12 = 36.4 a second, eight frames
    // take off less than 6, so the car stays above the floor of 20, where the fall would be cut
    // short.
    const float braking = car->currentSpeed;
    e->RunFrames(5);
    EXPECT_NEAR(braking - car->currentSpeed, 32.5f * 1.12f * 0.1f, 1e-3f) << "over 0.1 s";
    Release(*playerInput->brake);
    e.RunSeconds(3.0);
    Hold(*playerInput->nos);
    e->RunFrames(2);
    Release(*playerInput->nos);
    int steps = 0;
    while (car->usingNos() && steps < 1000) {
        e->RunFrame();
        ++steps;
    }
    // Burning 25 x (1 - 0.4) points a second, the tank lasts 95 / 15 s.
    EXPECT_NEAR(steps * 0.02, 95.0 / 15.0, 0.1);
    const float empty = car->nos;
    e.RunSeconds(5.0);
    EXPECT_NEAR(car->nos, empty + 5.0f * 4.0f, 0.1f) << "four points a second while not burning";
    // Four points in a second would bring 99.5 to 103.5, so this second does reach the limit.
    car->nos = 99.5f;
    e.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(car->nos, 100.0f) << "never past a full tank";
}
