#pragma once
// An offscreen OpenGL ES 3.0 context for drawing tests: SDL's offscreen
// driver, a hidden window with the engine's context, pixels read back with
// glReadPixels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/platform/gl_context.hpp"
#include "engine/render/frame_image.hpp"

struct SDL_Window;

namespace testing_support {

class OffscreenGl {
  public:
    OffscreenGl(int width, int height);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    bool ok() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void Clear(const engine::Color& color);
    // The framebuffer as it is now.
    engine::FrameImage Read() const;
    // Rows top to bottom, RGBA8.
    std::vector<uint8_t> ReadPixels() const;
    // The pixel at (x, y) with the origin at the top left, as the interface counts.
    engine::Color PixelAt(int x, int y) const;
    // The pixel at (x, y) with the origin at the bottom left, as GL counts.
    engine::Color PixelAtBottomLeft(int x, int y) const { return PixelAt(x, height_ - 1 - y); }
    bool WritePng(const std::string& path) const;

  private:
    int width_;
    int height_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::GlContext> context_;
    std::string error_;
};

}  // namespace testing_support
