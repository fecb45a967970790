// Designer data files: a good file loads, a malformed one names file, line and reason.
#include "engine/core/data_file.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/test_engine.hpp"

namespace {

// Writes small TOML texts to a temporary folder, parses them with ParseDataFile and reads the
// resulting table through DataReader. Parse failures come back as an error text in the result,
// while a value of the wrong kind ends the process, so those cases run as death tests. The stream
// in the helper is a temporary: it closes at the end of its statement, before the path is handed
// to the parser.
std::string Write(const testing_support::TempDir& dir, const std::string& text) {
    const std::string path = dir.File("data.toml");
    std::ofstream(path) << text;
    return path;
}

TEST(DataFile, GoodFileLoads) {
    testing_support::TempDir dir;
    const auto r = engine::ParseDataFile(Write(dir, "[car]\nspeed = 12.5\nname = \"hatch\"\n"));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_DOUBLE_EQ(r.table["car"]["speed"].value_or(0.0), 12.5);
}

TEST(DataFile, MalformedFileNamesFileLineAndReason) {
    testing_support::TempDir dir;
    const std::string path = Write(dir, "[car]\nspeed = 12.5\nname = \"unterminated\n");
    const auto r = engine::ParseDataFile(path);
    ASSERT_FALSE(r.ok());
    // Only the prefix is compared, so the wording of the reason may change. The unterminated text
    // sits on the third line.
    EXPECT_TRUE(r.error.starts_with(path + ":3:")) << r.error;
}

TEST(DataFile, MissingFileIsAnError) {
    const auto r = engine::ParseDataFile("/nonexistent/laneshift.toml");
    EXPECT_EQ(r.error, "/nonexistent/laneshift.toml: the file is missing");
}

}  // namespace

namespace {

TEST(DataReader, MissingKeysKeepDefaultsAndWrongKindsStopNamingTheLine) {
    testing_support::TempDir dir;
    const auto r =
        engine::ParseDataFile(Write(dir, "[driving]\nminSpeed = 16\nname = 3\nratio = 0.5\n"));
    ASSERT_TRUE(r.ok());
    const engine::DataReader reader(r.table, "tuning.toml");
    EXPECT_DOUBLE_EQ(reader.Number("driving.minSpeed", 0.0), 16.0)
        << "whole numbers read as numbers";
    EXPECT_DOUBLE_EQ(reader.Number("driving.missing", 2.5), 2.5);
    EXPECT_EQ(reader.Text("nothing", "x"), "x");
    EXPECT_EXIT(reader.Text("driving.name", ""), ::testing::ExitedWithCode(1),
                "tuning.toml:3: driving.name should be a text in quotes");
    EXPECT_EQ(reader.Integer("driving.minSpeed", 0), 16);
    EXPECT_EXIT(reader.Integer("driving.ratio", 0), ::testing::ExitedWithCode(1),
                "tuning.toml:4: driving.ratio should be a whole number");
}

TEST(DataReader, ListsOfWholeNumbersStopAtTheFirstWrongItem) {
    testing_support::TempDir dir;
    const auto r = engine::ParseDataFile(
        Write(dir, "paints = [0x8FC7E8, 12]\nmixed = [\n  1,\n  2.5,\n]\nsingle = 3\n"));
    ASSERT_TRUE(r.ok()) << r.error;
    const engine::DataReader reader(r.table, "traffic.toml");
    EXPECT_EQ(reader.IntegerList("paints"), (std::vector<int64_t>{0x8FC7E8, 12}));
    EXPECT_TRUE(reader.IntegerList("missing").empty());
    EXPECT_EXIT(reader.IntegerList("mixed"), ::testing::ExitedWithCode(1),
                "traffic.toml:4: mixed should be a list of whole numbers");
    EXPECT_EXIT(reader.IntegerList("single"), ::testing::ExitedWithCode(1),
                "traffic.toml:6: single should be a list of whole numbers");
}

}  // namespace
