// The driving model: speed, nitro, brake, statistics, gears and effects.
#include "engine/prefs/player_prefs.hpp"
#include "game/run/profile_keys.hpp"
#include "game/run/run_fixture.hpp"

namespace {

using namespace run_fixture;

class DrivingModel : public RunFixture {
  protected:
    void SetUp() override { Build(); }
    // Runs until the car is at its top speed without nitro.
    void ReachTopSpeed() { e.RunSeconds(8.0); }
};

TEST_F(DrivingModel, BrakeEndsExactlyAtMinSpeedAndReleasingAcceleratesAgain) {
    Hold(*playerInput->brake);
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

TEST_F(DrivingModel, NitroLatchesUntilTheTankFallsBelowFive) {
    ReachTopSpeed();
    Hold(*playerInput->nos);
    e->RunFrames(2);
    Release(*playerInput->nos);
    ASSERT_TRUE(car->usingNos());
    int steps = 0;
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
    Hold(*playerInput->brake);
    e->RunFrames(3);
    EXPECT_FALSE(car->usingNos() && car->braking());
    EXPECT_LT(car->currentSpeed, 40.0f);
}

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
    car->maxSpeed = 40.0f;
    car->currentSpeed = 40.0f;
    e.RunSeconds(10.0);
    EXPECT_NEAR(car->score, 20.0f, 0.05f) << "2 points a second at 40 with minSpeed 20";
    EXPECT_NEAR(car->highSpeed, 10.0f, 0.03f);
}

TEST_F(DrivingModel, DistanceIsTheThreeDimensionalPath) {
    input->SetAxisOverride("Horizontal", 1.0f);
    const DVec3 start = car->transform().position();
    DVec3 previous = start;
    double path = 0.0;
    for (int frame = 0; frame < 100; ++frame) {
        e->RunFrame();
        path += glm::length(car->transform().position() - previous);
        previous = car->transform().position();
    }
    EXPECT_GT(previous.x - start.x, 5.0) << "steering moves the car sideways";
    e->RunFrame();  // a frame's movement is measured at the start of the next
    EXPECT_NEAR(car->distance, path / 1000.0, 1e-5);
    EXPECT_EQ(gm->distanceText->text, FormatFixed(car->distance, 2) + " KM");
}

TEST_F(DrivingModel, GearsClimbOneBandPerStepAndRevsStayInRange) {
    std::vector<int> gears;
    float minRevs = 1.0f;
    float maxRevs = 0.0f;
    for (int frame = 0; frame < 500; ++frame) {
        e->RunFrame();
        if (gears.empty() || gears.back() != car->gear()) gears.push_back(car->gear());
        minRevs = std::min(minRevs, car->Revs());
        maxRevs = std::max(maxRevs, car->Revs());
    }
    EXPECT_EQ(gears, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_GE(minRevs, 0.0f);
    EXPECT_LE(maxRevs, 1.0f);
    EXPECT_GT(maxRevs, 0.9f);
}

TEST_F(DrivingModel, BrakeLeansNoseDownByTheBrakeInput) {
    ReachTopSpeed();
    Hold(*playerInput->brake);
    Hold(*playerInput->brake2);
    e.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(playerInput->brakeInput, 2.0f);
    EXPECT_NEAR(car->transform().eulerAngles().x, 2.0f, 1e-3);
}

TEST_F(DrivingModel, DesktopSteersFromTheAxisEvenWithButtonsHeld) {
    Hold(*playerInput->left);
    input->SetAxisOverride("Horizontal", 0.5f);
    e.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(playerInput->horizontalInput, 0.5f);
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
    e->RunFrames(15);
    EXPECT_FALSE(fx.brakeLights[0]->activeSelf());
    EXPECT_FALSE(fx.skidmarks[0]->emitting);
    EXPECT_FALSE(audioManager->brakeSource->isPlaying());

    input->SetAxisOverride("Horizontal", 1.0f);
    e->RunFrames(2);
    EXPECT_TRUE(fx.skidmarks[0]->emitting) << "steering right draws the mark named left";
    EXPECT_FALSE(fx.skidmarks[1]->emitting);
    input->SetAxisOverride("Horizontal", 0.0f);

    Hold(*playerInput->nos);
    e->RunFrames(3);
    EXPECT_TRUE(fx.flames[0]->activeSelf());
    EXPECT_TRUE(fx.goldenParticleEffect->activeSelf());
    EXPECT_TRUE(audioManager->nosSource->isPlaying());
}

class SmallDevice : public RunFixture {
  protected:
    void SetUp() override { Build({.memoryMb = 2048}); }
};

TEST_F(SmallDevice, BrakeLampsLightButNoTrailsOrFlamesBelowThreeGigabytes) {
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

class AndroidPhone : public RunFixture {
  protected:
    void SetUp() override { Build({.platform = RuntimePlatform::Android}); }
};

TEST_F(AndroidPhone, ButtonsSteerAndTheirRampsSubtract) {
    input->SetAxisOverride("Horizontal", 1.0f);  // ignored on a phone
    Hold(*playerInput->left);
    Hold(*playerInput->right);
    e->RunFrames(5);  // 0.1 s: both half-way
    EXPECT_FLOAT_EQ(playerInput->horizontalInput, 0.0f);
    Release(*playerInput->left);
    e->RunFrames(5);
    EXPECT_NEAR(playerInput->horizontalInput, 1.0f, 1e-5) << "right full, left back at 0";
}

class SelectedCar : public RunFixture {
  protected:
    void SetUp() override { Build(); }
    void BeforeBuild() override { prefs->SetInt(ProfileKeys::SelectedCarIndex, 2); }
};

TEST_F(SelectedCar, PicksTheBodyAndTopSpeedsFromTheProfileAndNextCarWraps) {
    EXPECT_FLOAT_EQ(car->maxSpeed, 35.0f);
    EXPECT_FLOAT_EQ(car->maxNOSSpeed, 45.0f);
    EXPECT_TRUE(car->playerFxes[2]->gameObject().activeSelf());
    EXPECT_FALSE(car->playerFxes[0]->gameObject().activeSelf());
    EXPECT_EQ(car->hoodPivot, car->playerFxes[2]->hoodPivot);
    car->NextCar();
    EXPECT_TRUE(car->playerFxes[0]->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(car->maxSpeed, 35.0f) << "switching bodies keeps the top speeds";
}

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
