/*
 * Holds an exclusive, non-blocking flock for the object's lifetime; closing the descriptor
 * releases it.
 */
#include "engine/prefs/profile_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

ProfileLock::ProfileLock(const std::string& profilePath) {
    const std::string path = profilePath + ".lock";
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    // Only EWOULDBLOCK means another holder; errno must be read before close can change it.
    inUse_ = errno == EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
}

ProfileLock::~ProfileLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
