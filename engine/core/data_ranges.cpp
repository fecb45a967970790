/*
 * Checks the numbers in a parsed table against a list of ranges and words the first fault found.
 * RangeCheck walks the table depth first, carrying two spellings of each key, one with list places
 * written out and one with them blank, and looks up the range by both. The first fault is kept,
 * and every later step of the walk returns at once.
 */
#include "engine/core/data_ranges.hpp"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

std::string Format(double v) {
    char text[32];
    // Whole numbers print without decimals or exponent, so 2500000 is not shortened to 2.5e+06;
    // fractions, huge values, NaN and infinity use %g.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", v);
    } else {
        std::snprintf(text, sizeof text, "%g", v);
    }
    return text;
}

class RangeCheck {
  public:
    RangeCheck(const std::string& fileName, std::span<const DataRange> ranges)
        : fileName_(fileName), ranges_(ranges) {}

    // `path` as written out, `general` with every place in a list as "[]".
    void Walk(const toml::node& node, const std::string& path, const std::string& general) {
        if (fault_) return;
        if (const toml::table* table = node.as_table()) {
            for (const auto& [key, child] : *table) {
                const std::string dot = path.empty() ? "" : ".";
                // Inside the first car, price becomes "car[0].price" in one spelling and
                // "car[].price" in the other.
                Walk(child, path + dot + std::string(key.str()),
                     general + dot + std::string(key.str()));
            }
            return;
        }
        const DataRange* range = Find(path, general);
        if (const toml::array* list = node.as_array()) {
            // With a row of 1 to 4 for car, five entries give "car is 5 long, outside 1 to 4".
            if (range) Check(node, path, static_cast<double>(list->size()), *range, " long");
            for (size_t i = 0; i < list->size(); ++i) {
                Walk(*list->get(i), path + "[" + std::to_string(i) + "]", general + "[]");
            }
            return;
        }
        const std::optional<double> number = node.is_number() ? node.value<double>() : std::nullopt;
        if (number && !range) return Fail(node, path + " is a number the game does not read");
        // Texts, booleans and dates need no row; without one they pass here.
        if (!range) return;
        if (!number) {
            return Fail(node, path + " should be a number from " + Format(range->lo) + " to " +
                                  Format(range->hi));
        }
        Check(node, path, *number, *range, "");
    }

    std::optional<std::string> fault() const { return fault_; }

  private:
    const DataRange* Find(const std::string& path, const std::string& general) const {
        const DataRange* found = nullptr;
        for (const DataRange& range : ranges_) {
            // An exact key wins at once wherever its row stands, while a "[]" match is only
            // remembered, so row order does not decide between them.
            if (range.key == path) return &range;
            if (range.key == general) found = &range;
        }
        return found;
    }

    void Check(const toml::node& node, const std::string& path, double value,
               const DataRange& range, const char* unit) {
        if (value >= range.lo && value <= range.hi) return;  // false for NaN
        Fail(node, path + " is " + Format(value) + unit + ", outside " + Format(range.lo) + " to " +
                       Format(range.hi));
    }

    void Fail(const toml::node& node, const std::string& reason) {
        const uint32_t line = node.source().begin.line > 0 ? node.source().begin.line : 1;
        fault_ = fileName_ + ":" + std::to_string(line) + ": " + reason;
    }

    // Borrowed, like the rows in ranges_; both must outlive the check.
    const std::string& fileName_;
    std::span<const DataRange> ranges_;
    std::optional<std::string> fault_;
};

}  // namespace

std::optional<std::string> CheckDataRanges(const toml::table& table, const std::string& fileName,
                                           std::span<const DataRange> ranges) {
    RangeCheck check(fileName, ranges);
    check.Walk(table, "", "");
    return check.fault();
}

}  // namespace engine
