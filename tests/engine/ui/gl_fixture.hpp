#pragma once
// An offscreen GL ES 3.0 context for drawing tests: SDL's offscreen driver, a
// hidden window, pixels read back with glReadPixels.
#include <string>
#include <vector>

#include "engine/core/math.hpp"

struct SDL_Window;

namespace ui_test {

class OffscreenGl {
  public:
    OffscreenGl(int width, int height);
    ~OffscreenGl();
    bool ok() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }
    void Clear(const engine::Color& color);
    // Reads the framebuffer, rows top to bottom, RGBA8.
    std::vector<uint8_t> ReadPixels() const;
    // The pixel at (x, y) with the origin at the top left.
    engine::Color PixelAt(int x, int y) const;
    bool WritePng(const std::string& path) const;
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    int width_, height_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string error_;
};

}  // namespace ui_test
