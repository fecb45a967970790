/*
 * Keeps recorded runs either as files in a folder or, without one, in memory. Keep is the way in:
 * it remembers the run as the last one, writes it under a time-stamped name, prunes the older runs
 * through LastRuns, and then compares its score with what Best returns for the same set-up.
 * BestName links the two sides, as it gives both the file name and the key of the in-memory map.
 */
#include "game/run/replay_store.hpp"

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/whole_file.hpp"

namespace game {
namespace fs = std::filesystem;

using engine::ReadWholeFile;
using engine::WriteFileAtomically;

namespace {

constexpr const char* kExtension = ".lsreplay";
constexpr const char* kLastPrefix = "run-";

}  // namespace

ReplayStore* ReplayStore::Find() {
    return engine::Engine::HasCurrent() ? engine::Engine::Current().FindService<ReplayStore>()
                                        : nullptr;
}

ReplayStore& ReplayStore::Install(engine::Engine& engine, std::optional<fs::path> folder) {
    return engine.AddService(std::make_unique<ReplayStore>(std::move(folder)));
}

std::string ReplayStore::BestName(const RunSetup& setup) {
    // Mode 1 and direction 0, with neither a challenge nor a day, give "best-mode1-dir0.lsreplay".
    // A level or a day adds its own part, so those runs compete separately.
    std::string name =
        "best-mode" + std::to_string(setup.mode) + "-dir" + std::to_string(setup.trafficDirection);
    if (setup.challenge()) name += "-level" + std::to_string(setup.level);
    if (setup.daily()) name += "-day" + std::to_string(setup.day);
    return name + kExtension;
}

std::vector<fs::path> ReplayStore::LastRuns() const {
    std::vector<fs::path> runs;
    std::error_code ec;
    // A folder that does not exist yet counts as holding no runs.
    if (!folder_ || !fs::is_directory(*folder_, ec)) return runs;
    for (const auto& entry : fs::directory_iterator(*folder_, ec)) {
        const std::string name = entry.path().filename().string();
        // The prefix test keeps the best runs' files out of the list, and so out of the pruning in
        // Keep.
        if (name.starts_with(kLastPrefix) && entry.path().extension() == kExtension)
            runs.push_back(entry.path());
    }
    // The names carry a fixed-width time, so the newest sorts last.
    std::sort(runs.rbegin(), runs.rend());
    return runs;
}

std::optional<RunReplay> ReplayStore::Best(const RunSetup& setup) const {
    if (!folder_) {
        const auto best = bestsInMemory_.find(BestName(setup));
        if (best == bestsInMemory_.end()) return std::nullopt;
        return best->second;
    }
    const std::optional<std::string> bytes = ReadWholeFile(*folder_ / BestName(setup));
    if (!bytes) return std::nullopt;
    // A file that fails to decode gives an empty optional, just like a missing one, so the next
    // finished run of that kind takes its place.
    DecodedReplay decoded = DecodeReplay(*bytes);
    return std::move(decoded.replay);
}

void ReplayStore::Keep(const RunReplay& replay) {
    // Set before anything is written, so last() has the run even when the disk refuses it.
    last_ = replay;
    if (!folder_) {
        const std::optional<RunReplay> best = Best(replay.setup);
        if (replay.claim.finished && (!best || best->claim.score < replay.claim.score))
            bestsInMemory_.insert_or_assign(BestName(replay.setup), replay);
        return;
    }
    std::error_code ec;
    fs::create_directories(*folder_, ec);
    const std::string bytes = EncodeReplay(replay);
    // Microseconds since the epoch, fixed width, and a count for two in one tick.
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    char name[64];
    // A time of 1700000000000000 and a count of 3 give "run-01700000000000000-003.lsreplay".
    std::snprintf(name, sizeof name, "%s%017lld-%03llu%s", kLastPrefix, static_cast<long long>(now),
                  static_cast<unsigned long long>(kept_++ % 1000), kExtension);
    if (!WriteFileAtomically(*folder_ / name, bytes))
        engine::Log::Warn("replays: could not write " + (*folder_ / name).string());
    const std::vector<fs::path> runs = LastRuns();
    // The list is newest first: with 12 files, indexes 10 and 11 are the two oldest and are
    // removed. A failed removal is ignored and tried again at the next Keep.
    for (size_t i = kLastRuns; i < runs.size(); ++i) fs::remove(runs[i], ec);

    if (!replay.claim.finished) return;
    const std::optional<RunReplay> best = Best(replay.setup);
    // An equal score leaves the earlier run in place.
    if (best && best->claim.score >= replay.claim.score) return;
    if (!WriteFileAtomically(*folder_ / BestName(replay.setup), bytes))
        engine::Log::Warn("replays: could not write the best run of its kind");
}

}  // namespace game
