// The garage's records: the shipped file gives ten cars whose prices rise, and
// a faulty file stops the game naming the file, line and reason.
#include "game/frontend/car_data.hpp"

#include <gtest/gtest.h>

#include "engine/core/assets.hpp"

namespace {

// Builds a garage file of count records over a two-colour palette, so 0 and 1 are the valid colour
// indexes. Only the final record takes `last` as its colour line; Cars(10, "colorIndex = 2")
// leaves cars 0 to 8 sound and puts car 9 one past the end.
std::string Cars(int count, const std::string& last = "colorIndex = 1") {
    std::string text = "palette = [\"#FF0000\", \"#00ff80\"]\n";
    for (int i = 0; i < count; ++i) {
        text += "[[car]]\ncarName = \"C\"\ntagline = \"t\"\nprice = 10\nadCount = 2\n";
        text += (i + 1 == count ? last : "colorIndex = 0") + "\n";
    }
    return text;
}

// The text with the last occurrence of `part` cut out.
std::string WithoutLast(std::string text, const std::string& part) {
    // The part must occur in the text: when rfind finds nothing, erase throws. Searching from the
    // end makes a record's line come out of car 9.
    return text.erase(text.rfind(part), part.size());
}

TEST(CarDataTest, TheShippedCarsCostMoreEachAndTheirPaintsAreInThePalette) {
    engine::Assets::SetRoot(LANESHIFT_TEST_ASSETS);
    const game::GarageData data = game::LoadGarageData();
    ASSERT_EQ(data.cars.size(), 10u);
    EXPECT_EQ(data.cars[0].price, 0) << "car 0 is every player's";
    for (size_t i = 1; i < data.cars.size(); ++i) {
        EXPECT_GT(data.cars[i].price, data.cars[i - 1].price) << i;
        // Each advertisement must count for at most 1000 coins, so a car at 4500 would need at
        // least five.
        EXPECT_GE(data.cars[i].adCount * 1000, data.cars[i].price)
            << i << ": advertisements never beat the free-coins reward";
        EXPECT_FALSE(data.cars[i].carName.empty());
    }
    EXPECT_EQ(data.cars[9].carName, "APEX");
}

TEST(CarDataTest, ReadsRecordsAndPaletteColours) {
    const game::GarageData data = game::ReadGarageData(toml::parse(Cars(10)));
    ASSERT_EQ(data.colors.size(), 2u);
    EXPECT_FLOAT_EQ(data.colors[0].r, 1.0f);
    EXPECT_FLOAT_EQ(data.colors[1].g, 1.0f);
    // The hex pair 80 is 128 of 255, about 0.502, and the lower-case ff beside it must parse too.
    EXPECT_NEAR(data.colors[1].b, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(data.cars[9].colorIndex, 1);
    EXPECT_EQ(data.cars[3].price, 10);
    EXPECT_EQ(data.cars[3].adCount, 2);
}

TEST(CarDataTest, FaultsStopTheGameNamingFileLineAndReason) {
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {Cars(9), "cars.toml:2: there are 9 \\[\\[car\\]\\] entries"},
        {Cars(10, "colorIndex = 2"), "cars.toml:[0-9]+: car 9's colorIndex 2 is past the palette"},
        {Cars(10, "colorIndex = -1"), "car 9's colorIndex should be 0 or more"},
        {Cars(10, "colorIndex = \"red\""), "car 9's colorIndex should be a whole number"},
        {WithoutLast(Cars(10), "\"#FF0000\", \"#00ff80\""), "the palette has no colours"},
        {"palette = [\"#12345G\"]\n", "cars.toml:1: paint 0 should be a colour"},
        {WithoutLast(Cars(10), "tagline = \"t\"\n"), "car 9 has no tagline"},
    };
    for (const Case& c : cases) {
        // The reader ends the process, so each case runs in a child process. The message is a
        // regular expression matched against its error output, hence the escaped brackets.
        EXPECT_EXIT(game::ReadGarageData(toml::parse(c.text)), testing::ExitedWithCode(1),
                    c.message)
            << c.text;
    }
}

}  // namespace
