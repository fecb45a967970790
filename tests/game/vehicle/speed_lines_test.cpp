// Speed lines: they fade in above their speed, slide back past the camera at
// the car's pace and start over each stretch; never in the high view or
// under reduced motion.
#include "game/vehicle/speed_lines.hpp"

#include "game/run/run_fixture.hpp"
#include "game/util/accessibility.hpp"

namespace {

using namespace run_fixture;
using Mode = CameraController::CameraMode;

// FurnishScene fills in the lines pointer while the scene is built, so the helpers below may be
// used only after SetUp.
class SpeedLinesTest : public RunFixture {
  protected:
    void SetUp() override { Build(); }
    // The setting is static and would outlast the test that turns it on, hiding the lines in later
    // ones.
    void TearDown() override { Accessibility::SetReducedMotion(false); }

    void FurnishScene() override {
        GameObject& cameraObject = camera->gameObject();
        lines = &cameraObject.AddComponent<SpeedLines>();
        GameObject& o = CreateObject("Speed Lines", &cameraObject);
        lines->lines = &o.AddComponent<MeshRenderer>(Mesh::Create(MeshData{}),
                                                     Material::Create(Shader::Unlit));
        // Starts hidden, so lines that are seen were switched on by the component.
        o.SetActive(false);
        lines->car = car;
        lines->chase = cameraController;
        lines->fromSpeed = 40.0f;
        lines->fullSpeed = 50.0f;
        lines->alpha = 0.4f;
        lines->stretch_m = 20.0f;
    }

    // The car's component is switched off so that it can't change the speed it is given. The speed
    // then holds over later frames too, and the one frame here lets the lines react.
    void DriveAt(float speed) {
        car->SetEnabled(false);
        car->currentSpeed = speed;
        e->RunFrame();
    }

    bool Shown() const { return lines->lines->gameObject().activeSelf(); }
    float Alpha() const { return lines->lines->material().color.a; }
    // The lines move towards negative z, so the sign is turned to give a distance that grows.
    double Slid() const { return -lines->lines->transform().localPosition().z; }

    SpeedLines* lines = nullptr;
};

struct StrengthCase {
    float speed;
    bool shown;
    float alpha;
};

class Strength : public SpeedLinesTest, public ::testing::WithParamInterface<StrengthCase> {};

TEST_P(Strength, FadeInFromTheirSpeedToFull) {
    const StrengthCase& c = GetParam();
    // Long enough to get past the opening drift, during which the lines stay hidden at any speed.
    e.RunSeconds(2.0);
    DriveAt(c.speed);
    EXPECT_EQ(Shown(), c.shown);
    if (c.shown) {
        EXPECT_NEAR(Alpha(), c.alpha, 1e-5f);
    }
}

// Opacity grows evenly over the 10 between fromSpeed and fullSpeed: 42.5 gives 2.5 / 10 x 0.4 =
// 0.1. At exactly 40 the lines are still hidden, and from 50 up they hold at 0.4.
INSTANTIATE_TEST_SUITE_P(
    Speeds, Strength,
    ::testing::Values(StrengthCase{30.0f, false, 0.0f}, StrengthCase{40.0f, false, 0.0f},
                      StrengthCase{42.5f, true, 0.1f}, StrengthCase{45.0f, true, 0.2f},
                      StrengthCase{50.0f, true, 0.4f}, StrengthCase{70.0f, true, 0.4f}));

TEST_F(SpeedLinesTest, SlideBackAtTheCarsPaceAndStartOverEachStretch) {
    e.RunSeconds(2.0);
    DriveAt(50.0f);
    // A little faster than the road: 1.3 m of lines for each metre driven.
    const double step = 1.3 * 50.0 * 0.02;
    double expected = Slid();
    bool wrapped = false;
    for (int i = 0; i < 40; ++i) {
        e->RunFrame();
        expected += step;
        // The overshoot is carried over, not dropped: 20.8 becomes 0.8. Forty frames cover 52 m,
        // so the 20 m stretch wraps at least twice.
        if (expected >= 20.0) {
            expected -= 20.0;
            wrapped = true;
        }
        ASSERT_NEAR(Slid(), expected, 1e-3) << i;
    }
    EXPECT_TRUE(wrapped);
}

TEST_F(SpeedLinesTest, OnlyLookingDownTheRoadAndNeverUnderReducedMotion) {
    e.RunSeconds(1.0);
    DriveAt(60.0f);
    EXPECT_FALSE(Shown()) << "not during the opening drift";
    e.RunSeconds(0.6);
    ASSERT_TRUE(Shown()) << "the run opens in the third-person view";
    // The views are stepped through in turn, from third person to Top and then to FPS, so the
    // order of these calls matters.
    cameraController->ChangeCamera();
    e->RunFrames(2);
    ASSERT_EQ(cameraController->cameraMode, Mode::Top);
    EXPECT_FALSE(Shown());
    cameraController->ChangeCamera();
    e->RunFrames(2);
    ASSERT_EQ(cameraController->cameraMode, Mode::FPS);
    EXPECT_TRUE(Shown()) << "the cockpit has them";
    car->playerCarHit = true;
    e->RunFrame();
    EXPECT_FALSE(Shown()) << "nor in a hit's side shot";
    car->playerCarHit = false;
    e->RunFrame();
    ASSERT_TRUE(Shown());
    Accessibility::SetReducedMotion(true);
    e->RunFrame();
    EXPECT_FALSE(Shown());
}

}  // namespace
