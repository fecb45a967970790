#include "game/util/accessibility.hpp"

#include <algorithm>

#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/base/profile_keys.hpp"

namespace game::Accessibility {

namespace {

// A look asked about where there is no profile (a fixture of a part alone) is the usual one.
int Stored(const char* key) {
    const engine::Prefs* prefs = engine::Engine::Current().FindService<engine::Prefs>();
    return prefs ? prefs->GetInt(key) : 0;
}

}  // namespace

bool ReducedMotion() {
    return Stored(ProfileKeys::ReducedMotion) == 1;
}

void SetReducedMotion(bool on) {
    engine::PlayerPrefs::SetInt(ProfileKeys::ReducedMotion, on ? 1 : 0);
}

int TextSize() {
    // The profile check keeps the key in range; a value it has not seen yet reads as the nearest.
    return std::clamp(Stored(ProfileKeys::TextSize), 0, kTextSizeCount - 1);
}

void SetTextSize(int index) {
    engine::PlayerPrefs::SetInt(ProfileKeys::TextSize, std::clamp(index, 0, kTextSizeCount - 1));
    ApplyTextScale();
}

float TextScale() {
    return kTextScales[TextSize()];
}

void ApplyTextScale() {
    if (engine::UiSystem* ui = engine::UiSystem::Find()) ui->SetTextScale(TextScale());
}

bool LeftHanded() {
    return Stored(ProfileKeys::LeftHanded) == 1;
}

void SetLeftHanded(bool on) {
    engine::PlayerPrefs::SetInt(ProfileKeys::LeftHanded, on ? 1 : 0);
}

}  // namespace game::Accessibility
