#pragma once
// The profile store on whatever file a fuzz input left: every key the game
// reads reads without harm, and once the store has the file, what it commits
// is what a later launch reads back.
#include <string>
#include <vector>

#include "engine/prefs/prefs.hpp"
#include "fuzz_support.hpp"

namespace fuzz {

inline void ExerciseProfile(const std::string& path, const std::vector<std::string>& keys) {
    const int kMarker = 1'234'567;
    bool persistent = false;
    {
        engine::Prefs prefs;
        persistent = prefs.Open(path) && prefs.IsPersistent();
        for (const std::string& key : keys) {
            (void)prefs.GetInt(key);
            (void)prefs.GetFloat(key);
            (void)prefs.HasKey(key);
        }
        prefs.SetInt("Currency", kMarker);
        prefs.SetFloat("TotalDistance", 2.5f);
        // One of the file's own keys written over, unless it is one checked below.
        if (!keys.empty() && keys.front() != "Currency" && keys.front() != "TotalDistance")
            prefs.SetInt(keys.front(), 7);
        persistent = persistent && prefs.Commit();
    }
    if (!persistent) return;
    engine::Prefs reopened;
    Require(reopened.Open(path), "a profile the store wrote opens again");
    Require(reopened.GetInt("Currency") == kMarker, "the committed coins read back");
    Require(reopened.GetFloat("TotalDistance") == 2.5f, "the committed distance reads back");
}

// Keys of a real profile, and the kinds of names a hand edit leaves.
inline const std::vector<std::string>& GameKeys() {
    static const std::vector<std::string> keys = {
        "FirstTime",
        "Currency",
        "TotalDistance",
        "Music",
        "SFX",
        "Width",
        "Height",
        "SelectedCarIndex",
        "CarEqquiped0",
        "CarEqquiped9",
        "CarADCount3",
        "ColorIndex2",
        "LevelReached",
        "CurrentLevel",
        "GraphicsState",
        "ShowReSeesionAd",
        "",
        "\xff\xfe",
    };
    return keys;
}

}  // namespace fuzz
