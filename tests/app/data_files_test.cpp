// Designer data as a broken install or a slip in an edit leaves it: each file missing,
// malformed or with a value of the wrong kind stops the launch with the file, the line and
// the reason, and status 1.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/run_command.hpp"

namespace {

namespace fs = std::filesystem;

// A copy of the built asset folder whose data files a test may break.
class AssetCopy {
  public:
    AssetCopy()
        : root_(fs::temp_directory_path() / ("laneshift-data-" + std::to_string(getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_);
        for (const auto& entry : fs::directory_iterator(LANESHIFT_TEST_ASSETS)) {
            const fs::path name = entry.path().filename();
            if (name == "data") {
                fs::copy(entry.path(), root_ / name, fs::copy_options::recursive);
            } else {
                fs::create_directory_symlink(entry.path(), root_ / name);  // the large ones
            }
        }
    }
    ~AssetCopy() { fs::remove_all(root_); }

    fs::path Data(const std::string& file) const { return root_ / "data" / file; }
    std::string Read(const std::string& file) const {
        std::ifstream in(Data(file));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(Data(file), std::ios::trunc) << text;
    }
    const fs::path& root() const { return root_; }

  private:
    fs::path root_;
};

int LineOf(const std::string& text, const std::string& part) {
    const size_t at = text.find(part);
    return at == std::string::npos
               ? -1
               : 1 + static_cast<int>(
                         std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

TEST(DataFiles, EachFileMissingMalformedOrOfTheWrongKindStopsTheLaunchNamingTheLine) {
    // Per file: a value as it stands, the same value of the wrong kind, and the scene that
    // reads it. The pools read theirs when a run is built, so those stop at the first run.
    const struct {
        const char* file;
        const char* value;
        const char* wrongKind;
        const char* launch;
    } files[] = {
        {"ads.toml", "probability = 0.8", "probability = \"high\"", "--scene 1"},
        {"cars.toml", "price = 1200", "price = \"cheap\"", "--scene 1"},
        {"levels.toml", "description = \"Traffic comes both ways.", "description = 5 #",
         "--scene 1"},
        {"links.toml", "moreGames = \"https", "moreGames = 7 #", "--scene 1"},
        {"pickups.toml", "coin = 6", "coin = \"six\"", "--scene 2"},
        {"sounds.toml", "clip = \"MainMenu\"", "clip = 3", "--scene 1"},
        {"traffic.toml", "speed = 22.0", "speed = \"fast\"", "--scene 2"},
        {"tuning.toml", "minSpeed = 16.0", "minSpeed = \"fast\"", "--scene 1"},
    };
    const AssetCopy assets;
    const std::string launch = "LANESHIFT_ASSETS=" + assets.root().string() + " " +
                               LANESHIFT_BINARY + " --headless --profile " +
                               (assets.root() / "profile.db").string() + " ";
    for (const auto& f : files) {
        const std::string good = assets.Read(f.file);
        ASSERT_NE(good.find(f.value), std::string::npos) << f.file << " changed: " << f.value;
        std::string wrong = good;
        wrong.replace(wrong.find(f.value), std::string(f.value).size(), f.wrongKind);
        const struct {
            const char* fault;
            std::string text;  // empty: the file is missing
            std::string says;
        } faults[] = {
            {"missing", "", std::string(f.file) + ": the file is missing"},
            {"malformed", good + "\n[unclosed\n",
             std::string(f.file) + ":" +
                 std::to_string(LineOf(good + "\n[unclosed\n", "[unclosed")) + ":"},
            {"wrong kind", wrong,
             std::string(f.file) + ":" + std::to_string(LineOf(wrong, f.wrongKind)) + ":"},
        };
        for (const auto& fault : faults) {
            fault.text.empty() ? (void)fs::remove(assets.Data(f.file))
                               : assets.Write(f.file, fault.text);
            const testing_support::CommandOutcome r =
                testing_support::RunCommand(launch + f.launch + " --frames 5 2>&1 >/dev/null");
            const std::string name = std::string(f.file) + " " + fault.fault + ": " + r.out;
            EXPECT_EQ(r.status, 1) << name;
            EXPECT_NE(r.out.find(fault.says), std::string::npos) << name;
        }
        assets.Write(f.file, good);
    }
}

}  // namespace
