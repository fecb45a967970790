// The analytics stand-in accepts being started again and again.
#include "sdk/analytics.hpp"

#include <gtest/gtest.h>

#include "support/test_engine.hpp"

namespace {

TEST(AnalyticsTest, RepeatedInitialisationIsAcceptedAndCounted) {
    testing_support::TestEngine engine;
    EXPECT_FALSE(sdk::Analytics::isInitialized());
    sdk::Analytics::Initialize();
    sdk::Analytics::Initialize();
    EXPECT_TRUE(sdk::Analytics::isInitialized());
    EXPECT_EQ(sdk::Analytics::initializeCalls(), 2);
}

}  // namespace
