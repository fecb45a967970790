/*
 * Checks designer numbers against a range and ends the process with a file and line message at the
 * first bad one, so callers get back only usable values.
 */
#include "game/vehicle/data_range.hpp"

#include <cstdlib>

#include "engine/core/log.hpp"

namespace game {
namespace {

// Drops the padding zeros to_string adds: 2.500000 becomes 2.5, and 30.000000 becomes 30.
std::string Text(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

void DataFault(const std::string& fileName, const toml::node& where, const std::string& reason) {
    const uint32_t line = where.source().begin.line > 0 ? where.source().begin.line : 1;
    engine::Log::Error(fileName + ":" + std::to_string(line) + ": " + reason);
    std::exit(1);
}

double RangedNumber(const std::string& fileName, const toml::node& node, const std::string& what,
                    double lo, double hi) {
    const std::optional<double> value = node.value<double>();
    // Phrased as not inside the range so that NaN, which fails both comparisons, is refused too.
    if (!value || !(*value >= lo && *value <= hi))
        DataFault(fileName, node,
                  what + " should be a number from " + Text(lo) + " to " + Text(hi));
    return *value;
}

}  // namespace game
