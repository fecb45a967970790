#pragma once
// The profile file on disk: one SQLite table of (key, kind, value). Only the
// preferences store uses this; nothing outside engine/prefs sees SQLite.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/prefs_value.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefRows = std::vector<std::pair<std::string, PrefValue>>;

class PrefsDatabase {
  public:
    // Opens the profile at path, creating it on first launch, and fills rows with what it
    // holds. A file that is not a profile (garbage, truncated, another schema) is moved aside
    // with a warning and replaced by an empty one. Nothing (after a warning) when the disk
    // can't be used at all.
    static std::unique_ptr<PrefsDatabase> Open(const std::string& path, PrefRows& rows);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // One write transaction: Begin, then Clear and Put as needed, then End (or Rollback).
    bool Begin();
    bool Clear();
    bool Put(std::string_view key, const PrefValue& value);
    bool End();
    void Rollback();

    // Copies the log into the file. It waits for the disk, so it runs only at quiet moments.
    void Checkpoint();

    // The latest SQLite error, for warnings.
    std::string LastError() const;

  private:
    enum class Setup { Ready, NotAProfile, Unusable };

    explicit PrefsDatabase(sqlite3* db) : db_(db) {}
    static std::unique_ptr<PrefsDatabase> Connect(const std::string& path, std::string& error);
    Setup Configure(PrefRows& rows);
    Setup CheckIntegrity();
    Setup CheckOwner(bool& fresh);
    Setup SetJournal();
    Setup CreateSchema();
    Setup PrepareStatements();
    Setup LoadRows(PrefRows& rows);
    Setup Fail(int code);
    Setup Reject(std::string problem);
    bool Run(sqlite3_stmt* statement);

    std::string problem_;  // why the last setup step failed
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* end_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* selectAll_ = nullptr;
};

}  // namespace engine
