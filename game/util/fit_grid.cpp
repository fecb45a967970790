#include "game/util/fit_grid.hpp"

#include <algorithm>

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace game {
namespace {

struct Fit {
    int columns = 1;
    int rows = 1;
    float scale = 0.0f;
};

Fit FitFor(int cells, int columns, engine::Vec2 cell, engine::Vec2 gap, engine::Vec2 room) {
    columns = std::min(columns, cells);  // a column with nothing in it is no column
    const int rows = (cells + columns - 1) / columns;
    const engine::Vec2 need{columns * cell.x + (columns - 1) * gap.x,
                            rows * cell.y + (rows - 1) * gap.y};
    return {columns, rows, std::min({1.0f, room.x / need.x, room.y / need.y})};
}

}  // namespace

void FitGrid::OnEnable() {
    arrangedFor_ = engine::Vec2{-1.0f};
    Arrange();
}

void FitGrid::LateUpdate() {
    Arrange();
}

void FitGrid::Arrange() {
    auto& rect = *GetComponent<engine::RectTransform>();
    // Never laid out yet (its panel has just opened): lay out now, so the
    // first frame shown is already arranged.
    if (rect.rect().width() <= 0.0f) {
        if (engine::UiSystem* ui = engine::UiSystem::Find()) ui->Layout();
    }
    const engine::Vec2 room = rect.rect().size();
    const int cells = transform().childCount();
    if (room == arrangedFor_ || room.x <= 0.0f || room.y <= 0.0f || cells == 0) return;
    arrangedFor_ = room;

    Fit best;
    for (const int columns : columnChoices) {
        const Fit fit = FitFor(cells, std::max(columns, 1), cellSize, gap, room);
        if (fit.scale > best.scale) best = fit;
    }
    const engine::Vec2 pitch = (cellSize + gap) * best.scale;
    for (int i = 0; i < cells; ++i) {
        engine::Transform& child = transform().GetChild(i);
        const float column = static_cast<float>(i % best.columns);
        const float row = static_cast<float>(i / best.columns);
        // A last row that is not full is centred under the others.
        const int inRow = std::min(best.columns, cells - (i / best.columns) * best.columns);
        auto* place = child.gameObject().GetComponent<engine::RectTransform>();
        if (!place) continue;  // not an interface element: nothing to place
        place->anchorMin = place->anchorMax = place->pivot = engine::Vec2{0.5f};
        place->sizeDelta = cellSize;
        place->anchoredPosition = {(column - static_cast<float>(inRow - 1) * 0.5f) * pitch.x,
                                   ((best.rows - 1) * 0.5f - row) * pitch.y};
        child.SetLocalScale({best.scale, best.scale, 1.0f});
    }
}

}  // namespace game
