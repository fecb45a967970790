// The store's reading and writing rules, in memory (no file).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/prefs/prefs.hpp"
#include "support/log_warnings.hpp"

namespace engine {
namespace {

// Checks the value rules of Prefs on stores that never open a file, so the results come from
// memory alone. A key holds one number and its kind, int or float, and can be read as either; a
// write replaces both, unless the number is not finite. Commit and the engine hooks are called
// too, showing that callers need no separate path for a store without a file.
TEST(PrefsStore, AbsentKeysReadZeroOrTheFallback) {
    Prefs prefs;
    EXPECT_EQ(prefs.GetInt("Currency"), 0);
    EXPECT_EQ(prefs.GetFloat("Music"), 0.0f);
    EXPECT_EQ(prefs.GetInt("Currency", 7), 7);
    EXPECT_EQ(prefs.GetFloat("Music", 0.25f), 0.25f);
    EXPECT_FALSE(prefs.HasKey("Currency"));
}

// A profile edited by hand or by another tool may hold a key as the other kind: it reads
// as the number it holds, so no coins or kilometres are lost.
TEST(PrefsStore, ReadsTheNumberAKeyHoldsWhateverItsKind) {
    // Floats are rounded, not cut: 2.5 gives 3 and -0.6 gives -1. 1e30 is out of range and stops
    // at 2147483520, the largest float below 2^31, which is the int maximum less 127.
    const struct {
        float stored;
        std::int32_t asInt;
    } floats[] = {
        {500.0f, 500},
        {2.5f, 3},
        {2.4f, 2},
        {-0.6f, -1},
        {1e30f, std::numeric_limits<std::int32_t>::max() - 127},
        {-1e30f, -(std::numeric_limits<std::int32_t>::max() - 127)},
    };
    Prefs prefs;
    for (const auto& c : floats) {
        prefs.SetFloat("Currency", c.stored);
        // No row expects -7, so getting it would mean the stored key was treated as absent.
        EXPECT_EQ(prefs.GetInt("Currency", -7), c.asInt) << c.stored;
    }
    // 16777216 is 2^24, up to which floats hold whole numbers exactly.
    for (const std::int32_t stored : {0, 1, -3, 16777216}) {
        prefs.SetInt("Music", stored);
        EXPECT_EQ(prefs.GetFloat("Music", -7.0f), static_cast<float>(stored)) << stored;
    }

    // Writing the other kind replaces the value and its kind.
    prefs.SetInt("Currency", 16777217);
    // This number has no float, so an exact read proves that the key, a float until now, became an
    // int.
    EXPECT_EQ(prefs.GetInt("Currency"), 16777217);
    prefs.SetFloat("Currency", 0.25f);
    EXPECT_EQ(prefs.GetFloat("Currency"), 0.25f);
    EXPECT_EQ(prefs.GetInt("Currency"), 0);
}

// Each refused write warns once per key and leaves the key as it was, written or absent.
TEST(PrefsStore, RefusesNaNAndInfinityNamingTheKey) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    Prefs prefs;
    prefs.SetFloat("TotalDistance", 12.5f);
    ::testing::internal::CaptureStderr();
    // Three bad values on two keys make six refusals but only two warnings. Music was never
    // written, so a refusal must not create it either.
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), kInf, -kInf}) {
        prefs.SetFloat("TotalDistance", bad);
        prefs.SetFloat("Music", bad);
    }
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(prefs.GetFloat("TotalDistance"), 12.5f);
    EXPECT_FALSE(prefs.HasKey("Music"));
    EXPECT_EQ(testing_support::CountWarnings(warnings), 2) << warnings;
    // NaN comes first in the list, so it is the value the single warning for this key names.
    EXPECT_NE(warnings.find("nan in \"TotalDistance\""), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("\"Music\""), std::string::npos) << warnings;
}

TEST(PrefsStore, KeepsTheFullRangeOfBothKinds) {
    Prefs prefs;
    prefs.SetInt("Min", std::numeric_limits<std::int32_t>::min());
    prefs.SetInt("Max", std::numeric_limits<std::int32_t>::max());
    // The smallest positive float, which would read as 0 if tiny values were flushed on the way.
    prefs.SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
    prefs.SetFloat("Negative", -1234.5f);
    EXPECT_EQ(prefs.GetInt("Min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(prefs.GetInt("Max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(prefs.GetFloat("Tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(prefs.GetFloat("Negative"), -1234.5f);
}

TEST(PrefsStore, KeysAreExactText) {
    Prefs prefs;
    prefs.SetInt("Mode1", 1);
    EXPECT_FALSE(prefs.HasKey("mode1"));
    EXPECT_FALSE(prefs.HasKey("Mode01"));
    EXPECT_FALSE(prefs.HasKey("Mode1 "));
    EXPECT_FALSE(prefs.HasKey(""));
    // The empty string is an ordinary key: absent until written, then readable.
    prefs.SetInt("", 3);
    EXPECT_EQ(prefs.GetInt(""), 3);
}

TEST(PrefsStore, DeleteAllClearsEverythingAndLaterWritesStand) {
    Prefs prefs;
    prefs.SetInt("FirstTime", 1);
    prefs.SetFloat("SFX", 0.5f);
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("FirstTime"));
    EXPECT_FALSE(prefs.HasKey("SFX"));
    EXPECT_EQ(prefs.GetInt("FirstTime"), 0);
    prefs.SetInt("FirstTime", 1);
    EXPECT_EQ(prefs.GetInt("FirstTime"), 1);
    EXPECT_TRUE(prefs.Commit());
}

TEST(PrefsStore, MemoryOnlyStoreCommitsWithoutFailing) {
    Prefs prefs;
    EXPECT_FALSE(prefs.IsPersistent());
    prefs.SetInt("Currency", 10);
    EXPECT_TRUE(prefs.Commit());
    prefs.EndFrame();
    prefs.Shutdown();
    // Shutdown ends the session but does not drop the values held in memory.
    EXPECT_EQ(prefs.GetInt("Currency"), 10);
}

}  // namespace
}  // namespace engine
