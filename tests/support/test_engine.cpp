/*
 * Drives an engine by a fixed clock, so that test time is a count of frames, and provides a
 * scratch directory.
 */
#include "support/test_engine.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.hpp"

namespace testing_support {

TestEngine::TestEngine(double secondsPerFrame)
    : secondsPerFrame_(secondsPerFrame),
      engine_(
          std::make_unique<engine::Engine>(std::make_unique<engine::FixedClock>(secondsPerFrame))) {
    engine::Log::SetMinimumLevel(engine::Log::Level::Error);
}

void TestEngine::RunSeconds(double seconds) {
    // Rounds to the nearest frame: 0.1 s at 1/60 s is 6 frames even if the division lands just
    // below 6.
    engine_->RunFrames(static_cast<int>(std::lround(seconds / secondsPerFrame_)));
}

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "laneshift-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so it needs a mutable buffer.
    path_ = mkdtemp(pattern.data());
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
