/*
 * Packs distance cells left to right on shelves in one image of fixed width that grows by rows.
 * Add the cells first, then call Finish to settle the height, and only then ask Region for
 * coordinates, which are divided by that height.
 */
#include "engine/ui/sdf_atlas.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {
constexpr int kGap = 1;  // empty texels between cells so filtering never bleeds
}

// The outline itself encodes as 128 (127.5 rounded up); kSdfSpread texels inside gives 255, and as
// far outside gives 0.
uint8_t EncodeDistance(float signedTexels) {
    const float v = 0.5f + signedTexels / (2.0f * kSdfSpread);
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

SdfAtlas::SdfAtlas(int width) : width_(width) {}

int SdfAtlas::Add(const SdfCell& cell) {
    // A cell may be at most width_ - kGap wide. At width 256, cells of 80 start at 0, 81 and 162;
    // a fourth would need 324 and opens a new shelf.
    if (shelfX_ + cell.width + kGap > width_) {
        shelfY_ += shelfHeight_ + kGap;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    const Placed p{shelfX_, shelfY_, cell.width, cell.height};
    shelfX_ += cell.width + kGap;
    shelfHeight_ = std::max(shelfHeight_, cell.height);
    const int needed = (shelfY_ + shelfHeight_ + kGap) * width_;
    if (static_cast<int>(texels_.size()) < needed) texels_.resize(static_cast<size_t>(needed), 0);
    for (int row = 0; row < cell.height; ++row) {
        std::copy_n(cell.texels.begin() + row * cell.width, cell.width,
                    texels_.begin() + (p.y + row) * width_ + p.x);
    }
    placed_.push_back(p);
    return static_cast<int>(placed_.size()) - 1;
}

void SdfAtlas::Finish() {
    // The height doubles from 64 until the rows fit: 100 rows give 128.
    int h = 64;
    while (h * width_ < static_cast<int>(texels_.size())) h *= 2;
    height_ = h;
    texels_.resize(static_cast<size_t>(width_ * height_), 0);
}

AtlasRegion SdfAtlas::Region(int index) const {
    const Placed& p = placed_[static_cast<size_t>(index)];
    const Vec2 size{static_cast<float>(width_), static_cast<float>(height_)};
    return {Vec2{static_cast<float>(p.x), static_cast<float>(p.y)} / size,
            Vec2{static_cast<float>(p.x + p.w), static_cast<float>(p.y + p.h)} / size};
}

}  // namespace engine::ui
