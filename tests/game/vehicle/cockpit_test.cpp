// The cockpit view: shown only while the camera sits at the driver's eye, the
// car's own model hidden meanwhile, the driven car's bonnet in its paint, and
// the speedometer reading the speed as the heads-up display does.
#include "game/run/run_fixture.hpp"
#include "game/vehicle/dashboard.hpp"

namespace {

using namespace run_fixture;
using Mode = CameraController::CameraMode;

// Builds the run scene with a bare cockpit hung under the car, moves the camera through its views
// and reads back what the cockpit shows. FurnishScene hands the Dashboard to the camera
// controller; the tests then change a view, a hit, a car or a speed and run a frame before they
// read the result. The meshes and materials are empty, so the checks compare handles, active
// flags, layers and transforms, not pixels.
constexpr int kCarLayer = 11;

class Cockpit : public RunFixture {
  protected:
    void SetUp() override { Build(); }

    void FurnishScene() override {
        GameObject& o = CreateObject("Cockpit", &car->gameObject());
        dash = &o.AddComponent<Dashboard>();
        dash->car = car;
        dash->needlePivot = &CreateObject("Needle Pivot", &o).transform();
        for (size_t i = 0; i < dash->figures.size(); ++i) {
            dash->figures[i] = &CreateObject("Figure", &o).AddComponent<MeshRenderer>();
        }
        // Each digit has a mesh of its own, though all are empty: Figures() tells digits apart by
        // which mesh a figure holds.
        for (auto& mesh : dash->figureMeshes) mesh = Mesh::Create(MeshData{});
        dash->bonnet = &CreateObject("Bonnet", &o).AddComponent<MeshRenderer>();
        // One bonnet per car body, with the eyes at z 0.5, 1.5, 2.5 and so on, so a bonnet taken
        // for the wrong car also lands in the wrong place.
        for (size_t i = 0; i < car->playerFxes.size(); ++i) {
            dash->bonnets.push_back({Mesh::Create(MeshData{}), Material::Create(),
                                     DVec3(0.0, 1.2, 0.5 + static_cast<double>(i))});
        }
        o.SetActive(false);
        cameraController->cockpit = &o;
        cameraController->hiddenFromTheCockpit = 1u << kCarLayer;
    }

    // Steps through the views a frame at a time until the wanted one comes up, with no step if it
    // is already there. The 1.6 s run first carries a fresh run past its opening drift, during
    // which the cockpit stays hidden.
    void SwitchTo(Mode mode) {
        e.RunSeconds(1.6);
        for (int i = 0; i < 3 && cameraController->cameraMode != mode; ++i) {
            cameraController->ChangeCamera();
            e->RunFrame();
        }
        ASSERT_EQ(cameraController->cameraMode, mode);
        e->RunFrame();
    }

    bool Shown() const { return dash->gameObject().activeSelf(); }
    bool CarDrawn() const { return camera->DrawsLayer(kCarLayer); }

    // The speed held where the test puts it: the driving model stands aside.
    void ShowSpeed(float speed) {
        car->SetEnabled(false);
        car->currentSpeed = speed;
        e->RunFrame();
    }

    // The figures shown, left to right, by their meshes' digit.
    std::string Figures() const {
        std::string shown;
        for (const MeshRenderer* f : dash->figures) {
            if (!f->gameObject().activeSelf()) continue;
            for (size_t d = 0; d < dash->figureMeshes.size(); ++d) {
                // A mesh's place in figureMeshes is its digit. Hidden figures were skipped above,
                // so a speed of 9 reads "9" with no leading zeros.
                if (f->mesh == dash->figureMeshes[d]) shown += static_cast<char>('0' + d);
            }
        }
        return shown;
    }

    Dashboard* dash = nullptr;
};

TEST_F(Cockpit, ShowsOnlyAtTheDriversEyeWithTheCarsOwnModelHidden) {
    e.RunSeconds(1.0);
    cameraController->cameraSwitchCount = 2;
    e->RunFrame();
    EXPECT_FALSE(Shown()) << "not during the opening drift, whatever the view";
    EXPECT_TRUE(CarDrawn());
    // Ending on TPS checks leaving the driver's eye as well as reaching it.
    for (const Mode view : {Mode::TPS, Mode::Top, Mode::FPS, Mode::TPS}) {
        SwitchTo(view);
        EXPECT_EQ(Shown(), view == Mode::FPS) << static_cast<int>(view);
        EXPECT_EQ(CarDrawn(), view != Mode::FPS) << static_cast<int>(view);
        EXPECT_TRUE(camera->DrawsLayer(0)) << "the road stays drawn";
    }
}

TEST_F(Cockpit, AHitsSideShotLeavesTheCockpitAndShowsTheCar) {
    SwitchTo(Mode::FPS);
    ASSERT_TRUE(Shown());
    // The view itself stays FPS throughout, so the cockpit must come back once the hit clears,
    // with no call to ChangeCamera.
    car->playerCarHit = true;
    e->RunFrame();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(CarDrawn());
    car->playerCarHit = false;
    e->RunFrame();
    EXPECT_TRUE(Shown());
}

TEST_F(Cockpit, SitsAtTheDrivenCarsEyeWithThatCarsBonnetInItsPaint) {
    SwitchTo(Mode::FPS);
    for (int driven : {0, 1, 2}) {
        if (driven > 0) car->NextCar();
        e->RunFrame();
        const Dashboard::Bonnet& b = dash->bonnets[static_cast<size_t>(driven)];
        EXPECT_EQ(dash->bonnet->mesh, b.mesh) << driven;
        EXPECT_EQ(dash->bonnet->sharedMaterial, b.paint) << driven;
        const DVec3 eye = car->hoodPivot->position();
        EXPECT_LT(glm::length(dash->transform().position() - eye), 1e-9) << driven;
        // The bonnet hangs at minus its own eye point, which puts that point on the cockpit's
        // origin: for the second car, eye (0, 1.2, 1.5) gives a local position of (0, -1.2, -1.5).
        EXPECT_LT(glm::length(dash->bonnet->transform().localPosition() + b.eye), 1e-9) << driven;
    }
}

struct SpeedCase {
    float speed;          // m/s
    const char* figures;  // as the display shows the speed
    float needle;         // degrees from straight up, counter-clockwise
};

class Speedometer : public Cockpit, public ::testing::WithParamInterface<SpeedCase> {};

// The rows fit a display of four times the speed with the fraction dropped: 26.3 gives 105.2,
// shown as 105. The needle turns 270 / 300 = 0.9 degrees per shown unit and follows the dropped
// value too: at 2.49 it stands at 135 - 8.1 = 126.9, where 9.96 would give 126.04. At 400 the
// figures go on while the needle stays at -135.
TEST_P(Speedometer, ReadsTheSpeedAsTheDisplayDoesAndPinsPastFullScale) {
    const SpeedCase& c = GetParam();
    SwitchTo(Mode::FPS);
    ShowSpeed(c.speed);
    EXPECT_EQ(Figures(), c.figures);
    EXPECT_NEAR(SignedAngle(dash->needlePivot->localEulerAngles().z), c.needle, 0.01f);
}

// The dial sweeps 270 degrees clockwise from 0 at lower left to 300 KM/H at lower right.
INSTANTIATE_TEST_SUITE_P(Speeds, Speedometer,
                         ::testing::Values(SpeedCase{0.0f, "0", 135.0f},
                                           SpeedCase{2.49f, "9", 135.0f - 9.0f * 0.9f},
                                           SpeedCase{26.3f, "105", 135.0f - 105.0f * 0.9f},
                                           SpeedCase{37.5f, "150", 0.0f},
                                           SpeedCase{75.0f, "300", -135.0f},
                                           SpeedCase{100.0f, "400", -135.0f}));

// fieldOfView is the vertical angle, so the angle across is 2 atan(tan(fov / 2) x aspect). For 60
// degrees across at 9:16 the vertical view has to open to about 91.5 degrees.
TEST_F(Cockpit, APortraitScreenWidensTheViewToKeepItsSpanAcrossThroughTheSpeedCues) {
    cameraController->fpsMinAcross = 60.0f;
    camera->aspect = 9.0f / 16.0f;
    SwitchTo(Mode::FPS);
    e.RunSeconds(3.0);
    const float across = [&] {
        const float half = std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad) * camera->aspect;
        return 2.0f * std::atan(half) * Mathf::Rad2Deg;
    }();
    EXPECT_NEAR(across, 60.0f, 0.2f);
    Hold(*playerInput->nos);
    e.RunSeconds(2.5);
    const float half = std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad) * camera->aspect;
    EXPECT_NEAR(2.0f * std::atan(half) * Mathf::Rad2Deg, 60.0f * 75.0f / 65.0f, 0.3f)
        << "nitro widens it by as much as on a wide screen";
    camera->aspect = 16.0f / 9.0f;
    // The nitro button is still held, and a full tank burns for 3.8 s; without a refill it would
    // run dry during these 2.5 s, after the 2.5 s already burnt, and the nitro view would be gone.
    car->RefillNOS();
    e.RunSeconds(2.5);
    EXPECT_NEAR(camera->fieldOfView, 75.0f, 0.2f) << "a wide screen keeps the view's own";
}

}  // namespace
