/*
 * Turns TOML text into a table and hands out its values by key. Parsing reports trouble in the
 * result's error, while CheckedData turns a parse error or a number outside its range into a
 * DataFault. DataReader then reads typed values from a table it only refers to, and its faults
 * take the same route through DataFaultAt. They all end in one process-wide handler, which
 * SetDataFaultHandler replaces.
 */
#include "engine/core/data_file.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/asset_file.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"

namespace engine {

DataFileResult ParseDataFile(const std::string& path) {
    DataFileResult result;
    // A folder on disk by the file's name opens as an empty stream; it is no data file.
    std::error_code ec;
    // With an error code, is_directory answers false for a path that does not exist, so a missing
    // file goes on to ReadWholeFile and comes back as nothing.
    const auto bytes = std::filesystem::is_directory(path, ec) ? std::nullopt : ReadWholeFile(path);
    if (!bytes) {
        result.error = path + ": the file is missing";
        return result;
    }
    return ParseDataText({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, path);
}

DataFileResult ParseDataText(std::string_view text, const std::string& path) {
    DataFileResult result;
    try {
        result.table = toml::parse(text, path);
    } catch (const toml::parse_error& e) {
        result.error = path + ":" + std::to_string(e.source().begin.line) + ":" +
                       std::to_string(e.source().begin.column) + ": " +
                       std::string(e.description());
    }
    return result;
}

toml::table LoadDataFile(const std::string& name, std::span<const DataRange> ranges) {
    return CheckedData(ParseDataFile(Assets::Path("data/" + name)), name, ranges);
}

toml::table CheckedData(DataFileResult parsed, const std::string& name,
                        std::span<const DataRange> ranges) {
    // The parse error comes first, so ranges are only checked on a table that parsed.
    if (!parsed.ok()) DataFault(parsed.error);
    if (auto fault = CheckDataRanges(parsed.table, name, ranges)) DataFault(*fault);
    return std::move(parsed.table);
}

namespace {

void LogAndExit(const std::string& message) {
    Log::Error(message);
    std::exit(1);
}

DataFaultHandler faultHandler = LogAndExit;

}  // namespace

void DataFault(const std::string& message) {
    faultHandler(message);
    std::abort();  // a handler that returned
}

void SetDataFaultHandler(DataFaultHandler handler) {
    // Null puts the logging exit back.
    faultHandler = handler ? handler : LogAndExit;
}

void DataFaultAt(std::string_view fileName, const toml::node& where, const std::string& reason) {
    DataFaultAt(fileName, where.source(), reason);
}

void DataFaultAt(std::string_view fileName, const toml::source_region& where,
                 const std::string& reason) {
    // A table made in code, not read from a file, has no line.
    const uint32_t line = std::max<uint32_t>(where.begin.line, 1);
    DataFault(std::string(fileName) + ":" + std::to_string(line) + ": " + reason);
}

}  // namespace engine

namespace engine {

void DataReader::Fail(std::string_view path, const toml::node& node, const char* expected) const {
    Fail(node, std::string(path) + " should be " + expected);
}

void DataReader::Fail(const toml::node& where, const std::string& reason) const {
    DataFaultAt(fileName_, where, reason);
}

double DataReader::Number(std::string_view path, double fallback) const {
    // at_path takes dotted keys and list places, so "car[0].price" reaches into nested data; an
    // absent key gives a null node and so the fallback.
    const toml::node* node = table_.at_path(path).node();
    if (!node) return fallback;
    if (auto v = node->value<double>()) return *v;  // integers read as numbers too
    // Fail never returns, so no value is needed after it.
    Fail(path, *node, "a number");
}

int64_t DataReader::Integer(std::string_view path, int64_t fallback) const {
    const toml::node* node = table_.at_path(path).node();
    if (!node) return fallback;
    // value_exact does not convert: 3.0 is a fault here, though Number takes 3 as 3.0.
    if (auto v = node->value_exact<int64_t>()) return *v;
    Fail(path, *node, "a whole number");
}

std::string DataReader::Text(std::string_view path, const std::string& fallback) const {
    const toml::node* node = table_.at_path(path).node();
    if (!node) return fallback;
    if (auto v = node->value_exact<std::string>()) return *v;
    Fail(path, *node, "a text in quotes");
}

std::vector<int64_t> DataReader::IntegerList(std::string_view path) const {
    const toml::node* node = table_.at_path(path).node();
    if (!node) return {};
    const toml::array* list = node->as_array();
    if (!list) Fail(path, *node, "a list of whole numbers");
    std::vector<int64_t> values;
    for (const toml::node& item : *list) {
        const auto v = item.value_exact<int64_t>();
        // The fault carries the item's own line, which helps in a list spread over several lines,
        // but names the whole list's path.
        if (!v) Fail(path, item, "a list of whole numbers");
        values.push_back(*v);
    }
    return values;
}

}  // namespace engine
