// The chase camera: the opening drift, the views and the field of view.
#include "game/run/run_fixture.hpp"

namespace {

using namespace run_fixture;
using Mode = CameraController::CameraMode;

class ChaseCamera : public RunFixture {
  protected:
    void SetUp() override { Build(); }
    // Presses the camera button until the view is `mode`, then lets it settle.
    void SwitchTo(Mode mode) {
        e.RunSeconds(1.6);  // past the opening drift, when the button takes effect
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
    EXPECT_NEAR(start.z, car0.z + 5.0 + 3.0 * 0.02, 1e-4);
    e.RunSeconds(1.0);
    EXPECT_NEAR(camera->transform().position().z - start.z, 3.0, 0.01) << "3 m a second";
    EXPECT_NEAR(camera->transform().position().x, start.x, 1e-9);
    e.RunSeconds(1.0);
    EXPECT_EQ(cameraController->cameraMode, Mode::TPS)
        << "every run opens in the third-person view";
}

TEST_F(ChaseCamera, NitroWidensTheThirdPersonViewButNotTheHighOne) {
    SwitchTo(Mode::TPS);
    EXPECT_NEAR(camera->fieldOfView, 55.0f, 0.5f);
    Hold(*playerInput->nos);
    e.RunSeconds(2.0);
    EXPECT_GT(camera->fieldOfView, 70.0f) << "eases towards 75 under nitro";
    Release(*playerInput->nos);
    car->nos = 0.0f;
    SwitchTo(Mode::Top);
    car->RefillNOS();
    Hold(*playerInput->nos);
    e.RunSeconds(2.0);
    EXPECT_TRUE(car->usingNos());
    EXPECT_NEAR(camera->fieldOfView, 48.0f, 0.5f);
}

TEST_F(ChaseCamera, HighViewStaysOnTheRoadsCentreLineWhateverTheSteering) {
    SwitchTo(Mode::Top);
    const double x = camera->transform().position().x;
    input->SetAxisOverride("Horizontal", 1.0f);
    e.RunSeconds(1.0);
    EXPECT_GT(car->transform().position().x, 3.0);
    EXPECT_NEAR(camera->transform().position().x, x, 0.1) << "only the last of the easing moves it";
    EXPECT_NEAR(camera->transform().position().y, cameraController->height, 1e-6);
}

TEST_F(ChaseCamera, NothingEasesWhileTimeStandsStill) {
    SwitchTo(Mode::TPS);
    Hold(*playerInput->nos);
    e->RunFrames(5);
    const float fov = camera->fieldOfView;
    Time::SetTimeScale(0.0f);
    e->RunFrames(30);
    EXPECT_FLOAT_EQ(camera->fieldOfView, fov);
}

TEST_F(ChaseCamera, TheThirdPersonViewShakesOnlyAtSpeed) {
    SwitchTo(Mode::TPS);
    car->maxSpeed = 0.0f;
    car->currentSpeed = 0.0f;
    e->RunFrames(2);
    const double x = camera->transform().position().x;
    e->RunFrame();
    EXPECT_DOUBLE_EQ(camera->transform().position().x, x) << "no shake at speed 0";
}

}  // namespace
