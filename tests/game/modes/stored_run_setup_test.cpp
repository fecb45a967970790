// A run's set-up as the profile stores the menus' choices: the mode, the
// traffic direction (a challenge level's own), the level (the drawn one past
// the last) and the car (car 0 when the stored one is no car).
#include "game/modes/stored_run_setup.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.hpp"
#include "game/base/profile_keys.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace game;

struct Profile {
    int mode, modeType, currentLevel, tempCurrentLevel, car;
};

struct SetupCase {
    const char* name;
    Profile profile;
    RunSetup expected;
};

const SetupCase kCases[] = {
    {"endless keeps the chosen direction", {0, 1, 2, 7, 4}, {0, 1, 2, 4}},
    {"no damage", {2, 0, 0, 7, 9}, {2, 0, 0, 9}},
    {"a one-way level over a two-way choice", {1, 1, 2, 7, 0}, {1, 0, 2, 0}},
    {"the last level, two-way", {1, 0, 14, 7, 0}, {1, 1, 14, 0}},
    {"past the last level the drawn one", {1, 1, 15, 9, 0}, {1, 0, 9, 0}},
    {"a car that is none", {0, 0, 0, 0, 12}, {0, 0, 0, 0}},
    {"the daily road is one-way, whatever was chosen", {3, 1, 4, 7, 2}, {3, 0, 0, 2}},
};

TEST(StoredRunSetup, ReadsTheMenusChoicesAsTheRunPlaysThem) {
    testing_support::TestEngine e;
    engine::Prefs& prefs = e->AddService(std::make_unique<engine::Prefs>());
    for (const SetupCase& c : kCases) {
        SCOPED_TRACE(c.name);
        prefs.SetInt(ProfileKeys::CurrentMode, c.profile.mode);
        prefs.SetInt(ProfileKeys::ModeType, c.profile.modeType);
        prefs.SetInt(ProfileKeys::CurrentLevel, c.profile.currentLevel);
        prefs.SetInt(ProfileKeys::TempCurrentLevel, c.profile.tempCurrentLevel);
        prefs.SetInt(ProfileKeys::SelectedCarIndex, c.profile.car);
        const RunSetup setup = StoredRunSetup(10);
        EXPECT_EQ(setup.mode, c.expected.mode);
        EXPECT_EQ(setup.trafficDirection, c.expected.trafficDirection);
        EXPECT_EQ(setup.level, c.expected.level);
        EXPECT_EQ(setup.car, c.expected.car);
    }
}

}  // namespace
