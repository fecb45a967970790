/*
 * Keeps one process-wide list of icon shapes and turns a shape into a distance-field cell. A
 * shape's place in the list is its index, so registration order decides it.
 */
#include "engine/ui/icons.hpp"

#include <algorithm>

namespace engine::ui {
namespace {

std::vector<const IconShape*>& Registry() {
    // Built on first call, so registering from another file's initializer works in whatever order
    // those run.
    static std::vector<const IconShape*> shapes;
    return shapes;
}

}  // namespace

bool RegisterIcons(std::span<const IconShape* const> shapes) {
    Registry().insert(Registry().end(), shapes.begin(), shapes.end());
    return true;
}

const std::vector<const IconShape*>& RegisteredIcons() {
    return Registry();
}

int RegisteredIndex(IconId icon) {
    const auto& shapes = Registry();
    const auto at = std::find(shapes.begin(), shapes.end(), icon.shape());
    return icon.shape() && at != shapes.end() ? static_cast<int>(at - shapes.begin()) : -1;
}

SdfCell IconCell(const IconShape& shape) {
    const int pad = static_cast<int>(kSdfSpread) + 1;
    SdfCell cell;
    cell.width = cell.height = kIconCellPixels + 2 * pad;
    cell.texels.resize(static_cast<size_t>(cell.width * cell.height));
    const float half = kIconCellPixels * 0.5f;
    for (int row = 0; row < cell.height; ++row) {
        for (int col = 0; col < cell.width; ++col) {
            const Vec2 texel{static_cast<float>(col) + 0.5f, static_cast<float>(row) + 0.5f};
            // Texel centres map to the icon's square with y flipped, as row 0 is the top; padding
            // falls outside -1..1. Column 7 with pad 7 gives (7.5 - 7 - 32) / 32, about -0.98.
            const Vec2 p{(texel.x - pad - half) / half, -(texel.y - pad - half) / half};
            cell.texels[static_cast<size_t>(row * cell.width + col)] =
                EncodeDistance(-shape.distance(p) * half);
        }
    }
    return cell;
}

}  // namespace engine::ui
