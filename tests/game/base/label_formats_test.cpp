// How numbers read on the labels: halves rounded away from zero, the units'
// spacing, and counts out of a whole.
#include "game/base/label_formats.hpp"

#include <gtest/gtest.h>

namespace {

using namespace game;

// Fixed inputs go through the formatters while the table is built, and the loop compares the texts
// with exact strings. The second test sends whole amounts through FormatCoins and back through
// ParseCoins.
TEST(LabelFormats, NumbersReadAsTheLabelsShowThem) {
    // 2.5 and 0.125 are exact in binary, so they are true halves: 0.125 gives 0.13, where rounding
    // to even would give 0.12.
    const struct {
        std::string shown;
        std::string expected;
    } cases[] = {
        {FormatFixed(2.5, 0), "3"},
        {FormatFixed(-2.5, 0), "-3"},
        {FormatFixed(0.125, 2), "0.13"},
        {FormatKilometres(0.0), "0.00 KM"},
        {FormatKilometres(3.5), "3.50 KM"},
        {FormatKilometres(0.125), "0.13 KM"},
        {FormatKilometres(1234.567), "1234.57 KM"},
        {FormatShort(3.0f), "3"},
        {FormatShort(0.5f), "0.5"},
        {FormatSpeed(30.9f), "123KM/H"},
        {FormatCount(6, 10), "6/10"},
        {FormatCount(0, 15), "0/15"},
        {FormatCount(12, 5), "12/5"},
        {FormatHits(1.0f, 3.0f), "1/3"},
        {FormatHits(0.5f, 1.0f), "0.5/1"},
        {FormatCoins(0), "0"},
        {FormatCoins(999), "999"},
        {FormatCoins(1000), "1,000"},
        {FormatCoins(25000), "25,000"},
        {FormatCoins(100000), "100,000"},
        {FormatCoins(1234567), "1,234,567"},
        {FormatCoins(-1000), "-1,000"},
        {FormatCoins(-999), "-999"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected);
}

TEST(LabelFormats, ACoinAmountReadsBackAsItsNumber) {
    // 1234567 is written with two separators, and both must drop out again.
    for (const int coins : {0, 999, 1000, 60000, 1234567})
        EXPECT_EQ(ParseCoins(FormatCoins(coins)), coins);
    EXPECT_EQ(ParseCoins("$4.99"), 0) << "a price in money is no coin amount";
}

}  // namespace
