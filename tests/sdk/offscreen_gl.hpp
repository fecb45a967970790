#pragma once
// An OpenGL ES 3.0 context on SDL's offscreen driver, for drawing the overlay
// with no display, and the frame read back or written as a PNG.
#include <string>
#include <vector>

#include "engine/core/math.hpp"

struct SDL_Window;

namespace ad_testing {

class OffscreenGl {
  public:
    OffscreenGl(int width, int height);
    ~OffscreenGl();
    bool ok() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }
    void Clear(const engine::Color& color);
    // The pixel at (x, y), origin at the bottom left.
    engine::Color PixelAt(int x, int y) const;
    bool WritePng(const std::string& path) const;

  private:
    int width_, height_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string error_;
};

}  // namespace ad_testing
