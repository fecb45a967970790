/*
 * Gates the drawing of pictures on an environment variable and saves one engine frame into the
 * source tree's docs directory.
 */
#include "support/doc_pictures.hpp"

#include <cstdlib>

#include "engine/platform/window.hpp"

namespace testing_support {

bool WritingDocs() {
    const char* write = std::getenv("LANESHIFT_WRITE_DOCS");
    // The null check comes first because a std::string cannot be built from null; values such as
    // "true" count as off.
    return write && std::string(write) == "1";
}

std::string DocsPath(const std::string& file) {
    return std::string(LANESHIFT_SOURCE_DIR "/docs/") + file;
}

void Shoot(engine::Engine& engine, const std::string& file) {
    engine::Window& window = engine.Service<engine::Window>();
    // Requested before the frame runs, since that frame is the one drawn into the file.
    window.RequestScreenshot(DocsPath(file), 0.0);
    engine.RunFrame();
    EXPECT_TRUE(window.screenshotWritten()) << file;
}

}  // namespace testing_support
