#include "game/util/utm.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/util/panel_set.hpp"

namespace game {

void UTM::OnEnable() {
    index = -1;
    if (utmAds.empty()) {
        // A scene with no banners shows nothing rather than index an empty list.
        if (warnedEmpty_) return;
        warnedEmpty_ = true;
        engine::Log::Warn("UTM on '" + name() + "' has no banners to rotate");
        return;
    }
    StartRoutine(Rotation());
}

engine::Routine UTM::Rotation() {
    for (;;) {
        index = index + 1 > static_cast<int>(utmAds.size()) - 1 ? 0 : index + 1;
        ShowOnly(utmAds, *utmAds[static_cast<size_t>(index)]);
        co_await engine::WaitRealSeconds(delay);
    }
}

}  // namespace game
