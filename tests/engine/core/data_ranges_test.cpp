// Every number in a designer data file is checked against its row: out of range,
// not a number at all, or a number no row names is a fault naming line, key and range.
#include "engine/core/data_ranges.hpp"

#include <gtest/gtest.h>

namespace {

const engine::DataRange kRanges[] = {
    {"a", 0, 10},       {"list", 0, 3},    {"list[]", 1, 2},
    {"car[0].n", 0, 5}, {"car[].n", 1, 5}, {"t.word", 0, 1},
};

TEST(DataRanges, EachNumberMeetsItsRowOrTheFaultNamesLineKeyAndRange) {
    const struct {
        const char* text;
        const char* fault;  // empty: the file passes
    } cases[] = {
        {"a = 0\nb = \"a text needs no row\"", ""},
        {"a = 10", ""},
        {"a = 10.5", "f.toml:1: a is 10.5, outside 0 to 10"},
        {"\na = -1", "f.toml:2: a is -1, outside 0 to 10"},
        {"a = nan", "f.toml:1: a is nan, outside 0 to 10"},
        {"a = -inf", "f.toml:1: a is -inf, outside 0 to 10"},
        {"a = 1e30", "f.toml:1: a is 1e+30, outside 0 to 10"},
        {"a = 2147483647", "f.toml:1: a is 2147483647, outside 0 to 10"},
        {"a = 1\nb = 2", "f.toml:2: b is a number the game does not read"},
        {"list = [1, 2, 2]", ""},
        {"list = [1, 2, 3]", "f.toml:1: list[2] is 3, outside 1 to 2"},
        {"list = [1, 1, 1, 1]", "f.toml:1: list is 4 long, outside 0 to 3"},
        {"[[car]]\nn = 0\n[[car]]\nn = 5", ""},
        {"[[car]]\nn = 0\n[[car]]\nn = 0", "f.toml:4: car[1].n is 0, outside 1 to 5"},
        {"[t]\nword = \"yes\"", "f.toml:2: t.word should be a number from 0 to 1"},
        {"[t]\nother = 1", "f.toml:2: t.other is a number the game does not read"},
    };
    for (const auto& c : cases) {
        const toml::table table = toml::parse(c.text);
        const std::optional<std::string> fault = engine::CheckDataRanges(table, "f.toml", kRanges);
        EXPECT_EQ(fault.value_or(""), c.fault) << c.text;
    }
}

}  // namespace
