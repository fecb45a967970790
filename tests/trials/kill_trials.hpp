#pragma once
// Kill trials: the game plays a short challenge level headless on a profile file and
// is killed with SIGKILL at a seeded random moment, early in the run or soon
// after the run has paid its coins. While it plays, the profile is read the
// way another program would read it: every value seen there had been
// committed, so after the kill the profile must open, pass SQLite's integrity
// check and still hold each of them, with never fewer coins, less distance or
// a lower level.
#include <cstdint>
#include <map>
#include <string>

namespace trials {

// The profile's rows, key to value (ints and floats alike).
using ProfileRows = std::map<std::string, double>;

struct TrialResult {
    bool killed = false;    // the game was still running when the kill came
    bool afterPay = false;  // the kill came after the run had paid
    std::string problem;    // empty when the profile kept everything
    double coinsBefore = 0.0;
    double coinsAfter = 0.0;
};

// Reads every row of the profile through a read-only connection; false when
// the file cannot be read just now (it is being created, say).
bool ReadProfile(const std::string& path, ProfileRows& rows);
// SQLite's full integrity check: "ok", or what it found.
std::string IntegrityCheck(const std::string& path);

// One trial on the profile at `path` with the game at `binary`.
TrialResult RunKillTrial(const std::string& binary, const std::string& path, uint64_t seed);

}  // namespace trials
