#pragma once
// An RGBA8 picture in memory, rows stored bottom row first as OpenGL reads
// them, and the PNG writer for screenshots.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4, bottom row first

    bool empty() const { return width == 0 || height == 0; }
    // The pixel at x from the left, y from the BOTTOM, as 0..1 colour.
    Color Pixel(int x, int y) const;
};

// Writes `image` as a PNG, top row first. Returns false (and logs) on failure.
bool WritePng(const std::string& path, const FrameImage& image);

}  // namespace engine
