// A replay file of any bytes, as found or with its checksum made good (so the
// fuzzer reaches past it): the reader refuses it naming a reason or reads a
// run that writes back readable and the same, can be asked whether it plays and
// gives a ghost's place anywhere along its path; never a crash.
#include <cstdint>
#include <string>

#include "fuzz_support.hpp"
#include "game/run/replay_player.hpp"
#include "game/run/run_replay.hpp"

namespace {

void Exercise(const std::string& bytes) {
    const game::DecodedReplay decoded = game::DecodeReplay(bytes);
    if (!decoded.replay) {
        fuzz::Require(!decoded.error.empty(), "a refused file names its fault");
        return;
    }
    const game::RunReplay& run = *decoded.replay;
    // Compared as bytes: a claimed score may be any float, NaN included.
    const std::string written = game::EncodeReplay(run);
    const game::DecodedReplay again = game::DecodeReplay(written);
    fuzz::Require(again.replay.has_value(), "a run read back is written readable");
    fuzz::Require(game::EncodeReplay(*again.replay) == written,
                  "a run written and read again is the same run");
    (void)game::ReplayUnplayable(run, "0.1.0", 10, 8);
    (void)run.Seconds();
    for (size_t k = 0; k <= run.path.size() + 1; ++k) {
        (void)game::PathAt(run.path, static_cast<double>(k) * game::kPathStep_s * 0.75);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::Quiet(), true);
    (void)quiet;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    Exercise(bytes);
    if (bytes.size() < 4) return 0;
    const uint32_t crc = game::ReplayChecksum(std::string_view(bytes).substr(0, bytes.size() - 4));
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<char>(crc >> (8 * i));
    Exercise(bytes);
    return 0;
}
