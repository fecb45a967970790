// Values out of range in an edited profile: each is mended at launch with one warning,
// and what the player earned stays.
#include "game/frontend/profile_check.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <variant>

#include "engine/core/log.hpp"
#include "engine/platform/device.hpp"
#include "engine/prefs/prefs.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/records.hpp"
#include "game/base/upgrade_steps.hpp"
#include "support/log_warnings.hpp"
#include "support/test_engine.hpp"

namespace {

namespace Keys = game::ProfileKeys;
using Value = std::variant<int, float>;

// Stored values far past every range in the tables, as a damaged or edited file might hold.
constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr float kInf = std::numeric_limits<float>::infinity();

double AsNumber(const Value& value) {
    return std::visit([](auto v) { return static_cast<double>(v); }, value);
}

using testing_support::CountWarnings;

// MendProfile takes no arguments, so whatever it works from is set up here: a store on disk, a
// screen size and an amount of memory. The expected values in the tables follow from these, and
// changing one means changing the rows that fall back to it.
class ProfileCheckTest : public ::testing::Test {
  protected:
    // Warnings must be let through, or the counts in Check would read 0 for a mended value. The
    // screen size is what a bad Width or Height falls back to: 1080 and 2340.
    void SetUp() override {
        engine::Log::SetMinimumLevel(engine::Log::Level::Warn);
        device.SetScreenSize(1080, 2340, 400.0f);
        ASSERT_TRUE(prefs.Open(profile.File("profile.db")));
    }
    // The level is static and outlives the fixture, so it is put back for the tests that follow.
    void TearDown() override { engine::Log::SetMinimumLevel(engine::Log::Level::Error); }

    // Writes the value as the kind the variant holds, so a case can put a float under an int key
    // or the reverse.
    void Store(const std::string& key, const Value& value) {
        if (const int* i = std::get_if<int>(&value)) {
            prefs.SetInt(key, *i);
        } else if (std::isfinite(std::get<float>(value))) {
            prefs.SetFloat(key, std::get<float>(value));
        } else {
            StoreByHand(key, std::get<float>(value));
        }
    }

    // The store refuses an infinity, but a file edited by hand can hold one.
    void StoreByHand(const std::string& key, double value) {
        // Whatever prefs still holds has to be in the file before a second connection writes to
        // it, such as the two cars Check has just set.
        ASSERT_TRUE(prefs.Commit());
        sqlite3* db = nullptr;
        sqlite3_stmt* put = nullptr;
        ASSERT_EQ(sqlite3_open(profile.File("profile.db").c_str(), &db), SQLITE_OK);
        // OR REPLACE lets the row take the place of one already stored under the same key.
        ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?1, 1, ?2)", -1,
                                     &put, nullptr),
                  SQLITE_OK);
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the key has to stay
        // alive until the step has run; the caller's reference sees to that.
        sqlite3_bind_text(put, 1, key.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_double(put, 2, value);
        // An EXPECT, not an ASSERT: a failed write must still reach the finalize and close below.
        EXPECT_EQ(sqlite3_step(put), SQLITE_DONE);
        sqlite3_finalize(put);
        sqlite3_close(db);
        // Opened afresh, so that prefs works from the file with the new row in it.
        ASSERT_TRUE(prefs.Open(profile.File("profile.db")));
    }

    // The kind of `expected`, not of `stored`, decides which getter Check reads the key back with.
    struct Case {
        std::string key;
        Value stored;
        Value expected;
    };

    // A profile of two owned cars (0 and 5) and the case's value, checked at launch twice.
    void Check(const Case& c) {
        // Empties the store first, so no case sees what an earlier one left and the rows can stand
        // in any order.
        prefs.DeleteAll();
        prefs.SetInt(Keys::CarEqquipedKey(0), 1);
        // Car 5 is the highest owned, which is why a bad TotalCarsEqquiped is expected to become
        // 6, one past its index.
        prefs.SetInt(Keys::CarEqquipedKey(5), 1);
        Store(c.key, c.stored);
        // A sound value is kept silently, whatever kind it is stored as.
        const bool mended = AsNumber(c.stored) != AsNumber(c.expected);
        // Capturing starts after the value is stored, so the count covers the two mends alone.
        testing::internal::CaptureStderr();
        game::MendProfile();
        // The second launch must find nothing left to mend. Were the mended value not written
        // back, or still out of range, a second warning would break the count of one.
        game::MendProfile();
        const std::string log = testing::internal::GetCapturedStderr();
        const std::string name = c.key + " stored " + testing::PrintToString(c.stored);
        // A Currency stored as 500.0f is read with GetInt here and must give 500, though it was
        // never stored as an int.
        if (const int* i = std::get_if<int>(&c.expected)) {
            EXPECT_EQ(prefs.GetInt(c.key), *i) << name;
        } else {
            EXPECT_EQ(prefs.GetFloat(c.key), std::get<float>(c.expected)) << name;
        }
        EXPECT_EQ(CountWarnings(log), mended ? 1 : 0) << name << "\n" << log;
        // The one warning has to quote the key, so that a warning about some other key cannot pass
        // for it.
        if (mended) {
            EXPECT_NE(log.find("\"" + c.key + "\""), std::string::npos) << log;
        }
        // Whatever the case damaged, the car the player owns is still owned.
        EXPECT_EQ(prefs.GetInt(Keys::CarEqquipedKey(5)), 1) << name;
    }

    // Members are built from the top down and destroyed from the bottom up: the engine has to
    // exist before the services are added to it, and the directory outlives the engine using its
    // file.
    testing_support::TempDir profile;
    testing_support::TestEngine e;
    engine::Prefs& prefs = e->AddService(std::make_unique<engine::Prefs>());
    // 4096 MB is what makes 2 the expected default for GraphicsState.
    engine::Device& device = e->AddService(
        std::make_unique<engine::Device>(engine::DeviceOverrides{.systemMemoryMb = 4096}));
};

TEST_F(ProfileCheckTest, OutOfRangeValuesAreMendedOnceAndSoundOnesKept) {
    // Two sorts of mending show in the rows. An amount goes to the nearer end of its range, as
    // Music 7.5 to 1 and -1 to 0; a choice goes to its default, as CurrentMode 7 and -1 both to 0.
    const Case cases[] = {
        {Keys::Currency, -50, 0},
        {Keys::Currency, 1500, 1500},
        {Keys::Currency, kMaxInt - 10, 1'000'000'000},  // a payout could not overflow it
        {Keys::Currency, 500.0f, 500},                  // the other kind reads as its number
        {Keys::Width, 0, 1080},
        {Keys::Width, -5, 1080},
        {Keys::Height, 100000, 2340},
        {Keys::Width, 1280, 1280},
        {Keys::TotalCarsEqquiped, 99, 6},  // cars 0 and 5 are owned
        {Keys::TotalCarsEqquiped, -3, 6},
        {Keys::TotalCarsEqquiped, 10, 10},
        {Keys::CurrentMode, 7, 0},
        {Keys::CurrentMode, -1, 0},
        {Keys::CurrentMode, 2, 2},
        {Keys::ModeType, 9, 0},
        {Keys::ModeType, 1, 1},
        {Keys::CurrentLevel, -4, 0},
        {Keys::CurrentLevel, 99, 99},  // past the last level: a random replay
        {Keys::CurrentLevel, kMaxInt, 1'000'000},
        {Keys::LevelReached, -9, 0},
        {Keys::LevelReached, 99, 99},
        {Keys::TempCurrentLevel, 99, 0},
        {Keys::TempCurrentLevel, -1, 0},
        {Keys::TempCurrentLevel, 14, 14},
        {Keys::GraphicsState, 9, 2},  // the default for 4096 MB
        {Keys::GraphicsState, -1, 2},
        {Keys::GraphicsState, 0, 0},
        {Keys::CarADCountKey(3), -7, 0},
        {Keys::CarADCountKey(9), kMaxInt, 1'000'000},
        {game::UpgradeKey(game::Upgrade::kEngine, 3), 9, 5},  // bought steps are kept
        {game::UpgradeKey(game::Upgrade::kHandling, 0), -2, 0},
        {game::UpgradeKey(game::Upgrade::kNitro, 9), 3, 3},
        {Keys::Music, 7.5f, 1.0f},
        {Keys::Music, -1.0f, 0.0f},
        {Keys::Music, 0.6f, 0.6f},
        {Keys::Music, 1, 1.0f},  // an int is the volume it says, not silence
        {Keys::SFX, 1e30f, 1.0f},
        {Keys::TotalDistance, -5.0f, 0.0f},
        {Keys::TotalDistance, kInf, 1.0e7f},
        {Keys::TotalDistance, 12.5f, 12.5f},
        {Keys::TotalDistance, 3, 3.0f},
        {Keys::SteeringTilt, 2, 0},  // the arrows
        {Keys::SteeringTilt, -1, 0},
        {Keys::SteeringTilt, 1, 1},
        {Keys::TiltSensitivity, 1.5f, 1.0f},
        {Keys::TiltSensitivity, -0.2f, 0.0f},
        {Keys::TiltSensitivity, 0.3f, 0.3f},
        {Keys::NoAds, 1, 1},
        {Keys::NoAds, 2, 1},  // a damaged mark of a purchase keeps the purchase
        {Keys::NoAds, -1, 0},
        {Keys::StoreReceipt, 1'000'000, 1'000'000},
        {Keys::StoreReceipt, 1'000'001, 0},  // above every payment it would refuse the next
        {Keys::StoreReceipt, -2, 0},
        {game::BestDistanceKey(0, 1), -2.0f, 0.0f},
        {game::BestDistanceKey(2, 0), kInf, 1.0e7f},
        {game::BestScoreKey(0, 0), 812.0f, 812.0f},
        {game::LevelBestKey(14), -1.0f, 0.0f},
        {Keys::DailyRewardStreak, 9, 0},  // a new streak
        {Keys::DailyRewardStreak, 4, 4},
        {Keys::DailyRewardDay, -3, 0},
        // An earned mark stays earned; a damaged one is earned again from the figures.
        {Keys::IndexedKey(Keys::Achievement, 3), 7, 1},
        {Keys::IndexedKey(Keys::Achievement, 63), -2, 0},
        {Keys::IndexedKey(Keys::Achievement, 5), 1, 1},
        {Keys::LifetimeCoins, -5, 0},
        {Keys::LifetimeCloseCalls, kMaxInt, 1'000'000'000},
        {Keys::LongestChain, 1'000'001, 1'000'000},
        {Keys::RunsPlayed, 37, 37},
        {Keys::LifetimeNitro, -1.0f, 0.0f},
        {Keys::LifetimeNitro, kInf, 1.0e9f},
    };
    for (const Case& c : cases) Check(c);
}

// Each key's range ends where it ends: its highest value is kept, one step past it is mended.
TEST_F(ProfileCheckTest, EachKeysHighestValueIsKeptAndOneStepPastItMended) {
    // The very next float above 1, so even a bound that is loose by the smallest step fails.
    const float aboveOne = std::nextafter(1.0f, 2.0f);
    // Rows go in pairs: the top value, kept without a warning, then one step past it, mended with
    // one. For 1.0e7f the next float is 10,000,001, as floats of that size are 1 apart.
    const Case cases[] = {
        {Keys::Currency, 1'000'000'000, 1'000'000'000},
        {Keys::Currency, 1'000'000'001, 1'000'000'000},
        {Keys::Width, 8192, 8192},
        {Keys::Width, 8193, 1080},
        {Keys::Height, 8192, 8192},
        {Keys::Height, 8193, 2340},
        {Keys::TotalCarsEqquiped, 10, 10},
        {Keys::TotalCarsEqquiped, 11, 6},
        {Keys::CurrentMode, 3, 3},
        {Keys::CurrentMode, 4, 0},
        {Keys::ModeType, 1, 1},
        {Keys::ModeType, 2, 0},
        {Keys::CurrentLevel, 1'000'000, 1'000'000},
        {Keys::CurrentLevel, 1'000'001, 1'000'000},
        {Keys::LevelReached, 1'000'000, 1'000'000},
        {Keys::LevelReached, 1'000'001, 1'000'000},
        {Keys::TempCurrentLevel, 14, 14},
        {Keys::TempCurrentLevel, 15, 0},
        {Keys::GraphicsState, 2, 2},
        {Keys::GraphicsState, 3, 2},
        {Keys::SteeringTilt, 1, 1},
        {Keys::SteeringTilt, 2, 0},
        {Keys::CarADCountKey(0), 1'000'000, 1'000'000},
        {Keys::CarADCountKey(9), 1'000'001, 1'000'000},
        {Keys::Music, 1.0f, 1.0f},
        {Keys::Music, aboveOne, 1.0f},
        {Keys::SFX, 1.0f, 1.0f},
        {Keys::SFX, aboveOne, 1.0f},
        {Keys::TotalDistance, 1.0e7f, 1.0e7f},
        {Keys::TotalDistance, std::nextafter(1.0e7f, 2.0e7f), 1.0e7f},
        {Keys::TiltSensitivity, 1.0f, 1.0f},
        {Keys::TiltSensitivity, aboveOne, 1.0f},
    };
    for (const Case& c : cases) Check(c);
}

// A key that was never stored is not a value out of range: writing a default for it would make
// HasKey true from then on.
TEST_F(ProfileCheckTest, AbsentKeysStayAbsent) {
    prefs.DeleteAll();
    game::MendProfile();
    for (const char* key :
         {Keys::Currency, Keys::Width, Keys::GraphicsState, Keys::Music, Keys::TotalDistance,
          Keys::TotalCarsEqquiped, Keys::SteeringTilt, Keys::TiltSensitivity}) {
        EXPECT_FALSE(prefs.HasKey(key)) << key;
    }
}

}  // namespace
