/*
 * Moves a set of drop meshes over the windscreen while it rains. Each drop has a state at the same
 * index in state_, and LateUpdate ages it, lands it afresh when its life is over or it has left
 * the glass, and then drifts and scales it. When the rain ends no new drops land, and those on the
 * glass live out their time.
 */
#include "game/world/windscreen_drops.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/world/precipitation_fall.hpp"
#include "game/world/weather_cycle.hpp"

namespace game {
namespace {

constexpr float kShownFrom = 0.02f;  // of rain
constexpr float kFadeSeconds = 0.2f;

}  // namespace

engine::Vec2 WindscreenDrops::Drift(const engine::Vec2& at, float speed_mps, float fullSpeed_mps) {
    const float fast =
        fullSpeed_mps > 0.0f ? std::clamp(speed_mps / fullSpeed_mps, 0.0f, 1.0f) : 0.0f;
    // Gravity pulls a drop down the glass; the air rushing over it pushes it up and outwards.
    return {at.x * 0.8f * fast, std::lerp(-0.04f, 0.35f, fast)};
}

void WindscreenDrops::Land(Drop& drop) {
    // Braces evaluate from left to right, so x is drawn before y. Changing the order of the draws
    // here changes the drops that a seed gives.
    drop.at = {rng_.Range(-halfWidth_m, halfWidth_m), rng_.Range(bottom_m, top_m)};
    drop.size_m = rng_.Range(0.006f, 0.016f);
    drop.age_s = 0.0f;
    drop.life_s = rng_.Range(0.8f, 3.0f);
}

void WindscreenDrops::LateUpdate() {
    // Seeding waits for the first update so that a seed set after construction still counts; later
    // changes to it have no effect.
    if (!seeded_) {
        rng_ = content::SeededRandom(seed);
        seeded_ = true;
    }
    state_.resize(drops.size());
    // Out of view the drops are hidden and their ages stand still, so they carry on from the same
    // places afterwards.
    if (inView && !inView()) {
        for (engine::MeshRenderer* drop : drops) drop->gameObject().SetActive(false);
        return;
    }
    const float rain = weather ? weather->Look().rain : 0.0f;
    const bool shown = rain >= kShownFrom;
    // Once the rain is too light the colour is left as it was, so the last drops shrink away
    // instead of turning clear with the rain.
    if (shown && material) material->color = LitByTheAir(1.4f, alpha * rain);
    const float dt = engine::Time::deltaTime();
    const float speed = car ? car->currentSpeed : 0.0f;
    const float fast = fullSpeed_mps > 0.0f ? std::clamp(speed / fullSpeed_mps, 0.0f, 1.0f) : 0.0f;
    for (size_t i = 0; i < drops.size(); ++i) {
        Drop& d = state_[i];
        engine::GameObject& o = drops[i]->gameObject();
        d.age_s += dt;
        const bool off = std::fabs(d.at.x) > halfWidth_m || d.at.y > top_m || d.at.y < bottom_m;
        if (d.life_s < 0.0f || d.age_s > d.life_s || off) {
            // In rain a fresh drop lands; once it stops, the glass dries drop by drop.
            if (!shown) {
                if (o.activeSelf()) o.SetActive(false);
                d.life_s = -1.0f;
                continue;
            }
            Land(d);
        }
        d.at += Drift(d.at, speed, fullSpeed_mps) * dt;
        // Grows the drop over its first 0.2 s and shrinks it over its last: with a life of 1 s it
        // has half its size at 0.1 s and again at 0.9 s. The shortest life, 0.8 s, leaves time for
        // full size.
        const float grown =
            std::min({1.0f, d.age_s / kFadeSeconds, (d.life_s - d.age_s) / kFadeSeconds});
        o.transform().SetLocalPosition({d.at.x, d.at.y, z_m});
        // Blown drops stretch along their way.
        const float stretch = 1.0f + 2.0f * fast;
        o.transform().SetLocalScale(engine::Vec3(d.size_m, d.size_m * stretch, 1.0f) *
                                    std::max(grown, 0.0f));
        if (!o.activeSelf()) o.SetActive(true);
    }
}

}  // namespace game
