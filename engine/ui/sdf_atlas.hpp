#pragma once
// A single-channel atlas of signed-distance cells (glyphs and icons), packed in
// shelves. 128 is the edge, higher is inside; kSpread texels of distance map to
// the full 0..255 range either side.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

namespace engine::ui {

inline constexpr float kSdfSpread = 6.0f;

// A cell's texels, row 0 at the top.
struct SdfCell {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> texels;
};

struct AtlasRegion {
    Vec2 uvMin{0.0f};  // top-left
    Vec2 uvMax{0.0f};  // bottom-right
};

uint8_t EncodeDistance(float signedTexels);

class SdfAtlas {
  public:
    explicit SdfAtlas(int width = 2048);
    // Places a cell and returns its index; the atlas grows downwards as needed.
    int Add(const SdfCell& cell);
    // Fixes the height (a power of two) and turns every region into final UVs.
    void Finish();
    AtlasRegion Region(int index) const;
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& texels() const { return texels_; }
    // Lets the texels go (the driver has its copy); the regions stay.
    void ReleaseTexels() { std::vector<uint8_t>().swap(texels_); }

  private:
    struct Placed {
        int x, y, w, h;
    };
    int width_;
    int height_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    std::vector<Placed> placed_;
    std::vector<uint8_t> texels_;  // width_ x height_ once finished; rows appended while adding
};

}  // namespace engine::ui
