#pragma once
// A record on a mode card, a traffic card or a level tile, read from the
// profile each time the label shows, so a record set in the last run is there.
#include "engine/core/component.hpp"

namespace engine {
class Text;
}

namespace game {

class RecordLabel : public engine::Component {
  public:
    enum class Of {
        kMode,        // `mode`'s best distance over both traffic directions
        kChosenMode,  // the chosen mode's ("CurrentMode") best in `direction`
        kLevel,       // `level`'s best time or score
    };
    Of of = Of::kMode;
    int mode = 0;
    int direction = 0;
    int level = 0;
    engine::Text* text = nullptr;

    void OnEnable() override;
};

}  // namespace game
