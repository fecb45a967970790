#pragma once
// File-system work around the profile file: where it lives, creating it
// private to the player, and moving a damaged one out of the way.
#include <optional>
#include <string>

namespace engine {

// $XDG_DATA_HOME/laneshift/profile.db, or on a Linux desktop
// ~/.local/share/laneshift/profile.db when XDG_DATA_HOME is unset or not absolute
// (nothing when there is no home either); elsewhere (Android) the profile in
// SDL's preference folder.
std::optional<std::string> DefaultProfilePath();

// profile.db in SDL's preference folder for the game, which SDL creates;
// nothing when SDL cannot name one.
std::optional<std::string> PreferenceProfilePath();

// The path as SQLite takes it for a plain file: it reads ":memory:" as a database in memory
// and a name starting "file:" as a URI, so a relative path is given as "./path".
std::string PlainFilePath(const std::string& path);

// Creates the file's folder and the file itself (mode 0600, also forced on an existing
// file). Returns an error text, empty on success.
std::string PreparePrivateFile(const std::string& path);

// Renames the file (and its write-ahead log) to "<path>.corrupt-<timestamp>" and drops its
// shared-memory index. Returns the new name, or nothing if the rename failed.
std::optional<std::string> MoveAside(const std::string& path);

// A free name "<path>.wiped-<timestamp>" for a copy of a profile that is about to be
// emptied.
std::string WipedCopyName(const std::string& path);

}  // namespace engine
