/*
 * Opens a hidden GL window, clears it and reads its pixels back. The constructor stops at the
 * first SDL failure, leaving the reason in error_ and context_ null, so callers check ok() before
 * drawing or reading. Read keeps GL's bottom-up rows, which WritePng hands on as they are, while
 * ReadPixels and PixelAt count from the top.
 */
#include "support/offscreen_gl.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace testing_support {

OffscreenGl::OffscreenGl(int width, int height) : width_(width), height_(height) {
    // Must precede SDL_InitSubSystem, which picks the video driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    engine::GlContext::RequestAttributes();
    window_ = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) {
        error_ = SDL_GetError();
        return;
    }
    context_ = engine::GlContext::Create(window_, false, &error_);
}

OffscreenGl::~OffscreenGl() {
    // Reset by hand because members are destroyed after this body, when the window the context was
    // made on would already be gone.
    context_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void OffscreenGl::Clear(const engine::Color& c) {
    glViewport(0, 0, width_, height_);
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

engine::FrameImage OffscreenGl::Read() const {
    engine::FrameImage image{.width = width_, .height = height_};
    image.rgba.resize(static_cast<size_t>(width_ * height_ * 4));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
}

std::vector<uint8_t> OffscreenGl::ReadPixels() const {
    const engine::FrameImage bottomUp = Read();
    std::vector<uint8_t> topDown(bottomUp.rgba.size());
    const size_t row = static_cast<size_t>(width_ * 4);
    for (int y = 0; y < height_; ++y) {
        // With a height of 3, GL's row 0 is copied to row 2, row 1 stays and row 2 goes to row 0.
        std::copy_n(bottomUp.rgba.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                    topDown.begin() + static_cast<std::ptrdiff_t>((height_ - 1 - y) * row));
    }
    return topDown;
}

engine::Color OffscreenGl::PixelAt(int x, int y) const {
    uint8_t p[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // At a height of 720, y 0 reads GL's row 719, the top one.
    glReadPixels(x, height_ - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return engine::Color{p[0], p[1], p[2], p[3]} / 255.0f;
}

bool OffscreenGl::WritePng(const std::string& path) const {
    return engine::WritePng(path, Read());
}

}  // namespace testing_support
