#include "engine/prefs/prefs.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/prefs/prefs_database.hpp"
#include "engine/prefs/prefs_files.hpp"

namespace engine {
namespace {

// A file held by another writer clears within a frame or two; this is about two seconds.
constexpr int kBusyCommitsBeforeWarning = 120;

// A number stored as the other kind (a hand-edited profile, another tool) still reads as the
// number it is, so coins kept as 500.0 are 500 coins and not lost at the next payout.
std::int32_t NearestInt(float value, std::int32_t fallback) {
    if (std::isnan(value)) return fallback;
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    return static_cast<std::int32_t>(std::lround(std::clamp(value, -kLimit, kLimit)));
}

}  // namespace

Prefs::Prefs() = default;

Prefs::~Prefs() {
    Close();
}

bool Prefs::Open(const std::string& path) {
    Close();
    values_.clear();
    PrefRows rows;
    db_ = PrefsDatabase::Open(path, rows);
    for (auto& [key, value] : rows) values_.emplace(std::move(key), Entry{value});
    return IsPersistent();
}

bool Prefs::OpenDefault() {
    const std::optional<std::string> path = DefaultProfilePath();
    if (path) return Open(*path);
    Log::Warn("profile: no home folder; keeping it in memory for this session");
    Close();
    return false;
}

void Prefs::Close() {
    EndScratch();  // a replay being watched pays nothing, even when the game closes on it
    Commit();
    db_.reset();
    ClearPending();
}

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t fallback) const {
    const PrefValue* value = Find(key);
    if (value == nullptr) return fallback;
    return value->kind == PrefKind::Int ? value->intValue : NearestInt(value->floatValue, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
    const PrefValue* value = Find(key);
    if (value == nullptr) return fallback;
    return value->kind == PrefKind::Float ? value->floatValue : static_cast<float>(value->intValue);
}

void Prefs::SetInt(std::string_view key, std::int32_t value) {
    Set(key, PrefValue::Int(value));
}

void Prefs::SetFloat(std::string_view key, float value) {
    // SQLite would store a NaN as NULL, which the table refuses, and every later commit would
    // fail with it; an infinity is no amount of anything the game keeps.
    if (!std::isfinite(value)) {
        if (refusedKeys_.emplace(key).second) {
            Log::Warn("profile: refused to store " + std::to_string(value) + " in \"" +
                      std::string(key) + "\"; it keeps what it held");
        }
        return;
    }
    Set(key, PrefValue::Float(value));
}

bool Prefs::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void Prefs::DeleteAll() {
    // Whatever the profile held stays beside it, as a damaged one does: starting over
    // is never the last word on a player's file.
    if (db_ != nullptr && !values_.empty()) {
        Commit();
        if (const std::optional<std::string> copy = db_->KeepCopy()) {
            Log::Warn("profile: starting over; the old profile is kept as " + *copy);
        } else {
            Log::Warn("profile: starting over; could not keep a copy of the old profile (" +
                      db_->LastError() + ")");
        }
    }
    values_.clear();
    dirty_.clear();
    deleteAllPending_ = true;
}

void Prefs::BeginScratch() {
    if (scratch_) return;
    Commit();
    scratch_ = std::make_unique<Scratch>(Scratch{values_, deleteAllPending_});
}

void Prefs::EndScratch() {
    if (!scratch_) return;
    values_ = std::move(scratch_->values);
    deleteAllPending_ = scratch_->deleteAllPending;
    scratch_.reset();
    // What was pending before the scratch (a commit the disk refused) is pending again.
    dirty_.clear();
    for (auto& entry : values_) {
        if (entry.second.dirty) dirty_.push_back(&entry);
    }
}

bool Prefs::Commit() {
    if (scratch_) return true;
    if (dirty_.empty() && !deleteAllPending_) return true;
    if (db_ != nullptr && !WritePending()) {
        // Busy: another program (a backup, a reader) holds the file; that clears by itself.
        const int warnAfter = db_->LastFailureWasBusy() ? kBusyCommitsBeforeWarning : 1;
        if (++failedCommits_ == warnAfter) {
            Log::Warn("profile: cannot save (" + db_->LastError() + "); will retry");
        }
        return false;
    }
    failedCommits_ = 0;
    ClearPending();
    return true;
}

void Prefs::EndFrame() {
    Commit();
}

void Prefs::SceneUnloading() {
    if (Commit() && db_ != nullptr) db_->CheckpointSoon();
}

void Prefs::FocusChanged(bool focused) {
    if (!focused && Commit() && db_ != nullptr) db_->Checkpoint();
}

void Prefs::Shutdown() {
    Close();
}

void Prefs::Set(std::string_view key, const PrefValue& value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        found = values_.emplace(std::string(key), Entry{value}).first;
    } else if (found->second.value.SameAs(value)) {
        return;  // rewriting the same value (done on every visit to some screens) costs nothing
    } else {
        found->second.value = value;
    }
    if (!found->second.dirty) {
        found->second.dirty = true;
        dirty_.push_back(&*found);
    }
}

const PrefValue* Prefs::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second.value;
}

bool Prefs::WritePending() {
    bool written = db_->Begin() && (!deleteAllPending_ || db_->Clear());
    for (std::size_t i = 0; written && i < dirty_.size(); ++i) {
        written = db_->Put(dirty_[i]->first, dirty_[i]->second.value);
    }
    written = written && db_->End();
    if (!written) db_->Rollback();
    return written;
}

void Prefs::ClearPending() {
    for (Map::value_type* entry : dirty_) entry->second.dirty = false;
    dirty_.clear();
    deleteAllPending_ = false;
}

}  // namespace engine
