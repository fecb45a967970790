/*
 * Draws or copies each picture to a file and passes the outcome to Note, whose failure count
 * decides the program's exit status.
 */
#include "pictures.hpp"

#include <cstdio>

#include "engine/platform/window.hpp"
#include "game/base/profile_keys.hpp"
#include "game/modes/achievements.hpp"

namespace doc_pictures {

void Pictures::Shoot(engine::Engine& engine, const std::string& file) {
    engine::Window& window = engine.Service<engine::Window>();
    // Asked for before the frame runs, since that frame is the one saved; the result is read only
    // afterwards.
    window.RequestScreenshot(PathOf(file), 0.0);
    engine.RunFrame();
    Note(file, window.screenshotWritten());
}

void Pictures::Write(const testing_support::OffscreenGl& gl, const std::string& file) {
    Note(file, gl.WritePng(PathOf(file)));
}

void Pictures::Note(const std::string& file, bool ok) {
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", file.c_str());
    // Flushed so a piped log keeps this line even if a later picture crashes.
    std::fflush(stdout);
    ok ? ++written_ : ++failed_;
}

void EarnedBefore(engine::Prefs& p) {
    namespace Keys = game::ProfileKeys;
    for (int id = 0; id < game::kAchievementIds; ++id)
        p.SetInt(Keys::IndexedKey(Keys::Achievement, id), 1);
}

}  // namespace doc_pictures
