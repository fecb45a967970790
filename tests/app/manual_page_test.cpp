// The manual page is written from --help: every option the game lists must be
// in it, so a new option cannot ship undocumented.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/run_command.hpp"

namespace {

TEST(ManualPage, DescribesEveryOptionThatHelpLists) {
    std::ifstream file(std::string(LANESHIFT_SOURCE_DIR) + "/packaging/debian/laneshift.6");
    ASSERT_TRUE(file) << "packaging/debian/laneshift.6";
    std::stringstream page;
    page << file.rdbuf();
    // roff writes each hyphen of an option as \-.
    const std::string manual = std::regex_replace(page.str(), std::regex(R"(\\-)"), "-");

    const testing_support::CommandOutcome help =
        testing_support::RunCommand(std::string(LANESHIFT_GAME_COMMAND) + " --help");
    ASSERT_EQ(help.status, 0);
    // An option's own line in --help starts "  --name"; the page names it after .B or .BI.
    const std::regex option(R"(^  (--[a-z-]+))");
    std::istringstream lines(help.out);
    int options = 0;
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, option)) continue;
        ++options;
        const std::regex entry("\\.BI? " + m[1].str() + "(\\s|$)");
        EXPECT_TRUE(std::regex_search(manual, entry)) << m[1] << " is not in the manual page";
    }
    EXPECT_GT(options, 20) << help.out;
}

}  // namespace
