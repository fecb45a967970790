// Every test program runs headless: SDL draws offscreen, OpenAL plays into
// nothing, and assets come from this build. A variable already set wins, so a
// developer can point a run elsewhere.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct HeadlessEnvironment {
    HeadlessEnvironment() {
        setenv("LANESHIFT_ASSETS", LANESHIFT_TEST_ASSETS, 0);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("ALSOFT_DRIVERS", "null", 0);
    }
};

const HeadlessEnvironment environment;

// A death test forked from a program that has already run a whole game shares
// the dead threads of its audio and drawing drivers, and its exit handlers
// crash on them; a fresh process for each death test does not.
class FreshProcessDeathTests : public testing::Environment {
  public:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

testing::Environment* const deathTests =
    testing::AddGlobalTestEnvironment(new FreshProcessDeathTests);

}  // namespace
