// Whether a launch keeps the profile: the mark, and without it whatever progress is there.
#include "game/base/profile_mark.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "game/base/profile_keys.hpp"
#include "support/log_warnings.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace game;
using testing_support::CountWarnings;

// A table of profiles is written one by one into a fresh engine's Prefs, and KeepsProfile then
// decides whether the launch counts as a later one. When it finds progress without the mark, it
// returns true, writes FirstTime as 1 and warns once; otherwise it returns false and leaves the
// key absent. The second test starts with the mark in place and expects the same answer with no
// output.
TEST(ProfileMark, AMissingMarkIsAFirstLaunchOnlyWithoutProgress) {
    const struct {
        const char* name;
        std::function<void(engine::Prefs&)> profile;
        bool kept;
    } cases[] = {
        {"empty", [](engine::Prefs&) {}, false},
        {"settings and the first car",
         [](engine::Prefs& p) {
             p.SetFloat(ProfileKeys::Music, 0.9f);
             p.SetInt(ProfileKeys::GraphicsState, 2);
             p.SetInt(ProfileKeys::CarEqquipedKey(0), 1);
             p.SetInt(ProfileKeys::Currency, 0);
             p.SetFloat(ProfileKeys::TotalDistance, 0.0f);
             p.SetInt(ProfileKeys::CarEqquipedKey(4), 5);  // only 1 is owned
             p.SetInt(ProfileKeys::ModeKey(0), 1);         // endless is always open
         },
         false},
        {"coins", [](engine::Prefs& p) { p.SetInt(ProfileKeys::Currency, 17996); }, true},
        {"distance", [](engine::Prefs& p) { p.SetFloat(ProfileKeys::TotalDistance, 0.1f); }, true},
        {"the last car", [](engine::Prefs& p) { p.SetInt(ProfileKeys::CarEqquipedKey(9), 1); },
         true},
        {"a level", [](engine::Prefs& p) { p.SetInt(ProfileKeys::CurrentLevel, 2); }, true},
        {"a level reached", [](engine::Prefs& p) { p.SetInt(ProfileKeys::LevelReached, 1); }, true},
        {"a mode", [](engine::Prefs& p) { p.SetInt(ProfileKeys::ModeKey(2), 1); }, true},
        {"a paint", [](engine::Prefs& p) { p.SetInt(ProfileKeys::ColorIndexKey(0), 0); }, true},
    };
    for (const auto& c : cases) {
        // A new engine for each row keeps the keys of one profile from counting as progress in the
        // next.
        testing_support::TestEngine e;
        engine::Log::SetMinimumLevel(engine::Log::Level::Warn);
        engine::Prefs& prefs = e->AddService(std::make_unique<engine::Prefs>());
        // KeepsProfile takes no argument, so the profile has to be in the engine's Prefs service
        // before it is called.
        c.profile(prefs);
        ::testing::internal::CaptureStderr();
        const bool kept = KeepsProfile();
        const std::string warnings = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(kept, c.kept) << c.name;
        // A first launch must leave the mark unwritten here; the read below would give 0 for an
        // absent key and for a stored 0 alike.
        EXPECT_EQ(prefs.HasKey(ProfileKeys::FirstTime), c.kept) << c.name;
        EXPECT_EQ(CountWarnings(warnings), c.kept ? 1 : 0) << c.name << ": " << warnings;
        EXPECT_EQ(prefs.GetInt(ProfileKeys::FirstTime), c.kept ? 1 : 0) << c.name;
    }
    engine::Log::SetMinimumLevel(engine::Log::Level::Error);
}

TEST(ProfileMark, TheMarkKeepsTheProfileSilently) {
    testing_support::TestEngine e;
    engine::Prefs& prefs = e->AddService(std::make_unique<engine::Prefs>());
    prefs.SetInt(ProfileKeys::FirstTime, 1);
    // Without this level a warning could be filtered out, and the empty output would prove
    // nothing.
    engine::Log::SetMinimumLevel(engine::Log::Level::Warn);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(KeepsProfile());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    engine::Log::SetMinimumLevel(engine::Log::Level::Error);
}

}  // namespace
