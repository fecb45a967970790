// A real SQLite database built from the input: our application id or another,
// a table shaped like ours or not, other objects beside it (an index, a view, a
// trigger that fires on our writes), and rows of any kinds and values.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <cstdint>

#include "profile_check.hpp"

namespace {

// Two shapes take no rows: the fourth has four columns and the last is not named prefs, so the
// three-value insert into prefs fails to prepare and its statement stays null.
constexpr const char* kTables[] = {
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL CHECK (kind IN (0, 1)), value NOT NULL) WITHOUT ROWID",
    "CREATE TABLE prefs (key TEXT, kind INTEGER, value)",
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)",
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL CHECK (kind IN (0, 1)), value NOT NULL, extra) WITHOUT ROWID",
    "CREATE TABLE prefs (key BLOB PRIMARY KEY, kind TEXT, value REAL)",
    "CREATE TABLE other (key TEXT PRIMARY KEY, kind INTEGER, value)",
};

// Run after the rows are in, so the wipe trigger spares them and fires only on later inserts. A
// statement that needs a missing prefs table fails, and that result is ignored.
constexpr const char* kBesides[] = {
    "",
    "CREATE INDEX by_value ON prefs (value)",
    "CREATE VIEW everything AS SELECT * FROM prefs",
    "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END",
    "CREATE TABLE second (x)",
};

void BindAny(FuzzedDataProvider& in, sqlite3_stmt* statement, int column) {
    switch (in.ConsumeIntegralInRange(0, 4)) {
        case 0:
            sqlite3_bind_int64(statement, column, in.ConsumeIntegral<int64_t>());
            break;
        case 1:
            sqlite3_bind_double(statement, column, in.ConsumeFloatingPoint<double>());
            break;
        case 2: {
            const std::string text = in.ConsumeRandomLengthString(40);
            // Length -1 makes SQLite stop at the first zero byte, so a text holding one is stored
            // cut short; the blob case passes its size and keeps such bytes.
            sqlite3_bind_text(statement, column, text.c_str(), -1, SQLITE_TRANSIENT);
            break;
        }
        case 3: {
            const std::string blob = in.ConsumeRandomLengthString(40);
            sqlite3_bind_blob(statement, column, blob.data(), static_cast<int>(blob.size()),
                              SQLITE_TRANSIENT);
            break;
        }
        default:
            sqlite3_bind_null(statement, column);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::Quiet(), true);
    (void)quiet;
    // The order of the draws below decides what an input means, so moving one changes every saved
    // input. Exhausted data yields the lowest choice: an empty input gives no WAL, the first table
    // and no rows.
    FuzzedDataProvider in(data, size);
    const std::string path = (fuzz::FreshFolder() / "profile.db").string();
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        // A failed open can still hand back a handle, which has to be closed.
        sqlite3_close(db);
        return 0;
    }
    const int id = in.ConsumeBool() ? 0x4C535046 : in.ConsumeIntegral<int>();
    sqlite3_exec(db, ("PRAGMA application_id = " + std::to_string(id)).c_str(), nullptr, nullptr,
                 nullptr);
    // WAL mode is recorded in the file, so the next connection to open it finds it in that mode.
    if (in.ConsumeBool()) sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, in.PickValueInArray(kTables), nullptr, nullptr, nullptr);
    // Holds only keys bound as text here, including those of rows the table then refuses;
    // ExerciseProfile reads them all and may overwrite the first.
    std::vector<std::string> keys;
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO prefs VALUES (?, ?, ?)", -1, &insert, nullptr);
    for (int rows = in.ConsumeIntegralInRange(0, 40); insert && rows > 0; --rows) {
        if (in.ConsumeBool()) {
            keys.push_back(in.ConsumeBool() ? in.PickValueInArray({"Currency", "FirstTime",
                                                                   "TotalDistance", "Music"})
                                            : in.ConsumeRandomLengthString(24));
            sqlite3_bind_text(insert, 1, keys.back().c_str(), -1, SQLITE_TRANSIENT);
        } else {
            BindAny(in, insert, 1);
        }
        if (in.ConsumeBool()) {
            sqlite3_bind_int(insert, 2, in.ConsumeIntegralInRange(0, 1));
        } else {
            BindAny(in, insert, 2);
        }
        BindAny(in, insert, 3);
        // OR IGNORE drops a row that breaks a constraint, such as a repeated key, and the loop
        // goes on. The reset must come before the next row's binds.
        sqlite3_step(insert);
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, in.PickValueInArray(kBesides), nullptr, nullptr, nullptr);
    // The statement is finalized first because sqlite3_close refuses while one is open, and the
    // profile check should find no other connection on the file.
    sqlite3_close(db);
    fuzz::ExerciseProfile(path, keys);
    return 0;
}
