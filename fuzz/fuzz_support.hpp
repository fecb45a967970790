#pragma once
// What every fuzz target shares: a quiet log, data faults that throw instead of
// ending the process, and a scratch folder emptied between inputs.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/data_file.hpp"
#include "engine/core/log.hpp"

namespace fuzz {

// A bad input is expected: it must end in a clear fault, never in a crash.
struct DataFaultThrown : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Quiet() {
    engine::Log::SetMinimumLevel(engine::Log::Level::Error);
    engine::SetDataFaultHandler([](const std::string& message) { throw DataFaultThrown(message); });
}

// A folder of this process's own, made empty for each input.
inline const std::filesystem::path& FreshFolder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("laneshift-fuzz-" + std::to_string(getpid()));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    return folder;
}

// Stops the run as a crash would: a broken promise of the code under test.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: broken: %s\n", what);
    std::abort();
}

}  // namespace fuzz
