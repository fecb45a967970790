#pragma once
// The ranges of a designer data file's numbers. Every number a file holds needs
// a row: a value outside its range (NaN and infinity included), a number no row
// names, or a row's key holding something other than a number is a fault in the
// file, named with its line, key and range.
#include <toml++/toml.h>

#include <optional>
#include <span>
#include <string>

namespace engine {

struct DataRange {
    // A dotted key as the file spells it; "[]" stands for any place in a list
    // ("car[].price"), and a row for a whole list bounds its length. A key with
    // its place written out ("car[0].adCount") wins over the "[]" row.
    std::string key;
    double lo, hi;
};

// "file:line: key is V, outside LO to HI" for the first fault, or nothing.
std::optional<std::string> CheckDataRanges(const toml::table& table, const std::string& fileName,
                                           std::span<const DataRange> ranges);

}  // namespace engine
