#include "game/util/percentage_bar.hpp"

#include <cstdlib>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/util/loading_count.hpp"

namespace game {

void PercentageBar::Update() {
    // The label is the count's only record; atoi stops at the "%".
    fill->fillAmount = static_cast<float>(std::atoi(percentage->text.c_str())) / kLoadingCountTop;
}

}  // namespace game
