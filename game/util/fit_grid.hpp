#pragma once
// Lays its children out as a centred grid of equal cells, in child order, row
// by row, a last row that is not full centred too. Of the allowed column counts it takes the one
// that lets the cells be largest in its rectangle (say five across in landscape and three in
// portrait), and shrinks the cells when even that does not fit.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

class FitGrid : public engine::Component {
  public:
    engine::Vec2 cellSize{200.0f};  // layout units, before any shrinking
    engine::Vec2 gap{40.0f};
    std::vector<int> columnChoices{5};

    void OnEnable() override;
    // The rectangle may change with the screen: arranges again when it does.
    void LateUpdate() override;

  private:
    void Arrange();
    engine::Vec2 arrangedFor_{-1.0f};
};

}  // namespace game
