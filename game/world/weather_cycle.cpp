/*
 * Keeps the scene's weather look up to date as the viewer moves along the road and the day goes
 * on. Update turns the viewer's z into a chunk and asks the route for its leg; a new phase or leg
 * makes Pick draw from that place's odds. The shown look then blends, update by update, from where
 * it stood towards the new weather's row in the table.
 */
#include "game/world/weather_cycle.hpp"

#include <algorithm>
#include <cmath>

#include "content/mesh/seeded_random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "game/world/skybox_blender.hpp"

namespace game {

WeatherLook WeatherLook::Mix(const WeatherLook& a, const WeatherLook& b, float t) {
    auto mix = [t](float x, float y) { return std::lerp(x, y, t); };
    // The values are matched by position, so they must keep the order in which WeatherLook
    // declares its fields; the sounds are filled in below.
    WeatherLook out{
        mix(a.fogScale, b.fogScale), mix(a.fogGrey, b.fogGrey), mix(a.lightScale, b.lightScale),
        mix(a.wetness, b.wetness),   mix(a.rain, b.rain),       mix(a.snow, b.snow),
        mix(a.skyVeil, b.skyVeil),   mix(a.hush, b.hush)};
    for (size_t l = 0; l < out.sounds.size(); ++l) out.sounds[l] = mix(a.sounds[l], b.sounds[l]);
    return out;
}

WeatherTable::WeatherTable() {
    for (auto& place : odds) place[static_cast<size_t>(content::Weather::Clear)] = 1.0f;
}

content::Weather WeatherCycle::Pick(const WeatherTable& table, content::Place place, uint64_t seed,
                                    int phase, int leg) {
    const auto& odds = table.odds[static_cast<size_t>(place)];
    float total = 0.0f;
    for (float o : odds) total += std::max(o, 0.0f);
    if (total <= 0.0f) return content::Weather::Clear;
    // The generator is built afresh from seed, phase and leg, so a draw does not depend on the
    // draws before it.
    content::SeededRandom rng(
        content::SeededRandom::Mix(content::SeededRandom::Mix(seed, static_cast<uint64_t>(phase)),
                                   static_cast<uint64_t>(leg)));
    float roll = rng.Value() * total;
    // Takes each weather's odds off the roll until one covers it: with odds 3 and 1, a roll of 3.2
    // passes the first, leaves 0.2 and lands on the second.
    for (int w = 0; w < content::kWeatherCount; ++w) {
        const float o = std::max(odds[static_cast<size_t>(w)], 0.0f);
        if (roll < o) return static_cast<content::Weather>(w);
        roll -= o;
    }
    return content::Weather::Clear;
}

void WeatherCycle::Update() {
    if (!viewer || chunkPitch_m <= 0.0f) return;
    const int phase = timeOfDay ? timeOfDay->PhasesShown() : 0;
    // Rounding down keeps chunks even behind the origin: with a pitch of 100, z = -30 lies in
    // chunk -1, where a plain cast would give 0.
    const PlaceRoute::Leg leg =
        route.LegOf(static_cast<int>(std::floor(viewer->position().z / chunkPitch_m)));
    if (phase != phase_ || leg.ordinal != leg_) {
        const bool first = phase_ == INT_MIN;
        phase_ = phase;
        leg_ = leg.ordinal;
        current_ = held.value_or(Pick(table, leg.place, seed, phase, leg.ordinal));
        // Starting from the look as shown, not from the last weather's row, avoids a jump when a
        // change comes in the middle of a turn.
        from_ = look_;
        // A run opens in its weather; later changes turn gradually.
        progress_ = first ? 1.0f : 0.0f;
    }
    const float step =
        table.changeSeconds > 0.0f ? engine::Time::deltaTime() / table.changeSeconds : 1.0f;
    progress_ = std::min(1.0f, progress_ + step);
    look_ = WeatherLook::Mix(from_, table.looks[static_cast<size_t>(current_)], progress_);
}

}  // namespace game
