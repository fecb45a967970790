/*
 * Puts a wrapper around SQLite's default VFS that can refuse writes or writable opens on request.
 * The constructor copies the default VFS, swaps in its own name, record size and open call, and
 * registers the copy as the new default, so databases opened afterwards without naming a VFS go
 * through it. Open lays out a two-part file record and installs kMethods, whose functions mostly
 * forward to the real file. Write and Open read the flags of the one live FailingDisk through a
 * shared pointer, so a test can flip them while a database is open.
 */
#include "tests/engine/prefs/failing_disk.hpp"

#include <sqlite3.h>

#include <cassert>

namespace engine::test {
namespace {

// Write and Open use this without a null check, so connections made through the shim must be
// closed before the FailingDisk goes.
FailingDisk* current = nullptr;
sqlite3_vfs* real = nullptr;
// Static because SQLite keeps a pointer to a registered VFS, not a copy.
sqlite3_vfs shim;

// Our file record, with the real VFS's record right behind it.
struct File {
    // Has to stay first: SQLite passes around a pointer to this member and Inner casts it back to
    // File.
    sqlite3_file base;
    sqlite3_file* inner;
};

sqlite3_file* Inner(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->inner;
}

int Close(sqlite3_file* f) {
    return Inner(f)->pMethods->xClose(Inner(f));
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return Inner(f)->pMethods->xRead(Inner(f), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // Tested on each call, so clearing the flag lets the next write through on a file that is
    // already open.
    if (current->full) return SQLITE_FULL;
    return Inner(f)->pMethods->xWrite(Inner(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Inner(f)->pMethods->xTruncate(Inner(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    return Inner(f)->pMethods->xSync(Inner(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Inner(f)->pMethods->xFileSize(Inner(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Inner(f)->pMethods->xLock(Inner(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Inner(f)->pMethods->xUnlock(Inner(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Inner(f)->pMethods->xFileControl(Inner(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Inner(f)->pMethods->xSectorSize(Inner(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Inner(f)->pMethods->xShmMap(Inner(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Inner(f)->pMethods->xShmLock(Inner(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Inner(f)->pMethods->xShmBarrier(Inner(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Inner(f)->pMethods->xShmUnmap(Inner(f), deleteFlag);
}
// No memory-mapped reads: every page goes through Read above.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    // A null page with SQLITE_OK makes SQLite fall back to xRead.
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// SQLite uses the shared-memory calls, which the write-ahead log needs, from version 2 on, and
// xFetch and xUnfetch from version 3.
constexpr sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File* ours = reinterpret_cast<File*>(file);
    ours->base.pMethods = nullptr;  // SQLite reads a failed open from this
    // The first byte after our record; the constructor reserved this room by adding the real
    // szOsFile to sizeof(File).
    ours->inner = reinterpret_cast<sqlite3_file*>(ours + 1);
    // A read-only open carries SQLITE_OPEN_READONLY instead, so it still reaches the real disk.
    if (current->readOnly && (flags & SQLITE_OPEN_READWRITE) != 0) return SQLITE_CANTOPEN;
    const int code = real->xOpen(real, name, ours->inner, flags, outFlags);
    if (code == SQLITE_OK) ours->base.pMethods = &kMethods;
    return code;
}

}  // namespace

FailingDisk::FailingDisk() {
    assert(current == nullptr);
    current = this;
    real = sqlite3_vfs_find(nullptr);
    shim = *real;
    shim.zName = "failing-disk";
    shim.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    shim.xOpen = Open;
    // The 1 makes the shim the default. The real VFS has to be looked up before this, or the
    // lookup would return the shim itself.
    sqlite3_vfs_register(&shim, 1);
}

FailingDisk::~FailingDisk() {
    sqlite3_vfs_unregister(&shim);
    current = nullptr;
}

}  // namespace engine::test
