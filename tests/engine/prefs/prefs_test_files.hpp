/*
 * Supplies the profile tests with files and with ways to inspect them that do not go through
 * Prefs, so the state on disk is judged independently of the store. TempFolder owns the folder and
 * hands out paths in it; the free functions take such paths and report failure by a plain value,
 * not an exception.
 */
#pragma once
// A private temporary folder per test, removed with everything in it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::test {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs-XXXXXX").string();
        // mkdtemp fills in the X's in place, so it needs a writable buffer, and makes the folder
        // for its owner only.
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    // A copy would delete the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Only joins the path; nothing is created.
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    // Every file name in the folder that starts with prefix.
    std::vector<std::string> Named(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            const std::string name = entry.path().filename().string();
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        return names;
    }

  private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline unsigned FileMode(const std::string& path) {
    struct stat info {};
    // A file that cannot be examined gives 0, which no check for 0600 accepts.
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777u) : 0u;
}

// An int key as another program reading the file sees it; -1 when absent or unreadable.
inline int IntOnFile(const std::string& path, const char* key) {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    int value = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr) ==
            SQLITE_OK &&
        sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC) == SQLITE_OK &&
        sqlite3_step(select) == SQLITE_ROW) {
        value = sqlite3_column_int(select, 0);
    }
    // Reached on failure too: finalize accepts a null statement, and a handle needs closing even
    // after a failed open.
    sqlite3_finalize(select);
    sqlite3_close(db);
    return value;
}

}  // namespace engine::test
