/*
 * Looks up one number in a table and checks it against its range, reporting failures through Fail,
 * which doesn't return.
 */
#include "game/world/ranged_reader.hpp"

#include "engine/core/data_file.hpp"

namespace game {
namespace {

std::string Text(double v) {
    std::string s = std::to_string(v);
    // to_string writes six decimals, so 0.300000 becomes 0.3 and 2.000000 becomes 2.
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

void RangedReader::Fail(const toml::node& where, const std::string& reason) const {
    const uint32_t line = where.source().begin.line > 0 ? where.source().begin.line : 1;
    engine::DataFault(fileName_ + ":" + std::to_string(line) + ": " + reason);
}

double RangedReader::Number(const toml::node& at, const std::string& key, NumberRange range,
                            double fallback) const {
    const toml::node* node = at.as_table() ? at.as_table()->get(key) : nullptr;
    if (!node) return fallback;
    const std::optional<double> value = node->value<double>();
    if (!value) Fail(*node, key + " should be a number");
    // Written as a negation because NaN fails both comparisons and must be refused.
    if (!(*value >= range.lo && *value <= range.hi)) {
        Fail(*node,
             key + " = " + Text(*value) + " is outside " + Text(range.lo) + ".." + Text(range.hi));
    }
    return *value;
}

}  // namespace game
