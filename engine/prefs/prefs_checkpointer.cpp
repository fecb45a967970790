#include "engine/prefs/prefs_checkpointer.hpp"

#include <sqlite3.h>

#include <cstring>

namespace engine {

namespace {

// A connection learns the file is in write-ahead-log mode only once it reads it.
bool ReadsInLogMode(sqlite3* db) {
    sqlite3_stmt* mode = nullptr;
    bool logMode = false;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr) == SQLITE_OK &&
        sqlite3_step(mode) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mode, 0));
        logMode = text != nullptr && std::strcmp(text, "wal") == 0;
    }
    sqlite3_finalize(mode);
    return logMode;
}

}  // namespace

std::unique_ptr<PrefsCheckpointer> PrefsCheckpointer::Start(const std::string& path) {
    sqlite3* db = nullptr;
    // No mutex: this connection is only ever used by the checkpointer's thread.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK || !ReadsInLogMode(db)) {
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<PrefsCheckpointer>(new PrefsCheckpointer(db));
}

PrefsCheckpointer::PrefsCheckpointer(sqlite3* db) : db_(db), thread_([this] { Run(); }) {}

PrefsCheckpointer::~PrefsCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_close(db_);
}

void PrefsCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

void PrefsCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return requested_ || stopping_; });
        if (stopping_) return;
        requested_ = false;
        lock.unlock();
        // Passive: copies what it can without ever blocking the frame's writer. A busy
        // result only means another checkpoint is running; the next request retries.
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
}

}  // namespace engine
