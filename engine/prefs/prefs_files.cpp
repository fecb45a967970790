/*
 * Picks where the profile lives, readies the file there with private permissions, and finds unused
 * sibling names for copies set aside. The functions keep no state and pass paths as plain strings:
 * a path comes from the environment or SDL, and the file steps then act on whatever path they are
 * given. Failures come back as an empty optional or an error text, so the caller decides how to go
 * on.
 */
#include "engine/prefs/prefs_files.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

std::optional<std::string> AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable fails this test too, since its first character is the terminator.
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return std::string(value);
}

// Local time to the second, such as 20250131-094500: 15 characters, well within the buffer.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The error_code overload reports a failed lookup as false instead of throwing.
bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// Two damaged files in the same second must not overwrite each other's evidence.
std::string FreeAsideName(const std::string& path, const char* why) {
    const std::string base = path + "." + why + "-" + Timestamp();
    std::string name = base;
    // Counting starts at 2, so the names tried are base, base-2, base-3 and so on.
    for (int n = 2; Exists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

}  // namespace

std::optional<std::string> PreferenceProfilePath() {
    char* folder = SDL_GetPrefPath(nullptr, "laneshift");
    if (folder == nullptr) return std::nullopt;
    // SDL's folder ends with a separator, so the name is appended directly; the string is copied
    // before SDL's buffer is freed.
    std::string path = std::string(folder) + "profile.db";
    SDL_free(folder);
    return path;
}

std::optional<std::string> DefaultProfilePath() {
    if (auto data = AbsoluteEnv("XDG_DATA_HOME")) return *data + "/laneshift/profile.db";
#if defined(__linux__) && !defined(__ANDROID__)
    if (auto home = AbsoluteEnv("HOME")) return *home + "/.local/share/laneshift/profile.db";
    return std::nullopt;
#else
    // Android and the other platforms without XDG folders: the app's private storage.
    return PreferenceProfilePath();
#endif
}

std::string PlainFilePath(const std::string& path) {
    // "saves/a.db" becomes "./saves/a.db"; an empty path stays empty rather than turning into a
    // folder.
    if (path.empty() || path.starts_with('/') || path.starts_with("./")) return path;
    return "./" + path;
}

std::string PreparePrivateFile(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    // A bare file name has no parent, and create_directories would report an error for an empty
    // path.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) return "cannot create folder " + folder.string() + ": " + error.message();
    // Without O_TRUNC an existing profile keeps its contents. The mode here counts only on
    // creation, hence the fchmod below.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return "cannot open " + path + ": " + std::strerror(errno);
    // The write-ahead log and its index take their mode from this file.
    const int chmodResult = ::fchmod(fd, 0600);
    // Saved at once, because close may overwrite errno.
    const int chmodError = errno;
    ::close(fd);
    if (chmodResult != 0) return "cannot make " + path + " private: " + std::strerror(chmodError);
    return {};
}

std::optional<std::string> MoveAside(const std::string& path) {
    const std::string aside = FreeAsideName(path, "corrupt");
    // The main file goes first: if this fails, the log and index are still in place beside it.
    if (std::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
    // A log left next to a damaged file belongs to it, never to the fresh profile.
    const std::string log = path + "-wal";
    // The log keeps its "-wal" ending after the new name, so SQLite still pairs it with the moved
    // file.
    if (Exists(log)) std::rename(log.c_str(), (aside + "-wal").c_str());
    std::remove((path + "-shm").c_str());
    return aside;
}

// Only chooses the name; nothing is created on disk here.
std::string WipedCopyName(const std::string& path) {
    return FreeAsideName(path, "wiped");
}

}  // namespace engine
