// The player car's contacts in a running game: close calls count only at
// speed, traffic hits burst and cost health except in no-damage mode, and
// other collisions only spark.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/base/label_formats.hpp"
#include "game/run/close_call_combo.hpp"
#include "game/run/game_manager.hpp"
#include "game/util/audio_manager.hpp"
#include "game/util/vibration_moments.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_fx.hpp"
#include "support/headless_game.hpp"

namespace {

using namespace game;

// Enough memory for the particle effects, so sparks and flames can show.
engine::LaunchOptions EffectsDevice() {
    engine::LaunchOptions o = testing_support::HeadlessOptions();
    o.device.systemMemoryMb = 4096;
    return o;
}

// GameManager::Instance is set by the time SetUp runs, because the game member is constructed with
// the fixture. SetUp then runs frames until the run has started, so each test body begins in a
// live run. The game owns what gm and car point to.
class PlayerContacts : public ::testing::Test {
  protected:
    void SetUp() override {
        gm = GameManager::Instance;
        car = gm->playerController;
        while (!gm->gameStarted) game.engine.RunFrame();
    }

    // The tests pass the returned collider straight to the car's contact handlers, so it needn't
    // be moved into the car. The tag doubles as the object's name.
    engine::BoxCollider& Volume(const char* tag, bool trigger) {
        engine::GameObject& o = engine::CreateObject(tag);
        o.SetTag(tag);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.isTrigger = trigger;
        return box;
    }

    // Serial of the newest one-shot: it changes whenever a sound effect starts.
    uint64_t LastSound() const {
        // With no voices there is no serial to read, so 0 stands in. Tests compare the value
        // before and after a contact, not the serial itself.
        const auto& voices = AudioManager::Instance->sfxSource->oneShotVoices();
        return voices.empty() ? 0 : voices.back().serial;
    }

    // Calls the handler directly instead of waiting for the physics to find a contact, so the test
    // picks the exact point. The Collision is given a view of the one local contact, which lives
    // until the call returns.
    void Hit(engine::Collider& other, const engine::DVec3& point) {
        const engine::ContactPoint contact{.point = point, .normal = {0.0f, 0.0f, -1.0f}};
        car->OnCollisionEnter(engine::Collision(other, nullptr, {&contact, 1}));
    }

    // Effects are kept per car, so the selected car's number picks the set a contact will use.
    PlayerFx& Fx() const { return *car->playerFxes[static_cast<size_t>(car->selectedCar())]; }

    testing_support::HeadlessGame game{EffectsDevice()};
    GameManager* gm = nullptr;
    PlayerController* car = nullptr;
};

// The handler is called with no frame run between cases, so the score and count can change by
// nothing but the call under test.
TEST_F(PlayerContacts, LeavingACloseCallVolumeCountsFromMinSpeedUp) {
    engine::BoxCollider& volume = Volume("CloseCall", true);
    struct Case {
        float overMin;
        int counted;
    };
    // The speed bound is inclusive: 0.01 below minSpeed counts nothing, exactly minSpeed counts
    // one.
    for (const Case c : {Case{-0.01f, 0}, Case{0.0f, 1}, Case{5.0f, 1}}) {
        SCOPED_TRACE(c.overMin);
        // Hidden again for each case, or the popup left by a counted call would hide a case that
        // failed to show its own.
        gm->closeCall->SetActive(false);
        car->currentSpeed = car->minSpeed + c.overMin;
        const int closeCalls = car->closeCall;
        const float score = car->score;
        const uint64_t sound = LastSound();
        car->OnTriggerExit(volume);
        EXPECT_EQ(car->closeCall, closeCalls + c.counted);
        // A counted call scores a flat 100. The third case follows the second at once and still
        // adds 100, so chaining doesn't multiply the score.
        EXPECT_FLOAT_EQ(car->score, score + 100.0f * c.counted);
        EXPECT_EQ(LastSound() != sound, c.counted == 1);
        EXPECT_EQ(gm->closeCall->activeSelf(), c.counted == 1);
    }
    // Fast enough to count, which leaves the tag as the sole reason for the refusal below.
    car->currentSpeed = car->minSpeed + 5.0f;
    const int closeCalls = car->closeCall;
    car->OnTriggerExit(Volume("Respawn", true));
    EXPECT_EQ(car->closeCall, closeCalls) << "only close-call volumes count";
}

TEST_F(PlayerContacts, ATrafficHitBurstsAndCostsHealthExceptInNoDamageMode) {
    engine::BoxCollider& traffic = Volume("TrafficCar", false);
    PlayerFx& fx = Fx();
    // The scene's own burst, noted as it is made.
    engine::GameObject* burst = nullptr;
    // The init-capture copies the old builder before the assignment replaces it, so the wrapper
    // calls the original and not itself. It writes to a local by reference, so it must not be
    // called once this test body has ended.
    fx.collisionEffect.build = [build = fx.collisionEffect.build, &burst]() -> engine::GameObject& {
        burst = &build();
        return *burst;
    };
    struct Case {
        int mode;
        float cost;
    };
    // The same hit costs 1 in mode 0 and nothing in mode 2; the burst, the sound and the end of
    // the nitro are expected in both.
    for (const Case c : {Case{0, 1.0f}, Case{2, 0.0f}}) {
        SCOPED_TRACE(c.mode);
        car->setup.mode = c.mode;
        // Lit again for each case, since the hit before put the flames out and the checks below
        // would pass without proving anything.
        fx.EnableAllNosParticles();  // nitro burning at the moment of the hit
        ASSERT_TRUE(fx.flames[0]->activeSelf());
        burst = nullptr;
        const float hits = gm->hits();
        const uint64_t sound = LastSound();
        // The mode shifts the point to z = 40 and then z = 42, so a burst left at the first hit's
        // place can't satisfy the second case.
        const engine::DVec3 point{1.0, 0.5, 40.0 + c.mode};
        Hit(traffic, point);
        EXPECT_FLOAT_EQ(gm->hits(), hits + c.cost);
        EXPECT_NE(LastSound(), sound) << "Hit0";
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->transform().position(), point);
        EXPECT_FALSE(fx.goldenParticleEffect->activeSelf());
        for (const auto* effects : {&fx.flames, &fx.nosBodies}) {
            for (const engine::GameObject* o : *effects) EXPECT_FALSE(o->activeSelf());
        }
        for (const engine::ParticleSystem* spark : fx.sparklePool()) {
            EXPECT_FALSE(spark->isPlaying()) << "a traffic hit bursts, it does not spark";
        }
    }
}

TEST_F(PlayerContacts, ACollisionWithAnythingButTrafficSparksAndNeverCostsHealth) {
    engine::BoxCollider& barrier = Volume("Untagged", false);
    const float hits = gm->hits();
    const uint64_t sound = LastSound();
    // A burst is built as a new object, so an unchanged count shows that none was made.
    const size_t objects = game.engine.objectCount();
    const engine::DVec3 point{9.0, 0.5, 30.0};
    Hit(barrier, point);
    // Guards the loop below, which would pass on an empty pool without checking a spark.
    ASSERT_FALSE(Fx().sparklePool().empty());
    for (const engine::ParticleSystem* spark : Fx().sparklePool()) {
        EXPECT_TRUE(spark->isPlaying());
        EXPECT_EQ(spark->transform().position(), point);
    }
    EXPECT_EQ(game.engine.objectCount(), objects) << "no burst";
    // Five hits in all. Three traffic hits are enough to wreck a run, so a cost per hit could not
    // go unnoticed here.
    for (int i = 0; i < 4; ++i) Hit(barrier, point);
    EXPECT_FLOAT_EQ(gm->hits(), hits);
    EXPECT_EQ(LastSound(), sound);
}

// With the shipped tuning: a chain keeps within 3 s and pays at most five times.
TEST_F(PlayerContacts, CloseCallsInQuickSuccessionChainOnTheHudAndPayTheirMultiples) {
    // Out of the traffic's way: no hit and no close call of its own meddles.
    car->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    engine::BoxCollider& volume = Volume("CloseCall", true);
    CloseCallCombo& combo = *game.engine.FindObjectOfType<CloseCallCombo>();
    struct Step {
        double gap_s;  // since the close call before
        const char* shown;
    };
    // A gap of 2.9 s is 174 frames, and the frame run after each call makes it 175, or about 2.92
    // s: still inside the window. A gap of 3.2 s is past it, so the counter hides and the count
    // starts again.
    const Step steps[] = {
        {0.0, nullptr}, {1.0, "x2"}, {2.9, "x3"},   {0.5, "x4"},
        {0.5, "x5"},    {0.5, "x5"}, {3.2, nullptr}};  // the last starts a new chain
    const int before = car->closeCall;
    for (const Step& s : steps) {
        game.engine.RunFrames(static_cast<int>(s.gap_s * 60.0));
        // The frames just run may have changed the speed, and a call below minSpeed would not
        // count.
        car->currentSpeed = car->minSpeed + 5.0f;
        car->OnTriggerExit(volume);
        // The HUD is read after a frame, so the counter has had an update in which to take up the
        // call.
        game.engine.RunFrame();
        SCOPED_TRACE(s.gap_s);
        EXPECT_EQ(combo.counter->activeSelf(), s.shown != nullptr);
        if (s.shown) {
            EXPECT_EQ(combo.multiplierText->text, s.shown);
        }
    }
    EXPECT_EQ(car->closeCall, before + 7);
    // A call at xN adds N - 1 extra pays: x2, x3, x4, x5 and x5 give 1 + 2 + 3 + 4 + 4 = 14, and
    // the two calls that open a chain add none.
    EXPECT_EQ(car->closeCallChain.bonusPays(), 1 + 2 + 3 + 4 + 4);
    car->OnTriggerExit(volume);  // x2 again
    game.engine.RunFrames(90);
    EXPECT_NEAR(combo.windowFill->fillAmount, 0.5f, 0.02f) << "half the window left";
    // With the 90 frames before, that makes 185, or about 3.08 s since the last call, just past
    // the window.
    game.engine.RunFrames(95);
    EXPECT_FALSE(combo.counter->activeSelf()) << "the chain broke";

    gm->OnGameOver("WRECKED!");
    gm->EnableCrashedPanel();
    EXPECT_EQ(gm->go_CloseCallText->text, std::to_string(car->closeCall));
    // The x2 call above brings the chain to 8 calls and 15 extra pays. If none were counted
    // before, that is (8 + 15) x 5 = 115 coins.
    EXPECT_EQ(gm->go_CloseCallRewardText->text,
              FormatCoins((car->closeCall + car->closeCallChain.bonusPays()) * 5));
}

}  // namespace

// What the hand feels: a hit pulses, a close call ticks shorter and lighter,
// and the hit that wrecks the run pulses longest of all; with VIBRATION OFF
// nothing is felt.
TEST_F(PlayerContacts, HitsCloseCallsAndTheWreckAreFeltUnlessVibrationIsOff) {
    // This test runs no frames of its own, so the pulses counted below come from the direct calls.
    // The first count of 1 also shows that the start of the run gave no pulse.
    const engine::Vibration& felt = engine::InputSystem::Current()->vibration();
    engine::BoxCollider& volume = Volume("CloseCall", true);
    engine::BoxCollider& traffic = Volume("TrafficCar", false);
    car->currentSpeed = car->minSpeed + 5.0f;
    ASSERT_TRUE(VibrationOn()) << "a new profile vibrates";

    car->OnTriggerExit(volume);
    ASSERT_EQ(felt.count(), 1);
    // Copied, because the next pulse takes over as the latest and the two are compared afterwards.
    const engine::VibrationPulse tick = *felt.latest();
    Hit(traffic, {0.0, 0.5, 40.0});
    ASSERT_EQ(felt.count(), 2);
    const engine::VibrationPulse hit = *felt.latest();
    EXPECT_LT(tick.seconds, hit.seconds);
    EXPECT_LT(tick.strength, hit.strength);

    Hit(traffic, {0.0, 0.5, 41.0});
    Hit(traffic, {0.0, 0.5, 42.0});
    ASSERT_TRUE(gm->gameOver);
    // One close call, three hits and the wreck make 5. The wreck's pulse comes after the third
    // hit's, so it is the latest one read below.
    EXPECT_EQ(felt.count(), 5) << "the third hit pulses, then the wreck";
    EXPECT_GT(felt.latest()->seconds, hit.seconds);
    EXPECT_GE(felt.latest()->strength, hit.strength);

    SetVibrationOn(false);
    car->OnTriggerExit(volume);
    Hit(Volume("TrafficCar", false), {0.0, 0.5, 43.0});
    EXPECT_EQ(felt.count(), 5);
}
