#include "pictures.hpp"

#include <cstdio>

#include "engine/platform/window.hpp"

namespace doc_pictures {

void Pictures::Shoot(engine::Engine& engine, const std::string& file) {
    engine::Window& window = engine.Service<engine::Window>();
    window.RequestScreenshot(PathOf(file), 0.0);
    engine.RunFrame();
    Note(file, window.screenshotWritten());
}

void Pictures::Write(const testing_support::OffscreenGl& gl, const std::string& file) {
    Note(file, gl.WritePng(PathOf(file)));
}

void Pictures::Note(const std::string& file, bool ok) {
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", file.c_str());
    std::fflush(stdout);
    ok ? ++written_ : ++failed_;
}

}  // namespace doc_pictures
