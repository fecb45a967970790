#pragma once
// Icons drawn as distance-field cells of the interface atlas, so they stay
// crisp at any size and take the image's colour. The engine owns none: a look
// defines its shapes and registers them, and images name them by IconId.
#include <span>
#include <vector>

#include "engine/ui/sdf_atlas.hpp"

namespace engine {

struct IconShape {
    const char* name;
    // The distance at a point of the icon's square, -1..1 on both axes, y up;
    // negative inside, in the square's half-widths.
    float (*distance)(Vec2 p);
};

// Which icon an image draws: a registered shape, or none.
class IconId {
  public:
    constexpr IconId() = default;
    // Implicit: a shape stands for its icon wherever one is asked for.
    constexpr IconId(const IconShape& shape) : shape_(&shape) {}
    const IconShape* shape() const { return shape_; }
    const char* name() const { return shape_ ? shape_->name : ""; }
    friend bool operator==(IconId, IconId) = default;

  private:
    const IconShape* shape_ = nullptr;
};

namespace ui {
// Adds shapes to those the interface atlas bakes. The atlas is made with the
// first interface, so a set registers while the program starts (from a
// namespace-scope initializer in its own file); one registered later draws
// nothing. Returns true, for that initializer to hold.
bool RegisterIcons(std::span<const IconShape* const> shapes);
const std::vector<const IconShape*>& RegisteredIcons();
// The index of a registered shape, or -1.
int RegisteredIndex(IconId icon);

// The icon's cell: kIconCellPixels texels across its square, plus padding.
inline constexpr int kIconCellPixels = 64;
SdfCell IconCell(const IconShape& shape);
}  // namespace ui

}  // namespace engine
