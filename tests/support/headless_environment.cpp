// Every test program runs headless: SDL draws offscreen, OpenAL plays into
// nothing, and assets come from this build. A variable already set wins, so a
// developer can point a run elsewhere.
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

}  // namespace
