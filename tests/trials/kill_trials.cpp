#include "kill_trials.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/prefs/prefs.hpp"

extern char** environ;

namespace trials {
namespace {

constexpr auto kPoll = std::chrono::milliseconds(25);
// A run of level 0 pays after about 45 s of play, some 12 s of the debug
// build's processor time. The deadline is counted in the game's own processor
// time, so a machine loaded by other work only stretches it in real time; the
// real-time limit is for a game that has stopped making progress at all.
constexpr double kPayCpuSeconds = 120.0;
constexpr auto kStuckLimit = std::chrono::minutes(15);
constexpr int kEarlyPolls = 40;
constexpr int kLatePolls = 20;

// Keys whose values only ever grow while the game plays.
const char* const kGrowing[] = {"Currency", "TotalDistance", "LevelReached", "CurrentLevel"};

bool Growing(const std::string& key) {
    for (const char* k : kGrowing) {
        if (key == k) return true;
    }
    return false;
}

// The processor time the process has used, all its threads, in seconds; 0
// once it cannot be read.
double CpuSeconds(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), {});
    // The name in parentheses may hold spaces; the fields after it are plain.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0.0;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int skipped = 0; skipped < 11; ++skipped) fields >> field;  // state to cmajflt
    unsigned long long utime = 0, stime = 0;
    fields >> utime >> stime;
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Ended, but not yet waited for: the status is left for the caller.
bool Ended(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

double Value(const ProfileRows& rows, const char* key) {
    const auto it = rows.find(key);
    // A missing row counts as 0, so a profile that has no coins yet needs no case of its own.
    return it == rows.end() ? 0.0 : it->second;
}

// Each trial plays level 0 (a kilometre, which the autopilot completes) from
// its start; with every level reached, its completion moves the next level on
// to the last.
void PrepareProfile(const std::string& path) {
    // Currency and TotalDistance are not written here, so trials run one after another on the same
    // path carry them over.
    engine::Prefs prefs;
    prefs.Open(path);
    prefs.SetInt("FirstTime", 1);
    prefs.SetInt("CurrentMode", 1);
    prefs.SetInt("CurrentLevel", 0);
    prefs.SetInt("LevelReached", 14);
    prefs.Close();
}

pid_t StartGame(const std::string& binary, const std::string& path, uint64_t seed) {
    const std::string seedText = std::to_string(seed);
    // The 100000 seconds lie far beyond kPayDeadline, so the game should still be running when the
    // kill comes.
    std::vector<std::string> args = {binary, "--headless", "--autopilot", "--scene",
                                     "2",    "--seed",     seedText,      "--profile",
                                     path,   "--seconds",  "100000"};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must stay unchanged and alive until the spawn;
    // the null below ends the array.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // On failure posix_spawn leaves pid unspecified, so it is set back to -1 for the caller's
    // test.
    if (posix_spawn(&pid, binary.c_str(), &files, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// What the profile lost against what had been seen committed in it.
std::string Compare(const ProfileRows& seen, const ProfileRows& after) {
    for (const auto& [key, value] : seen) {
        const auto it = after.find(key);
        if (it == after.end()) return "lost \"" + key + "\"";
        // The game may commit again between the last poll and the kill, so coins seen at 120 may
        // come back as 150 but not as 110. Keys outside kGrowing, such as FirstTime, must match
        // exactly.
        const bool kept = Growing(key) ? it->second >= value : it->second == value;
        if (!kept) {
            return "\"" + key + "\" was " + std::to_string(value) + ", now " +
                   std::to_string(it->second);
        }
    }
    return {};
}

}  // namespace

bool ReadProfile(const std::string& path, ProfileRows& rows) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    sqlite3_stmt* select = nullptr;
    ok = ok &&
         sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr) == SQLITE_OK;
    ProfileRows read;
    int code = SQLITE_DONE;
    while (ok && (code = sqlite3_step(select)) == SQLITE_ROW) {
        read[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
            sqlite3_column_double(select, 1);
    }
    // The loop also ends on a busy or failed step; the rows read so far are then dropped, so a
    // partial read never reaches the caller.
    ok = ok && code == SQLITE_DONE;
    sqlite3_finalize(select);
    // Closed even after a failed open, since SQLite usually hands back a handle then too; finalize
    // and close both accept null.
    sqlite3_close(db);
    if (ok) rows = std::move(read);
    return ok;
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW) {
            // Copied into the string before finalize frees the column text. Damage can give
            // several rows, and the first is enough to differ from "ok".
            result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        }
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return result;
}

TrialResult RunKillTrial(const std::string& binary, const std::string& path, uint64_t seed) {
    TrialResult r;
    PrepareProfile(path);
    ProfileRows seen;
    if (!ReadProfile(path, seen)) {
        r.problem = "the prepared profile cannot be read";
        return r;
    }
    r.coinsBefore = Value(seen, "Currency");
    const double distanceBefore = Value(seen, "TotalDistance");

    std::mt19937_64 random(seed);
    const bool late = random() % 2 == 1;
    int polls = static_cast<int>(random() % ((late ? kLatePolls : kEarlyPolls) + 1));
    const pid_t game = StartGame(binary, path, seed);
    if (game < 0) {
        r.problem = "the game did not start";
        return r;
    }
    const auto stuck = std::chrono::steady_clock::now() + kStuckLimit;
    bool paid = false;
    while (late && !paid && !Ended(game) && CpuSeconds(game) < kPayCpuSeconds &&
           std::chrono::steady_clock::now() < stuck) {
        std::this_thread::sleep_for(kPoll);
        ReadProfile(path, seen);
        paid = Value(seen, "Currency") > r.coinsBefore;
    }
    for (; polls > 0; --polls) {
        std::this_thread::sleep_for(kPoll);
        ReadProfile(path, seen);
    }
    r.afterPay = paid;
    const double played = CpuSeconds(game);
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    r.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!r.killed) {
        r.problem = "the game stopped on its own, status " + std::to_string(status);
        return r;
    }
    if (late && !paid) {
        r.problem = "the run had not paid after " + std::to_string(played) +
                    " s of the game's processor time";
        return r;
    }

    const std::string integrity = IntegrityCheck(path);
    ProfileRows after;
    if (integrity != "ok") {
        r.problem = "integrity check: " + integrity;
    } else if (!ReadProfile(path, after)) {
        r.problem = "the profile cannot be read after the kill";
    } else if (const std::string lost = Compare(seen, after); !lost.empty()) {
        r.problem = lost;
    } else if (Value(after, "TotalDistance") < distanceBefore) {
        r.problem = "less total distance than before the launch";
    }
    r.coinsAfter = Value(after, "Currency");
    return r;
}

}  // namespace trials
