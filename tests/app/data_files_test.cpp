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
    // Starts from an empty folder, named by process id so that test processes running at once do
    // not share one. Only data is copied, because the tests rewrite the files in it; through a
    // link those edits would land in the built assets.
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
    // remove_all deletes the links themselves and does not follow them, so the built asset folders
    // stay whole.
    ~AssetCopy() { fs::remove_all(root_); }

    fs::path Data(const std::string& file) const { return root_ / "data" / file; }
    // A file that cannot be opened reads as an empty string, which the tests' check for the
    // expected value then reports.
    std::string Read(const std::string& file) const {
        std::ifstream in(Data(file));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Replaces the whole file, or creates it again after a test removed it. The temporary stream
    // closes at the end of the statement, so the text is written out before the game is launched.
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

// The line holding `key =` at or after `from`.
int LineAt(const std::string& text, size_t from, const std::string& key) {
    // Keys such as price recur in one file, so the search starts at the edit and not at the top.
    // The key must be there, written with a single space before the equals sign.
    const size_t at = text.find(key + " =", from);
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// "car[1].adCount is 0, ..." names the key adCount.
std::string KeyOf(const std::string& fault) {
    // Cutting at the first space comes first, so that dots in the numbers of the message do not
    // count. "driving.acceleration[0] is nan" becomes driving.acceleration[0], then
    // acceleration[0], then acceleration. Without a dot the whole word stays, because npos + 1
    // wraps round to 0.
    std::string key = fault.substr(0, fault.find(' '));
    key = key.substr(key.rfind('.') + 1);
    return key.substr(0, key.find('['));
}

// Each row makes three launches: with the file removed, with an unclosed table header added at its
// end, and with one value of another type. The good text is put back afterwards, so a later row
// can fail only through its own file.
TEST(DataFiles, EachFileMissingMalformedOrOfTheWrongKindStopsTheLaunchNamingTheLine) {
    // Per file: a value as it stands, the same value of the wrong kind, and the scene that
    // reads it. The pools read theirs when a run is built, so those stop at the first run.
    const struct {
        const char* file;
        const char* value;
        // Ends in # where the row replaces just the start of a string: after "description = 5 #"
        // the rest of the old line is a TOML comment, so the line still parses and only the type
        // is wrong.
        const char* wrongKind;
        const char* launch;
    } files[] = {
        {"achievements.toml", "goal = 3600", "goal = \"an hour\"", "--scene 1"},
        {"ads.toml", "probability = 0.8", "probability = \"high\"", "--scene 1"},
        {"cars.toml", "price = 1200", "price = \"cheap\"", "--scene 1"},
        {"levels.toml", "description = \"Traffic comes both ways.", "description = 5 #",
         "--scene 1"},
        {"links.toml", "moreGames = \"https", "moreGames = 7 #", "--scene 1"},
        {"pickups.toml", "coin = 6", "coin = \"six\"", "--scene 2"},
        {"shop.toml", "stack = 5", "stack = \"many\"", "--scene 1"},
        {"store.toml", "declineProbability = 0.25", "declineProbability = \"often\"", "--scene 1"},
        {"sounds.toml", "clip = \"MainMenu\"", "clip = 3", "--scene 1"},
        {"traffic.toml", "speed = 22.0", "speed = \"fast\"", "--scene 2"},
        {"tuning.toml", "minSpeed = 16.0", "minSpeed = \"fast\"", "--scene 1"},
    };
    const AssetCopy assets;
    // The variable set before the command points the game at the copy. The profile lies in the
    // same folder, so it goes away with the copy.
    const std::string launch = "LANESHIFT_ASSETS=" + assets.root().string() + " " +
                               LANESHIFT_GAME_COMMAND + " --headless --profile " +
                               (assets.root() / "profile.db").string() + " ";
    for (const auto& f : files) {
        const std::string good = assets.Read(f.file);
        // Keeps the table in step with the shipped data: once a value is edited there, its row has
        // to follow. Going on without a match would pass npos to replace, which throws.
        ASSERT_NE(good.find(f.value), std::string::npos) << f.file << " changed: " << f.value;
        std::string wrong = good;
        wrong.replace(wrong.find(f.value), std::string(f.value).size(), f.wrongKind);
        const struct {
            const char* fault;
            std::string text;  // empty: the file is missing
            // A missing file has no line to name. The other two expectations stop at the colon
            // after the line number, which leaves the wording of the reason open.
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
            // An empty text stands for removal. The cast is needed because Write returns void, and
            // both branches of the conditional must then be void.
            fault.text.empty() ? (void)fs::remove(assets.Data(f.file))
                               : assets.Write(f.file, fault.text);
            // The order of the redirections matters: stderr is first pointed at the captured
            // output, then stdout is dropped. The other way round both would be lost.
            const testing_support::CommandOutcome r =
                testing_support::RunCommand(launch + f.launch + " --frames 5 2>&1 >/dev/null");
            const std::string name = std::string(f.file) + " " + fault.fault + ": " + r.out;
            EXPECT_EQ(r.status, 1) << name;
            EXPECT_NE(r.out.find(fault.says), std::string::npos) << name;
        }
        assets.Write(f.file, good);
    }
}

// Here the whole message after the line number must match, not just its start, so a changed limit
// in the game needs its row changed too.
TEST(DataFiles, ANumberOutsideItsRangeStopsTheLaunchNamingFileLineKeyAndRange) {
    // Per case: the text as it stands, what replaces it, and the fault. The fault's line is
    // the first of the replacement that holds the key's last part.
    const struct {
        const char* file;
        const char* value;
        // May be more than one value. A second line adds a key the game does not read, and "coins
        // = [100, 5," slips an extra number into a list of 7 to make it 8 long.
        const char* bad;
        const char* says;
    } cases[] = {
        {"traffic.toml", "slowdown_factor = 0.3", "slowdown_factor = 1e30",
         "slowdown_factor is 1e+30, outside 0.05 to 1"},
        {"traffic.toml", "speed = 22.0", "speed = -inf",
         "hatchback.speed is -inf, outside 5 to 50"},
        {"traffic.toml", "paints = [0x8FC7E8,",
         "paints = [0x8FC7E8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10,",
         "hatchback.paints is 16 long, outside 0 to 12"},
        {"tuning.toml", "coinsPerKm = 30", "coinsPerKm = 2147483647",
         "rewards.coinsPerKm is 2147483647, outside 0 to 1000"},
        {"tuning.toml", "acceleration = [4.5,", "acceleration = [nan,",
         "driving.acceleration[0] is nan, outside 0.5 to 50"},
        {"tuning.toml", "steerSpeed = 7.5", "steerSpeed = nan",
         "driving.steerSpeed is nan, outside 0.5 to 50"},
        {"tuning.toml", "minSpeed = 16.0", "minSpeed = 16.0\nmaxSpeed = 60.0",
         "driving.maxSpeed is a number the game does not read"},
        {"tuning.toml", "speedLinesFull = 52.0", "speedLinesFull = 30.0",
         "feel.speedLinesFull should be above feel.speedLinesFrom"},
        {"tuning.toml", "speedLinesFrom = 38.0", "speedLinesFrom = 1e9",
         "feel.speedLinesFrom is 1000000000, outside 10 to 100"},
        {"cars.toml", "adCount = 2", "adCount = 0", "car[1].adCount is 0, outside 1 to 1000"},
        {"cars.toml", "price = 30000", "price = 2147483647",
         "car[9].price is 2147483647, outside 0 to 1000000"},
        {"pickups.toml", "coin = 6", "coin = 1000000",
         "frequency.coin is 1000000, outside 0 to 32"},
        {"pickups.toml", "coins = 5", "coins = 0", "coin_row.coins is 0, outside 1 to 20"},
        {"ads.toml", "rewardedSeconds = 10.0", "rewardedSeconds = 1e9",
         "show.rewardedSeconds is 1000000000, outside 0 to 60"},
        {"sounds.toml", "clip = \"Gear\"", "clip = \"Gear\", volume = 2",
         "sfx[16].volume is a number the game does not read"},
        {"places.toml", "fog_scale = 1.15", "fog_scale = 1e30",
         "air.coast.fog_scale is 1e+30, outside 0.3 to 2"},
        {"places.toml", "chunks = 30", "chunks = 30\nlength = 2",
         "leg[0].length is a number the game does not read"},
        {"weather.toml", "wetness = 1.0", "wetness = 1e30",
         "look.rain.wetness is 1e+30, outside 0 to 1"},
        {"weather.toml", "change_seconds = 6.0", "change_seconds = 6.0\nchange_minutes = 1",
         "change_minutes is a number the game does not read"},
        {"achievements.toml", "goal = 3600", "goal = 1e12",
         "achievement[19].goal is 1000000000000, outside 1 to 1000000000"},
        {"missions.toml", "coins = 600", "coins = 0",
         "mission[13].coins is 0, outside 1 to 100000"},
        {"daily.toml", "coins = [100,", "coins = [100, 5,", "coins is 8 long, outside 7 to 7"},
        {"weather.toml", "sea = 0.9", "sea = 9", "ambience.coast.sea is 9, outside 0 to 1"},
        {"weather.toml", "city = 0.8", "city = 0.8\ntyres = 1",
         "ambience.city.tyres is a number the game does not read"},
        {"levels.toml", "description = \"Traffic comes",
         "seconds = 45\ndescription = \"Traffic comes",
         "level[0].seconds is a number the game does not read"},
    };
    const AssetCopy assets;
    const std::string launch = "LANESHIFT_ASSETS=" + assets.root().string() + " " +
                               LANESHIFT_BINARY + " --headless --profile " +
                               (assets.root() / "profile.db").string() + " --scene 1 --frames 5";
    for (const auto& c : cases) {
        const std::string good = assets.Read(c.file);
        ASSERT_NE(good.find(c.value), std::string::npos) << c.file << " changed: " << c.value;
        // The first match is the one edited, so the text in a row must occur first in the entry
        // that its fault names. The position is kept as the start of the key search.
        const size_t at = good.find(c.value);
        std::string bad = good;
        bad.replace(at, std::string(c.value).size(), c.bad);
        assets.Write(c.file, bad);
        // The line is worked out on the edited text. For "minSpeed = 16.0\nmaxSpeed = 60.0" KeyOf
        // gives maxSpeed, which LineAt finds one line below minSpeed, and that is the line the
        // message must carry.
        const std::string says = std::string(c.file) + ":" +
                                 std::to_string(LineAt(bad, at, KeyOf(c.says))) + ": " + c.says;
        const testing_support::CommandOutcome r =
            testing_support::RunCommand(launch + " 2>&1 >/dev/null");
        EXPECT_EQ(r.status, 1) << c.bad << ": " << r.out;
        EXPECT_NE(r.out.find(says), std::string::npos) << says << "\n" << r.out;
        // The next row may edit the same file and must find just its own fault in it.
        assets.Write(c.file, good);
    }
}

}  // namespace
