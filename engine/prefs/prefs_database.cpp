#include "engine/prefs/prefs_database.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/core/log.hpp"
#include "engine/prefs/prefs_files.hpp"

namespace engine {
namespace {

// Marks our files in the SQLite header, so another program's database is never taken for a
// profile ("LSPF").
constexpr int kApplicationId = 0x4C535046;

constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL CHECK (kind IN (0, 1)), value NOT NULL) WITHOUT ROWID;"
    "PRAGMA application_id = 1280528454;"
    "COMMIT;";
static_assert(kApplicationId == 1280528454);

// The schema above as SQLite describes it: the only object, and each column's name, type,
// primary-key place and NOT NULL. A hand-made table with our id but, say, no primary key
// would take duplicate keys and lose coins every session.
constexpr const char* kDescribeSchema =
    "SELECT (SELECT group_concat(type || ' ' || name, ';') FROM sqlite_master) || '|' ||"
    " (SELECT group_concat(name || ' ' || type || ' ' || pk || ' ' || \"notnull\", ';')"
    " FROM pragma_table_info('prefs'))";
constexpr const char* kOurSchema = "table prefs|key TEXT 1 1;kind INTEGER 0 1;value  0 1";

// Once the log holds this many pages (4 KiB each) the checkpointer copies it back. SQLite
// rewinds the log at the first commit after a complete copy, so at any frame rate that
// leaves the checkpointer a moment it stays near this size.
constexpr int kCheckpointPages = 512;

// How long opening waits for another program's lock before playing on without the file.
constexpr int kOpenWaitMs = 1000;

constexpr const char* kInMemory = "; keeping the profile in memory for this session";

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/._-~", c) != nullptr) {
            uri += static_cast<char>(c);
        } else {
            constexpr const char* kHex = "0123456789ABCDEF";
            uri += {'%', kHex[c >> 4], kHex[c & 15]};
        }
    }
    return uri + "?immutable=1";
}

struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& givenPath, PrefRows& rows) {
    const std::string path = PlainFilePath(givenPath);
    std::unique_ptr<ProfileLock> lock;
    // The second pass runs on the fresh file left after moving a damaged one aside.
    for (int pass = 0; pass < 2; ++pass) {
        rows.clear();
        std::string error = PreparePrivateFile(path);
        if (!lock) lock = std::make_unique<ProfileLock>(path);  // held across both passes
        if (error.empty() && lock->InUse()) error = path + " is in use by another copy of the game";
        std::unique_ptr<PrefsDatabase> db;
        if (error.empty()) db = Connect(path, SQLITE_OPEN_READWRITE, error);
        if (!db) {
            ReadWithoutWriting(path, error, rows);
            return nullptr;
        }
        const Setup setup = db->Configure(rows, true);
        if (setup == Setup::Ready) {
            sqlite3_busy_timeout(db->db_, 0);  // a frame's commit never waits
            db->StartCheckpointer(path);
            db->lock_ = std::move(lock);
            db->path_ = path;
            return db;
        }
        const std::string problem = db->problem_;
        db.reset();
        const std::string unusable = "cannot use " + path + ": " + problem;
        if (setup == Setup::Unusable) {
            ReadWithoutWriting(path, unusable, rows);
            return nullptr;
        }
        if (pass == 1) {
            Log::Warn("profile: " + unusable + kInMemory);
            return nullptr;
        }
        const std::optional<std::string> aside = MoveAside(path);
        if (!aside) {
            Log::Warn("profile: " + path + " is not a valid profile (" + problem +
                      ") and cannot be moved aside" + kInMemory);
            return nullptr;
        }
        Log::Warn("profile: " + path + " is not a valid profile (" + problem + "); moved it to " +
                  *aside + " and starting a new profile");
    }
    return nullptr;
}

// A profile that can be read but not written (a read-only file or disk, a folder that
// cannot be made) still shows the player's progress; it is only not saved.
void PrefsDatabase::ReadWithoutWriting(const std::string& path, const std::string& problem,
                                       PrefRows& rows) {
    // On a read-only disk SQLite cannot make the log's index; a file closed cleanly has
    // everything in itself, so it is then read as unchanging.
    bool read = false;
    const std::pair<std::string, int> ways[] = {
        {path, SQLITE_OPEN_READONLY}, {ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI}};
    for (const auto& [name, access] : ways) {
        std::string ignored;
        const std::unique_ptr<PrefsDatabase> db = Connect(name, access, ignored);
        read = db != nullptr && db->Configure(rows, false) == Setup::Ready;
        if (read) break;
        rows.clear();
    }
    Log::Warn("profile: " + problem +
              (read ? "; playing on with the profile read-only: nothing is saved this session"
                    : kInMemory));
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Connect(const std::string& path, int access,
                                                      std::string& error) {
    sqlite3* db = nullptr;
    const int flags = access | ((access & SQLITE_OPEN_READWRITE) != 0 ? SQLITE_OPEN_CREATE : 0) |
                      SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        error =
            "cannot open " + path + ": " + (db != nullptr ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    // Another program (a backup, a reader) may hold the file for a moment.
    sqlite3_busy_timeout(db, kOpenWaitMs);
    return std::unique_ptr<PrefsDatabase>(new PrefsDatabase(db));
}

PrefsDatabase::~PrefsDatabase() {
    checkpointer_.reset();  // its connection must be gone for the close below to clean up
    for (sqlite3_stmt* statement : {begin_, clear_, put_, end_, rollback_, selectAll_}) {
        sqlite3_finalize(statement);
    }
    // The last connection to close copies the log back into the file and removes it.
    sqlite3_close(db_);
}

// Reads first: a file that turns out not to be ours is left exactly as it was.
PrefsDatabase::Setup PrefsDatabase::Configure(PrefRows& rows, bool writable) {
    bool fresh = false;
    Setup setup = CheckIntegrity();
    if (setup == Setup::Ready) setup = CheckOwner(fresh);
    if (setup == Setup::Ready && !fresh) setup = CheckSchema();
    if (setup == Setup::Ready && writable) setup = SetJournal();
    if (setup == Setup::Ready && writable && fresh) setup = CreateSchema();
    if (setup == Setup::Ready) setup = PrepareStatements();
    if (setup == Setup::Ready) setup = LoadRows(rows);
    return setup;
}

// Write-ahead log with synchronous=NORMAL: a commit appends to the log and returns without
// an fsync, so a frame never waits for flash. Committed bytes are in the kernel once
// write() returns, so a crashed or killed process loses nothing it committed; only a power
// cut can drop the last few commits, and the file stays consistent even then. FULL would
// fsync every commit (milliseconds on phone storage). fsyncs happen only at checkpoints,
// which run on the checkpointer's thread, or at focus loss and exit.
PrefsDatabase::Setup PrefsDatabase::SetJournal() {
    // A file system without shared memory keeps its rollback journal; still crash-safe.
    if (const int code = sqlite3_exec(db_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        code != SQLITE_OK) {
        return Fail(code);
    }
    if (const int code =
            sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        code != SQLITE_OK) {
        return Fail(code);
    }
    // Until the checkpointer runs, SQLite's own checkpoint (inside a commit) bounds the log.
    sqlite3_wal_autocheckpoint(db_, kCheckpointPages);
    return Setup::Ready;
}

// Walks every page, so a truncated or overwritten file is caught now and not on a later read.
// The full check, not the quick one: that one passes keys stored out of order, and a write to
// such a table is not found again, so committed coins would not read back.
PrefsDatabase::Setup PrefsDatabase::CheckIntegrity() {
    Statement check;
    if (const int code =
            sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check.handle, nullptr);
        code != SQLITE_OK) {
        return Fail(code);
    }
    const int code = sqlite3_step(check.handle);
    if (code != SQLITE_ROW) return Fail(code);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.handle, 0));
    if (verdict == nullptr || std::strcmp(verdict, "ok") != 0) {
        std::string problem = std::string("damaged: ") + (verdict != nullptr ? verdict : "?");
        std::replace(problem.begin(), problem.end(), '\n', ' ');  // the warning stays one line
        return Reject(problem);
    }
    return Setup::Ready;
}

// Ours carries our application id; an empty file (first launch) has no id and no tables.
PrefsDatabase::Setup PrefsDatabase::CheckOwner(bool& fresh) {
    Statement id;
    Statement objects;
    int code = sqlite3_prepare_v2(db_, "PRAGMA application_id", -1, &id.handle, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master", -1, &objects.handle,
                                  nullptr);
    }
    if (code != SQLITE_OK) return Fail(code);
    if ((code = sqlite3_step(id.handle)) != SQLITE_ROW) return Fail(code);
    if ((code = sqlite3_step(objects.handle)) != SQLITE_ROW) return Fail(code);
    const int applicationId = sqlite3_column_int(id.handle, 0);
    fresh = applicationId == 0 && sqlite3_column_int(objects.handle, 0) == 0;
    if (!fresh && applicationId != kApplicationId) {
        return Reject("a database of another program");
    }
    return Setup::Ready;
}

PrefsDatabase::Setup PrefsDatabase::CheckSchema() {
    Statement describe;
    int code = sqlite3_prepare_v2(db_, kDescribeSchema, -1, &describe.handle, nullptr);
    if (code != SQLITE_OK) return Fail(code);
    if ((code = sqlite3_step(describe.handle)) != SQLITE_ROW) return Fail(code);
    const auto* schema = reinterpret_cast<const char*>(sqlite3_column_text(describe.handle, 0));
    if (schema == nullptr || std::strcmp(schema, kOurSchema) != 0) {
        return Reject("our mark on a table of another schema");
    }
    return Setup::Ready;
}

PrefsDatabase::Setup PrefsDatabase::CreateSchema() {
    if (const int code = sqlite3_exec(db_, kCreateSchema, nullptr, nullptr, nullptr);
        code != SQLITE_OK) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return Fail(code);
    }
    return Setup::Ready;
}

PrefsDatabase::Setup PrefsDatabase::PrepareStatements() {
    const struct {
        sqlite3_stmt** handle;
        const char* sql;
    } statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&clear_, "DELETE FROM prefs"},
        {&put_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"},
        {&end_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&selectAll_, "SELECT key, kind, value FROM prefs"},
    };
    for (const auto& statement : statements) {
        const int code = sqlite3_prepare_v3(db_, statement.sql, -1, SQLITE_PREPARE_PERSISTENT,
                                            statement.handle, nullptr);
        // A plain error here is a missing table or column: our id on someone else's schema.
        if (code == SQLITE_ERROR) return Reject("unexpected schema: " + CurrentError());
        if (code != SQLITE_OK) return Fail(code);
    }
    return Setup::Ready;
}

PrefsDatabase::Setup PrefsDatabase::LoadRows(PrefRows& rows) {
    sqlite3_reset(selectAll_);
    int code;
    while ((code = sqlite3_step(selectAll_)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(selectAll_, 0));
        const std::string key(text, static_cast<std::size_t>(sqlite3_column_bytes(selectAll_, 0)));
        const int kind = sqlite3_column_int(selectAll_, 1);
        if (kind == static_cast<int>(PrefKind::Int)) {
            // An edited file may hold more than 32 bits: the nearest int, not the low bits.
            const sqlite3_int64 stored = sqlite3_column_int64(selectAll_, 2);
            rows.emplace_back(key, PrefValue::Int(static_cast<std::int32_t>(
                                       std::clamp<sqlite3_int64>(stored, INT32_MIN, INT32_MAX))));
        } else if (kind == static_cast<int>(PrefKind::Float)) {
            rows.emplace_back(
                key, PrefValue::Float(static_cast<float>(sqlite3_column_double(selectAll_, 2))));
        }
    }
    sqlite3_reset(selectAll_);
    return code == SQLITE_DONE ? Setup::Ready : Fail(code);
}

PrefsDatabase::Setup PrefsDatabase::Fail(int code) {
    problem_ = CurrentError();
    if (problem_.empty()) problem_ = sqlite3_errstr(code);
    return IsDamage(code) ? Setup::NotAProfile : Setup::Unusable;
}

PrefsDatabase::Setup PrefsDatabase::Reject(std::string problem) {
    problem_ = std::move(problem);
    return Setup::NotAProfile;
}

bool PrefsDatabase::Run(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    if (code != SQLITE_DONE) {
        lastError_ = CurrentError();
        lastFailureBusy_ = (code & 0xff) == SQLITE_BUSY;
    }
    sqlite3_reset(statement);
    return code == SQLITE_DONE;
}

bool PrefsDatabase::Begin() {
    return Run(begin_);
}
bool PrefsDatabase::Clear() {
    return Run(clear_);
}
bool PrefsDatabase::End() {
    return Run(end_);
}

void PrefsDatabase::Rollback() {
    if (sqlite3_get_autocommit(db_) == 0) Run(rollback_);
}

bool PrefsDatabase::Put(std::string_view key, const PrefValue& value) {
    // Keys come from outside: always bound, never spliced into the text.
    sqlite3_bind_text(put_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(put_, 2, static_cast<int>(value.kind));
    if (value.kind == PrefKind::Float) {
        sqlite3_bind_double(put_, 3, value.floatValue);
    } else {
        sqlite3_bind_int(put_, 3, value.intValue);
    }
    const bool done = Run(put_);
    sqlite3_clear_bindings(put_);
    return done;
}

std::optional<std::string> PrefsDatabase::KeepCopy() {
    const std::string copy = WipedCopyName(path_);
    if (std::string error = PreparePrivateFile(copy); !error.empty()) {
        lastError_ = error;
        return std::nullopt;
    }
    Statement vacuum;
    int code = sqlite3_prepare_v2(db_, "VACUUM INTO ?", -1, &vacuum.handle, nullptr);
    if (code == SQLITE_OK) {
        // The name comes from outside: bound, never spliced into the text.
        sqlite3_bind_text(vacuum.handle, 1, copy.c_str(), -1, SQLITE_TRANSIENT);
        code = sqlite3_step(vacuum.handle);
    }
    if (code != SQLITE_DONE) {
        lastError_ = CurrentError();
        std::remove(copy.c_str());
        return std::nullopt;
    }
    return copy;
}

void PrefsDatabase::Checkpoint() {
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void PrefsDatabase::CheckpointSoon() {
    if (checkpointer_ != nullptr) {
        checkpointer_->Request();
    } else {
        Checkpoint();
    }
}

// Without a second connection the in-commit checkpoint stays: a rare stall beats a log that
// grows without end.
void PrefsDatabase::StartCheckpointer(const std::string& path) {
    checkpointer_ = PrefsCheckpointer::Start(path);
    // Replaces SQLite's in-commit checkpoint hook.
    if (checkpointer_ != nullptr) sqlite3_wal_hook(db_, &PrefsDatabase::OnLogCommit, this);
}

int PrefsDatabase::OnLogCommit(void* self, sqlite3*, const char*, int logPages) {
    if (logPages >= kCheckpointPages) {
        static_cast<PrefsDatabase*>(self)->checkpointer_->Request();
    }
    return SQLITE_OK;
}

std::string PrefsDatabase::CurrentError() const {
    return sqlite3_errcode(db_) == SQLITE_OK ? std::string() : sqlite3_errmsg(db_);
}

}  // namespace engine
