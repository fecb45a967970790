#pragma once
// The player's preferences: a persistent map from text keys to 32-bit ints and floats.
// Reads come from memory. Writes go to memory at once and reach the profile file in one
// transaction at the end of the frame, on scene load, on focus loss and at exit, so a
// crash loses at most the frame it happened in.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/subsystem.hpp"
#include "engine/prefs/prefs_value.hpp"

namespace engine {

class PrefsDatabase;

class Prefs final : public Subsystem {
  public:
    // Starts empty and in memory only, as tests want; Open attaches a profile file.
    Prefs();
    ~Prefs() override;
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // Replaces the contents with the profile at path, creating the file and its folder on
    // first launch. A file that is not a profile is moved aside with a warning and the store
    // starts empty. Returns false (after a warning) when the disk can't be used: the store
    // then keeps working in memory.
    bool Open(const std::string& path);
    // Open on DefaultProfilePath(), or stay in memory when there is no home folder.
    bool OpenDefault();
    // Commits what is pending and detaches from the file; the values stay in memory.
    void Close();
    bool IsPersistent() const { return db_ != nullptr; }

    // An absent key reads as the fallback; one that holds the other kind reads as its number
    // (a float rounded to the nearest int, within the int's range).
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    void SetInt(std::string_view key, std::int32_t value);
    // A NaN or an infinity is refused, with one warning per key: the key keeps what it held.
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    // Empties the store; a profile file that held anything is first copied beside itself
    // ("<path>.wiped-<timestamp>") with a warning.
    void DeleteAll();

    // Writes every change since the last commit in one transaction; costs nothing when there
    // is none. False if the disk refused them: they stay pending for the next commit.
    bool Commit();

    // Between these, writes stay in memory and are never committed, and the end puts every
    // value back as it was: a replayed run settles its coins without paying them again.
    void BeginScratch();
    void EndScratch();
    bool inScratch() const { return scratch_ != nullptr; }

    // Phase 7, after any scene load: the frame's writes become durable.
    void EndFrame() override;
    // Commits the leaving scene's writes; the log is copied back in the background.
    void SceneUnloading() override;
    // Android may kill a backgrounded app, or the phone may power off: on focus loss the
    // commit is also synced to the file.
    void FocusChanged(bool focused) override;
    void Shutdown() override;

  private:
    struct Entry {
        PrefValue value;
        bool dirty = false;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    void Set(std::string_view key, const PrefValue& value);
    const PrefValue* Find(std::string_view key) const;
    bool WritePending();
    void ClearPending();

    Map values_;
    std::vector<Map::value_type*> dirty_;  // map nodes never move, so these stay valid
    bool deleteAllPending_ = false;
    int failedCommits_ = 0;  // in a row; warned about once, not every frame
    std::unordered_set<std::string, KeyHash, std::equal_to<>> refusedKeys_;  // warned about
    std::unique_ptr<PrefsDatabase> db_;
    struct Scratch {
        Map values;
        bool deleteAllPending = false;
    };
    std::unique_ptr<Scratch> scratch_;  // the values as they were when the scratch began
};

}  // namespace engine
