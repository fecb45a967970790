#pragma once
// Designer data in TOML under assets/data/. A malformed file is a build or
// install fault, so the game stops at start-up naming the file, line and reason.
#include <string>
#include <toml++/toml.h>

namespace engine {

struct DataFileResult {
    toml::table table;
    std::string error;  // "path:line:column: reason"; empty when the file loaded
    bool ok() const { return error.empty(); }
};

// Parses a file by its path.
DataFileResult ParseDataFile(const std::string& path);
// Parses assets/data/<name>; on any fault prints the error and exits with status 1.
toml::table LoadDataFile(const std::string& name);

}  // namespace engine
