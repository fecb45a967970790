/*
 * Reads single pixels out of an in-memory RGBA8 picture and saves the whole picture as a PNG,
 * turning it upright on the way.
 */
#include "engine/render/frame_image.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/log.hpp"

namespace engine {

Color FrameImage::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color(0.0f);
    // The operands widen to size_t before multiplying, so a large picture cannot overflow int. At
    // width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return Color(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
}

bool WritePng(const std::string& path, const FrameImage& image) {
    if (image.empty()) {
        Log::Warn("no frame to write to " + path);
        return false;
    }
    // PNG rows run top to bottom; ours are stored bottom row first.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4)) {
        Log::Warn("could not write the screenshot " + path);
        return false;
    }
    return true;
}

}  // namespace engine
