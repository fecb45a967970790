#include "engine/core/data_file.hpp"

#include <cstdlib>
#include <filesystem>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"

namespace engine {

DataFileResult ParseDataFile(const std::string& path) {
    DataFileResult result;
    if (!std::filesystem::is_regular_file(path)) {
        result.error = path + ": the file is missing";
        return result;
    }
    try {
        result.table = toml::parse_file(path);
    } catch (const toml::parse_error& e) {
        result.error = path + ":" + std::to_string(e.source().begin.line) + ":" +
                       std::to_string(e.source().begin.column) + ": " +
                       std::string(e.description());
    }
    return result;
}

toml::table LoadDataFile(const std::string& name) {
    DataFileResult result = ParseDataFile(Assets::Path("data/" + name));
    if (!result.ok()) {
        Log::Error(result.error);
        std::exit(1);
    }
    return std::move(result.table);
}

}  // namespace engine
