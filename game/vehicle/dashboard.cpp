/*
 * Moves the cockpit to the driven car's eye each LateUpdate and sets its instruments from the
 * car's speed. The speed is cut to a whole number once, and both the needle and the figures take
 * that number, so they agree. The bonnet is swapped only when the selected car changes.
 */
#include "game/vehicle/dashboard.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/base/label_formats.hpp"
#include "game/vehicle/player_controller.hpp"

namespace game {

float Dashboard::NeedleTurn(int kmh) const {
    // At 150 of 300 the turn is 225 - 135 = 90, and less 90 that is 0: straight up.
    const float t = std::clamp(static_cast<float>(kmh) / fullScale_kmh, 0.0f, 1.0f);
    return fromDeg + t * (toDeg - fromDeg) - 90.0f;
}

void Dashboard::LateUpdate() {
    if (!car || !car->hoodPivot) return;
    // Every car has its own eye; the cockpit sits at the one being driven.
    transform().SetPosition(car->hoodPivot->position());
    transform().SetRotation(car->hoodPivot->rotation());
    if (car->selectedCar() != shownCar_) ShowBonnet(car->selectedCar());
    const int kmh = static_cast<int>(car->currentSpeed * kSpeedDisplayFactor);
    if (needlePivot) needlePivot->SetLocalEulerAngles({0.0f, 0.0f, NeedleTurn(kmh)});
    ShowFigures(kmh);
}

void Dashboard::ShowBonnet(int carIndex) {
    // Recorded before the checks, so a car without a bonnet entry is not tried again each frame.
    shownCar_ = carIndex;
    if (!bonnet || carIndex < 0 || static_cast<size_t>(carIndex) >= bonnets.size()) return;
    const Bonnet& b = bonnets[static_cast<size_t>(carIndex)];
    bonnet->mesh = b.mesh;
    bonnet->sharedMaterial = b.paint;
    // Offsetting by the negated eye brings the car's eye point to the parent's origin, where the
    // driver looks from.
    bonnet->transform().SetLocalPosition(-b.eye);
}

void Dashboard::ShowFigures(int kmh) {
    int value = std::clamp(kmh, 0, 999);
    // Right to left: the units always show, a higher figure only when needed.
    for (size_t i = figures.size(); i-- > 0;) {
        engine::MeshRenderer* figure = figures[i];
        // For 57 the value left at the hundreds is 0, so that figure hides; for 105 the tens still
        // see 10 and show their 0.
        const bool shown = i + 1 == figures.size() || value > 0;
        if (figure) {
            if (figure->gameObject().activeSelf() != shown) figure->gameObject().SetActive(shown);
            if (shown) figure->mesh = figureMeshes[static_cast<size_t>(value % 10)];
        }
        value /= 10;
    }
}

}  // namespace game
