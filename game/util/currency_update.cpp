#include "game/util/currency_update.hpp"

#include <string>

#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/text.hpp"
#include "game/run/profile_keys.hpp"

namespace game {

void CurrencyUpdate::Start() {
    StartRoutine(Refresh());
}

engine::Routine CurrencyUpdate::Refresh() {
    for (;;) {
        co_await engine::WaitSeconds(1.0f);
        currencyText->text = std::to_string(engine::PlayerPrefs::GetInt(ProfileKeys::Currency));
    }
}

}  // namespace game
