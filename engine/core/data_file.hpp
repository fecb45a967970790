#pragma once
// Designer data in TOML under assets/data/. A malformed file is a build or
// install fault, so the game stops at start-up naming the file, line and reason.
#include <toml++/toml.h>

#include <span>
#include <string>
#include <vector>

#include "engine/core/data_ranges.hpp"

namespace engine {

struct DataFileResult {
    toml::table table;
    std::string error;  // "path:line:column: reason"; empty when the file loaded
    bool ok() const { return error.empty(); }
};

// Parses a file by its path.
DataFileResult ParseDataFile(const std::string& path);
// Parses a file's text; `path` names it in the error.
DataFileResult ParseDataText(std::string_view text, const std::string& path);
// Parses assets/data/<name> and checks its numbers against `ranges`; a fault
// in either stops the game (DataFault).
toml::table LoadDataFile(const std::string& name, std::span<const DataRange> ranges);
// The table of a parsed file whose numbers are all inside `ranges`; a parse
// fault or a number outside its range stops the game naming it.
toml::table CheckedData(DataFileResult parsed, const std::string& name,
                        std::span<const DataRange> ranges);

// A fault in a data file stops the launch: by default the message is logged
// and the game exits with status 1. The fuzz targets replace the exit with a
// throw, so one bad input does not end their run; a handler must not return.
[[noreturn]] void DataFault(const std::string& message);
using DataFaultHandler = void (*)(const std::string& message);
void SetDataFaultHandler(DataFaultHandler handler);
// A fault found by a file's reader beyond its numbers' ranges (a missing
// entry, a list of the wrong length, values that contradict each other):
// "file:line: reason", the line of `where`.
[[noreturn]] void DataFaultAt(std::string_view fileName, const toml::node& where,
                              const std::string& reason);
[[noreturn]] void DataFaultAt(std::string_view fileName, const toml::source_region& where,
                              const std::string& reason);

}  // namespace engine

namespace engine {

// Reads values from a loaded data file, or from a table inside one (paths are
// then its own). A missing key keeps the default; a value of the wrong kind is
// a fault in the file and stops the game naming the file, line and key. The
// numbers' ranges are the file's range table's to check, as it loads.
class DataReader {
  public:
    DataReader(const toml::table& table, std::string fileName)
        : table_(table), fileName_(std::move(fileName)) {}

    double Number(std::string_view path, double fallback) const;
    int64_t Integer(std::string_view path, int64_t fallback) const;
    std::string Text(std::string_view path, const std::string& fallback) const;
    // A list of whole numbers; a missing key reads as the empty list.
    std::vector<int64_t> IntegerList(std::string_view path) const;
    // A fault the reader finds beyond a value's kind, at `where` (DataFaultAt).
    [[noreturn]] void Fail(const toml::node& where, const std::string& reason) const;

  private:
    [[noreturn]] void Fail(std::string_view path, const toml::node& node,
                           const char* expected) const;
    const toml::table& table_;
    std::string fileName_;
};

}  // namespace engine
