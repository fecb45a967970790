#pragma once
// The replays kept beside the profile: the last ten runs, and the best run by
// score of each mode, traffic direction and level. Each file is written
// beside its place and renamed over it, so a kill leaves the old file or the
// new one, never half of one. With no folder (a profile in memory) the last
// run and the bests are kept in memory.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/run/run_replay.hpp"

namespace engine {
class Engine;
}

namespace game {

class ReplayStore {
  public:
    static constexpr int kLastRuns = 10;

    explicit ReplayStore(std::optional<std::filesystem::path> folder)
        : folder_(std::move(folder)) {}
    static ReplayStore* Find();
    static ReplayStore& Install(engine::Engine& engine,
                                std::optional<std::filesystem::path> folder);

    // Keeps a recorded run: among the last ones, and as the best of its kind
    // when it reached the game-over panel with a higher score than the best.
    void Keep(const RunReplay& replay);

    const std::optional<RunReplay>& last() const { return last_; }
    // The best run of the set-up's mode, traffic direction (and level), if any.
    std::optional<RunReplay> Best(const RunSetup& setup) const;
    // The kept runs' files, newest first.
    std::vector<std::filesystem::path> LastRuns() const;
    const std::optional<std::filesystem::path>& folder() const { return folder_; }
    static std::string BestName(const RunSetup& setup);

  private:
    std::optional<std::filesystem::path> folder_;
    std::optional<RunReplay> last_;
    std::map<std::string, RunReplay> bestsInMemory_;
    uint64_t kept_ = 0;
};

}  // namespace game
