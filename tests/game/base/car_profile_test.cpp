// Car keys of a damaged profile: the menu and the run fall back to car 0 or the
// designed paint, repair the key, and say so once.
#include "game/base/car_profile.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "content/assembly/car_body.hpp"
#include "engine/prefs/prefs.hpp"
#include "game/base/profile_keys.hpp"
#include "game/frontend/car_data.hpp"
#include "game/vehicle/player_controller.hpp"
#include "support/headless_game.hpp"
#include "support/log_warnings.hpp"
#include "support/test_engine.hpp"

namespace {

using game::ProfileKeys::ColorIndexKey;
using game::ProfileKeys::SelectedCarIndex;

using testing_support::CountWarnings;

// The tests write car keys into a Prefs service, read them back through StoredSelectedCar and
// StoredPaint, and check the value, the key left behind and the number of warnings. Warnings are
// counted from captured stderr, so the log level has to be at Warn while a read runs. The fixture
// raises it before a test and puts it to Error afterwards. The run test has no fixture: it
// switches the level itself and follows the same keys through a loaded scene into the paint
// materials.
class CarProfileTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetMinimumLevel(engine::Log::Level::Warn); }
    void TearDown() override { engine::Log::SetMinimumLevel(engine::Log::Level::Error); }
    testing_support::TestEngine e;
    // Stays below the engine member, since members are initialised in declaration order and this
    // initialiser calls into the engine.
    engine::Prefs& prefs = e->AddService(std::make_unique<engine::Prefs>());
};

TEST_F(CarProfileTest, SelectedCarOutOfRangeFallsBackToCarZeroWithOneWarning) {
    struct Case {
        std::optional<int> stored;
        int expected;
        int warnings;
    };
    // With 10 cars, 9 is the last valid index and 10 the first past it. A missing key gives 0 as
    // well, but without a warning.
    for (const Case c : {Case{12, 0, 1}, Case{-1, 0, 1}, Case{10, 0, 1}, Case{9, 9, 0},
                         Case{3, 3, 0}, Case{std::nullopt, 0, 0}}) {
        prefs.DeleteAll();
        if (c.stored) prefs.SetInt(SelectedCarIndex, *c.stored);
        // One capture spans both reads, so a count of 1 shows that the second read found a mended
        // key and stayed quiet.
        testing::internal::CaptureStderr();
        const int first = game::StoredSelectedCar(10);
        const int second = game::StoredSelectedCar(10);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(first, c.expected) << c.stored.value_or(-99);
        EXPECT_EQ(second, c.expected) << "the repaired key reads the same";
        EXPECT_EQ(CountWarnings(log), c.warnings) << log;
        if (c.warnings) {
            EXPECT_NE(log.find("SelectedCarIndex"), std::string::npos) << log;
        }
    }
}

TEST_F(CarProfileTest, PaintPastThePaletteOrAbsentGivesTheDesignedPaint) {
    struct Case {
        std::optional<int> stored;
        int expected;
        int warnings;
    };
    // The arguments 4, 5, 12 are the car, its designed paint and the palette size: 11 is kept,
    // while 12 and -1 give 5.
    for (const Case c : {Case{std::nullopt, 5, 0}, Case{11, 11, 0}, Case{0, 0, 0}, Case{12, 5, 1},
                         Case{-1, 5, 1}}) {
        prefs.DeleteAll();
        if (c.stored) prefs.SetInt(ColorIndexKey(4), *c.stored);
        testing::internal::CaptureStderr();
        EXPECT_EQ(game::StoredPaint(4, 5, 12), c.expected) << c.stored.value_or(-99);
        EXPECT_EQ(game::StoredPaint(4, 5, 12), c.expected);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(CountWarnings(log), c.warnings) << log;
        // A bad key is overwritten rather than deleted, and a missing one is not filled in with
        // the designed paint.
        EXPECT_EQ(prefs.HasKey(ColorIndexKey(4)), c.stored.has_value()) << "absent stays absent";
    }
}

// The whole run on a damaged profile: no crash, car 0, and each car in the
// paint the garage stored for it.
TEST(CarProfileRunTest, TheRunDrivesCarZeroAndWearsTheStoredPaints) {
    testing_support::HeadlessGame game;
    engine::Prefs& prefs = game.engine.Service<engine::Prefs>();
    // The keys go in before the scene loads, because the load and the first frame are what the
    // capture listens to.
    prefs.SetInt(SelectedCarIndex, 12);
    prefs.SetInt(ColorIndexKey(2), 9);   // car 2 (designed red) painted ocean blue
    prefs.SetInt(ColorIndexKey(3), 99);  // past the palette: the designed teal
    prefs.SetInt(ColorIndexKey(9), 3);   // the supercar keeps its livery
    engine::Log::SetMinimumLevel(engine::Log::Level::Warn);
    testing::internal::CaptureStderr();
    game.engine.LoadSceneNow(2);
    game.engine.RunFrame();
    const std::string log = testing::internal::GetCapturedStderr();
    engine::Log::SetMinimumLevel(engine::Log::Level::Error);

    const auto* car = game.engine.FindObjectOfType<game::PlayerController>();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->selectedCar(), 0);
    EXPECT_EQ(prefs.GetInt(SelectedCarIndex), 0);
    // One warning for car index 12 and one for paint 99; paints 9 and 3 are in range and add none.
    EXPECT_EQ(CountWarnings(log), 2) << log;
    const game::GarageData garage = game::LoadGarageData();
    EXPECT_EQ(content::PlayerCarPaint(2)->color, garage.colors[9]);
    EXPECT_EQ(content::PlayerCarPaint(3)->color, garage.colors[garage.cars[3].colorIndex]);
    EXPECT_EQ(content::PlayerCarPaint(0)->color, garage.colors[garage.cars[0].colorIndex]);
    EXPECT_EQ(content::PlayerCarPaint(9)->color, engine::Color(1.0f)) << "livery untouched";
}

}  // namespace
