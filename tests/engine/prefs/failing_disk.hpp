#pragma once
// A disk that fails on demand, put under SQLite for the life of the object: the profile's
// writes answer "disk full", or files cannot be opened for writing (a read-only disk). Root
// ignores file permissions and tests cannot mount a small disk, so this stands in for both.
namespace engine::test {

class FailingDisk {
  public:
    FailingDisk();
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    bool full = false;      // every write to a file fails as on a full disk
    bool readOnly = false;  // opening a file for writing fails; reading still works
};

}  // namespace engine::test
