#pragma once
// The profile file on disk: one SQLite table of (key, kind, value). Only the
// preferences store uses this; nothing outside engine/prefs sees SQLite.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/prefs_checkpointer.hpp"
#include "engine/prefs/prefs_value.hpp"
#include "engine/prefs/profile_lock.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefRows = std::vector<std::pair<std::string, PrefValue>>;

class PrefsDatabase {
  public:
    // Opens the profile at path, creating it on first launch, and fills rows with what it
    // holds. A file that is not a profile (garbage, truncated, another schema) is moved aside
    // with a warning and replaced by an empty one. Nothing (after a warning) when the file
    // can't be written, or while another copy of the game writes it: rows then hold what
    // could still be read.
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

    // Copies the log back into the file now, waiting for the disk (fsync): for focus loss,
    // after which the app may never come back.
    void Checkpoint();
    // The same on the checkpointer's thread; the caller never waits.
    void CheckpointSoon();

    // Writes a whole copy of the profile as it stands in the file to a free name beside it
    // (mode 0600) and returns that name; nothing, after setting LastError, if it could not.
    std::optional<std::string> KeepCopy();

    // Why the last failed step of a write failed, for warnings.
    const std::string& LastError() const { return lastError_; }
    // The last failure was only another connection holding the file for a moment.
    bool LastFailureWasBusy() const { return lastFailureBusy_; }

  private:
    enum class Setup { Ready, NotAProfile, Unusable };

    explicit PrefsDatabase(sqlite3* db) : db_(db) {}
    static std::unique_ptr<PrefsDatabase> Connect(const std::string& path, int access,
                                                  std::string& error);
    static void ReadWithoutWriting(const std::string& path, const std::string& problem,
                                   PrefRows& rows);
    Setup Configure(PrefRows& rows, bool writable);
    Setup CheckIntegrity();
    Setup CheckOwner(bool& fresh);
    Setup CheckSchema();
    Setup SetJournal();
    Setup CreateSchema();
    Setup PrepareStatements();
    Setup LoadRows(PrefRows& rows);
    Setup Fail(int code);
    Setup Reject(std::string problem);
    bool Run(sqlite3_stmt* statement);
    void StartCheckpointer(const std::string& path);
    static int OnLogCommit(void* self, sqlite3* db, const char* name, int logPages);

    std::string CurrentError() const;

    std::string path_;
    std::string problem_;  // why the last setup step failed
    std::string lastError_;
    bool lastFailureBusy_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* end_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* selectAll_ = nullptr;
    std::unique_ptr<PrefsCheckpointer> checkpointer_;
    // Released after the connection closes, which copies the log back into the file.
    std::unique_ptr<ProfileLock> lock_;
};

}  // namespace engine
