// The store's reading and writing rules, in memory (no file).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/prefs/prefs.hpp"

namespace engine {
namespace {

TEST(PrefsStore, AbsentKeysReadZeroOrTheFallback) {
    Prefs prefs;
    EXPECT_EQ(prefs.GetInt("Currency"), 0);
    EXPECT_EQ(prefs.GetFloat("Music"), 0.0f);
    EXPECT_EQ(prefs.GetInt("Currency", 7), 7);
    EXPECT_EQ(prefs.GetFloat("Music", 0.25f), 0.25f);
    EXPECT_FALSE(prefs.HasKey("Currency"));
}

TEST(PrefsStore, KeyHoldsOneKindAndReadsZeroAsTheOther) {
    Prefs prefs;
    prefs.SetInt("Currency", 1500);
    prefs.SetFloat("Music", 0.75f);
    EXPECT_EQ(prefs.GetInt("Currency"), 1500);
    EXPECT_EQ(prefs.GetFloat("Currency"), 0.0f);
    EXPECT_EQ(prefs.GetFloat("Music"), 0.75f);
    EXPECT_EQ(prefs.GetInt("Music"), 0);
    EXPECT_EQ(prefs.GetInt("Music", -1), -1);

    // Writing the other kind replaces the value and its kind.
    prefs.SetFloat("Currency", 2.5f);
    EXPECT_EQ(prefs.GetInt("Currency"), 0);
    EXPECT_EQ(prefs.GetFloat("Currency"), 2.5f);
    EXPECT_TRUE(prefs.HasKey("Currency"));
}

TEST(PrefsStore, KeepsTheFullRangeOfBothKinds) {
    Prefs prefs;
    prefs.SetInt("Min", std::numeric_limits<std::int32_t>::min());
    prefs.SetInt("Max", std::numeric_limits<std::int32_t>::max());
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
    EXPECT_EQ(prefs.GetInt("Currency"), 10);
}

}  // namespace
}  // namespace engine
