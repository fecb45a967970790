#pragma once
// One writer per profile: two copies of the game on one file would each keep the profile in
// memory and overwrite the other's keys. The lock is a flock on "<profile>.lock", which the
// kernel drops with the process, so a killed game never leaves a stale one behind.
#include <string>

namespace engine {

class ProfileLock {
  public:
    // Tries once, without waiting, to take the lock of the profile at profilePath.
    explicit ProfileLock(const std::string& profilePath);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    // Another process, or another store in this one, writes the profile.
    bool InUse() const { return inUse_; }

  private:
    // Also -1 when the lock file cannot be made: a folder that refuses it refuses the
    // profile's log too, so no copy writes there.
    int fd_ = -1;
    bool inUse_ = false;
};

}  // namespace engine
