// The chase camera: the opening drift, the views, the field of view, the
// shake and roll, the side shots, missing anchors and the culling distances.
#include "content/assembly/layers.hpp"
#include "game/run/run_fixture.hpp"
#include "game/util/accessibility.hpp"
#include "game/vehicle/camera_culling.hpp"

namespace {

using namespace run_fixture;
using Mode = CameraController::CameraMode;

// Runs a whole driving scene from the run fixture in frames of 0.02 s and compares the camera's
// position, rotation and field of view with the car and the anchors. A test that needs a certain
// view calls SwitchTo first, which waits out the opening drift and gives the easing time to
// settle; after that it steers, holds a button or sets a flag. Parameterised suites repeat one
// scenario per view, steering, speed or hit. The culling suite at the end shares none of this: it
// makes its own engine with a camera and a device of a given memory size.
class ChaseCamera : public RunFixture {
  protected:
    void SetUp() override { Build(); }
    // Presses the camera button until the view is `mode`, then lets it settle.
    void SwitchTo(Mode mode) {
        e.RunSeconds(1.6);  // past the opening drift, when the button takes effect
        // The three views come in a fixed ring, so two presses reach any of them; a frame follows
        // each press so that the mode is read after the controller has run.
        for (int i = 0; i < 3 && cameraController->cameraMode != mode; ++i) {
            cameraController->ChangeCamera();
            e->RunFrame();
        }
        ASSERT_EQ(cameraController->cameraMode, mode);
        e.RunSeconds(2.0);
    }
};

TEST_F(ChaseCamera, OpensBesideTheCarAndDriftsForwardForASecondAndAHalf) {
    const DVec3 car0 = car->transform().position();
    e->RunFrame();
    const DVec3 start = camera->transform().position();
    EXPECT_NEAR(start.x, car0.x + 2.0, 1e-6);
    EXPECT_NEAR(start.y, car0.y + 1.0, 1e-6);
    // One frame has already run, so the drift at 3 m a second has added 3.0 * 0.02 = 0.06 to the
    // opening offset of 5.
    EXPECT_NEAR(start.z, car0.z + 5.0 + 3.0 * 0.02, 1e-4);
    e.RunSeconds(1.0);
    EXPECT_NEAR(camera->transform().position().z - start.z, 3.0, 0.01) << "3 m a second";
    EXPECT_NEAR(camera->transform().position().x, start.x, 1e-9);
    e.RunSeconds(1.0);
    EXPECT_EQ(cameraController->cameraMode, Mode::TPS)
        << "every run opens in the third-person view";
}

// One pedal held in one view. In the high view fov equals viewFov, as neither nitro nor the brake
// changes it.
struct FieldOfViewCase {
    const char* name;
    Mode view;
    float viewFov;  // the view's own value
    bool nitro;     // else the brake
    float fov;      // where it eases to
    bool glows;     // the car's golden nitro glow shows: not from above, where only flames do
};

class FieldOfView : public ChaseCamera, public ::testing::WithParamInterface<FieldOfViewCase> {};

TEST_P(FieldOfView, NitroWidensAndTheBrakeNarrowsExceptInTheHighViewWhichShowsOnlyFlames) {
    const FieldOfViewCase& c = GetParam();
    SwitchTo(c.view);
    // Checked before the button goes down, so that a later match with fov is known to come from
    // the button.
    EXPECT_NEAR(camera->fieldOfView, c.viewFov, 0.5f);
    Hold(c.nitro ? *playerInput->nos : *playerInput->brake);
    e.RunSeconds(2.0);
    EXPECT_EQ(car->usingNos(), c.nitro);
    EXPECT_NEAR(camera->fieldOfView, c.fov, 0.1f);
    const PlayerFx& fx = *car->playerFxes[0];
    EXPECT_EQ(fx.flames[0]->activeSelf(), c.nitro);
    EXPECT_EQ(fx.goldenParticleEffect->activeSelf(), c.glows);
}

INSTANTIATE_TEST_SUITE_P(
    Views, FieldOfView,
    ::testing::Values(FieldOfViewCase{"ThirdPersonNitro", Mode::TPS, 55.0f, true, 75.0f, true},
                      FieldOfViewCase{"ThirdPersonBrake", Mode::TPS, 55.0f, false, 50.0f, false},
                      FieldOfViewCase{"HoodNitro", Mode::FPS, 65.0f, true, 75.0f, true},
                      FieldOfViewCase{"HoodBrake", Mode::FPS, 65.0f, false, 50.0f, false},
                      FieldOfViewCase{"HighNitro", Mode::Top, 48.0f, true, 48.0f, false},
                      FieldOfViewCase{"HighBrake", Mode::Top, 48.0f, false, 48.0f, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ChaseCamera, ReducedMotionKeepsTheViewsFieldOfViewThroughNitroAndTheBrake) {
    Accessibility::SetReducedMotion(true);
    SwitchTo(Mode::TPS);
    for (UIController* button : {playerInput->nos, playerInput->brake}) {
        Hold(*button);
        e.RunSeconds(2.0);
        EXPECT_NEAR(camera->fieldOfView, 55.0f, 0.1f) << (button == playerInput->nos);
        Release(*button);
    }
}

TEST_F(ChaseCamera, HighViewStaysOnTheRoadsCentreLineWhateverTheSteering) {
    SwitchTo(Mode::Top);
    const double x = camera->transform().position().x;
    input->SetAxisOverride("Horizontal", 1.0f);
    e.RunSeconds(1.0);
    // Makes sure the car has really left the centre, without which the steady camera would prove
    // nothing.
    EXPECT_GT(car->transform().position().x, 3.0);
    EXPECT_NEAR(camera->transform().position().x, x, 0.1) << "only the last of the easing moves it";
    EXPECT_NEAR(camera->transform().position().y, cameraController->height, 1e-6);
}

TEST_F(ChaseCamera, TheHighViewTurnsDownByTwiceTheFrameTimeAndNotWhileTimeStandsStill) {
    SwitchTo(Mode::TPS);
    // From the third-person view the next press gives the high view, and SwitchTo is not used for
    // it because that would wait until the turn is over.
    cameraController->ChangeCamera();
    e->RunFrames(2);  // the high view from here
    const Quat down = EulerToQuat({cameraController->rotation, 0.0f, 0.0f});
    auto left = [&] { return glm::angle(glm::inverse(down) * camera->transform().rotation()); };
    const float before = left();
    e->RunFrame();
    // Each frame closes a fixed share of the angle still left: 2 x 0.02 = 0.04, so 0.96 of it
    // remains.
    EXPECT_NEAR(left() / before, 1.0f - 2.0f * 0.02f, 2e-3);
    Time::SetTimeScale(0.0f);
    const Quat paused = camera->transform().rotation();
    e->RunFrames(10);
    EXPECT_EQ(camera->transform().rotation(), paused);
}

TEST_F(ChaseCamera, AtGameOverTheCameraGlidesOnAtItsLastPaceAndNeverBack) {
    SwitchTo(Mode::TPS);
    double z = camera->transform().position().z;
    e->RunFrame();
    // The distance covered in the last frame before game over; it is what the glide must repeat,
    // so it is measured before the flag is set.
    const double step = camera->transform().position().z - z;
    ASSERT_GT(step, 0.1);
    cameraController->gameover = true;
    car->acceleration = 0.0f;
    car->currentSpeed = 0.0f;  // the car stops; the camera does not
    for (int frame = 0; frame < 5; ++frame) {
        z = camera->transform().position().z;
        e->RunFrame();
        EXPECT_NEAR(camera->transform().position().z - z, step, 1e-4) << frame;
    }
    Time::SetTimeScale(0.5f);
    z = camera->transform().position().z;
    e->RunFrames(5);
    EXPECT_EQ(camera->transform().position().z, z) << "slow motion holds the glide";
    Time::SetTimeScale(1.0f);
    camera->transform().SetPosition(camera->transform().position() - DVec3(0.0, 0.0, 5.0));
    e->RunFrame();  // the pace measured across the jump back is negative: it holds still
    z = camera->transform().position().z;
    e->RunFrames(5);
    EXPECT_EQ(camera->transform().position().z, z);
}

TEST_F(ChaseCamera, NothingEasesWhileTimeStandsStill) {
    SwitchTo(Mode::TPS);
    Hold(*playerInput->nos);
    // Five frames leave the field of view on its way from 55 to 75, so a pause that failed to hold
    // it would show.
    e->RunFrames(5);
    const float fov = camera->fieldOfView;
    Time::SetTimeScale(0.0f);
    e->RunFrames(30);
    EXPECT_FLOAT_EQ(camera->fieldOfView, fov);
}

// One steering input and the roll expected from it: full right gives 6 x 1 / -3 = -2 degrees, half
// left gives 6 x -0.5 / -3 = 1.
struct SteerCase {
    const char* name;
    float steer;
    float roll;  // degrees: steerSpeed 6 x steer / -3
};

class ThirdPerson : public ChaseCamera, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(ThirdPerson, FollowsTheCarsXAtTheAnchorsHeightAndDepthAndRollsAgainstTheSteering) {
    // Off the car's axis, so only the car's own x puts the camera behind it.
    cameraController->tpsCam->SetLocalPosition({1.0, 2.4, -6.0});
    SwitchTo(Mode::TPS);
    input->SetAxisOverride("Horizontal", GetParam().steer);
    e.RunSeconds(1.0);
    const DVec3 carAt = car->transform().position();
    const DVec3 anchor = cameraController->tpsCam->position();
    const DVec3 at = camera->transform().position();
    EXPECT_GT(std::abs(carAt.x), 2.0) << "the car has changed lanes";
    // The view shakes in a sphere around its place, so each axis may be off by up to the radius at
    // speed 40, which is 0.01.
    const double shake = 40.0 * cameraController->maxShakeAmount;
    EXPECT_NEAR(at.x, carAt.x, shake);
    EXPECT_NEAR(at.y, anchor.y, shake);
    EXPECT_NEAR(at.z, anchor.z, shake);
    const Vec3 euler = camera->transform().localEulerAngles();
    // Euler angles may report a roll of -2 as 358; the signed form makes the two compare equal.
    EXPECT_NEAR(SignedAngle(euler.z), GetParam().roll, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Steering, ThirdPerson,
                         ::testing::Values(SteerCase{"Right", 1.0f, -2.0f},
                                           SteerCase{"HalfLeft", -0.5f, 1.0f}),
                         [](const auto& row) { return std::string(row.param.name); });

struct ShakeCase {
    const char* name;
    float speed;
    double radius;
    bool reducedMotion = false;
};

class Shake : public ChaseCamera, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(Shake, TheThirdPersonViewShakesByTheCarsSpeedNotItsTopSpeed) {
    Accessibility::SetReducedMotion(GetParam().reducedMotion);
    // With no acceleration the speed set below stays as given for all hundred frames.
    car->acceleration = 0.0f;
    SwitchTo(Mode::TPS);
    car->maxSpeed = 200.0f;  // far from the speed driven, which alone sets the shake
    car->currentSpeed = GetParam().speed;
    double largest = 0.0;
    for (int frame = 0; frame < 100; ++frame) {
        e->RunFrame();
        const DVec3 anchor = cameraController->tpsCam->position();
        // Where the camera would be without shake: the car's x, with the anchor's height and
        // depth. The distance from here is the shake alone.
        const DVec3 still(car->transform().position().x, anchor.y, anchor.z);
        largest = std::max(largest, glm::length(camera->transform().position() - still));
    }
    // At 40 the farthest shake must lie between 0.007 and 0.01. With radius 0 both bounds meet at
    // zero, so the view has to stand still.
    EXPECT_LE(largest, GetParam().radius + 1e-9);
    EXPECT_GE(largest, 0.7 * GetParam().radius) << "a hundred shakes fill most of the sphere";
}

// At speed 40 the shake radius is 0.01; reduced motion holds the view still.
INSTANTIATE_TEST_SUITE_P(Speeds, Shake,
                         ::testing::Values(ShakeCase{"Standing", 0.0f, 0.0},
                                           ShakeCase{"At40", 40.0f, 0.01},
                                           ShakeCase{"At40ReducedMotion", 40.0f, 0.0, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// Where the camera is expected: beside the car for a hit, beside it for a switch, or in the chosen
// view as if neither flag were set.
enum class Shot { Hit, Switch, OwnView };

struct ShotCase {
    const char* name;
    Mode view;
    bool hit;
    bool switching;
    Shot shot;
};

class SideShot : public ChaseCamera, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(SideShot, AHitAndACarSwitchSwingTheCameraBesideTheCar) {
    const ShotCase& c = GetParam();
    SwitchTo(c.view);
    car->playerCarHit = c.hit;
    cameraController->playerCarSwitching = c.switching;
    e->RunFrames(2);
    const DVec3 carAt = car->transform().position();
    const DVec3 at = camera->transform().position();
    if (c.shot == Shot::OwnView) {
        if (c.view == Mode::FPS) {
            EXPECT_EQ(at, car->hoodPivot->position());
        } else {
            // High view: on the centre line, 8.5 up, about 6.93 behind.
            EXPECT_NEAR(at.x, 0.0, 0.1);
            EXPECT_NEAR(at.y, cameraController->height, 1e-6);
            EXPECT_NEAR(at.z, carAt.z - 6.93, 0.1);
        }
        return;
    }
    // The hit goes to the car's right and high, the switch to its left and low; when both flags
    // are set the hit wins. Neither is eased into: after two frames the place is exact.
    const DVec3 offset = c.shot == Shot::Hit ? DVec3(6.0, 7.0, -2.0) : DVec3(-6.0, 2.0, -2.5);
    EXPECT_NEAR(glm::length(at - (carAt + offset)), 0.0, 1e-6);
    const Vec3 towardsCar = Vec3(glm::normalize(carAt - at));
    // A dot product above 0.9999 puts the car within about 0.8 degrees of the view's axis.
    EXPECT_GT(glm::dot(camera->transform().forward(), towardsCar), 0.9999f) << "looks at the car";
    EXPECT_NEAR(camera->transform().right().y, 0.0f, 1e-5) << "with world up kept up";
}

INSTANTIATE_TEST_SUITE_P(
    Views, SideShot,
    ::testing::Values(ShotCase{"ThirdPersonHit", Mode::TPS, true, false, Shot::Hit},
                      ShotCase{"ThirdPersonSwitch", Mode::TPS, false, true, Shot::Switch},
                      ShotCase{"ThirdPersonHitDuringASwitch", Mode::TPS, true, true, Shot::Hit},
                      ShotCase{"HoodHit", Mode::FPS, true, false, Shot::Hit},
                      ShotCase{"HoodIgnoresASwitch", Mode::FPS, false, true, Shot::OwnView},
                      ShotCase{"HighIgnoresAHit", Mode::Top, true, false, Shot::OwnView},
                      ShotCase{"HighIgnoresASwitch", Mode::Top, false, true, Shot::OwnView}),
    [](const auto& row) { return std::string(row.param.name); });

// One letter a tick for the view the camera is in: T(op), 3(rd person) or H(ood).
std::string ViewsOverTicks(testing_support::TestEngine& e, const CameraController& camera,
                           int ticks) {
    std::string views;
    for (int tick = 0; tick < ticks; ++tick) {
        e->RunFrame();
        // Indexes the letters by the enum's value, so it depends on Top, TPS and FPS being 0, 1
        // and 2 in that order.
        views += "T3H"[static_cast<int>(camera.cameraMode)];
    }
    return views;
}

TEST_F(ChaseCamera, AMissingThirdPersonAnchorNeverKeepsThatView) {
    cameraController->tpsCam = nullptr;
    e.RunSeconds(1.6);
    EXPECT_EQ(ViewsOverTicks(e, *cameraController, 4), "HHHH");
    cameraController->ChangeCamera();  // back to the third-person view, for one tick
    EXPECT_EQ(ViewsOverTicks(e, *cameraController, 4), "3HHH");
    // From the hood the ring goes to third person and then to the high view, and no frame runs
    // between the presses, so the missing anchor has no chance to matter.
    cameraController->ChangeCamera();  // two presses in one tick pass the skipped view
    cameraController->ChangeCamera();
    EXPECT_EQ(ViewsOverTicks(e, *cameraController, 3), "TTT") << "the high view needs no anchor";
}

TEST_F(ChaseCamera, WithNeitherAnchorTheViewAlternatesEveryTick) {
    cameraController->tpsCam = nullptr;
    car->hoodPivot = nullptr;
    e.RunSeconds(1.6);
    // Third person and hood each send the camera on to the other, and which one falls on the first
    // sample depends on the tick at which 1.6 s ends; both phases are accepted.
    const std::string views = ViewsOverTicks(e, *cameraController, 6);
    EXPECT_TRUE(views == "3H3H3H" || views == "H3H3H3") << views;
}

struct CullingCase {
    int memoryMb;
    float nearDetail;
    float farDetail;
};

class Culling : public ::testing::TestWithParam<CullingCase> {};

TEST_P(Culling, ViewDistancesPerLayerFollowTheDevicesMemory) {
    testing_support::TestEngine engine(1.0 / 50.0);
    engine->AddService(
        std::make_unique<Device>(DeviceOverrides{.systemMemoryMb = GetParam().memoryMb}));
    GameObject& o = CreateObject("Main Camera");
    auto& cam = o.AddComponent<Camera>();
    o.AddComponent<CameraCulling>();
    engine->RunFrame();
    // Starts at zero and is compared whole, so a distance set on any layer not named below fails
    // the test.
    std::array<float, Camera::kLayerCount> expected{};
    expected[content::Layers::kDefault] = 1000.0f;
    expected[content::Layers::kSky] = 450.0f;
    expected[content::Layers::kNearDetail] = GetParam().nearDetail;
    expected[content::Layers::kFarDetail] = GetParam().farDetail;
    EXPECT_EQ(cam.layerCullDistances, expected);
    EXPECT_TRUE(cam.layerCullSpherical) << "measured from the camera, not along its axis";
}

// Rows sit on both sides of each limit: 3072 still gets the longest distances and 3071 the middle
// ones, 2048 still the middle ones and 2047 the shortest.
INSTANTIATE_TEST_SUITE_P(Memory, Culling,
                         ::testing::Values(CullingCase{4096, 50.0f, 250.0f},
                                           CullingCase{3072, 50.0f, 250.0f},
                                           CullingCase{3071, 30.0f, 150.0f},
                                           CullingCase{2048, 30.0f, 150.0f},
                                           CullingCase{2047, 10.0f, 100.0f}),
                         [](const auto& row) { return std::to_string(row.param.memoryMb) + "MB"; });

}  // namespace
