#include "game/world/place_route.hpp"

#include <algorithm>
#include <cmath>

namespace game {

PlaceRoute::PlaceRoute(std::vector<PlaceLeg> legs, int blendChunks) : legs_(std::move(legs)) {
    if (legs_.empty()) legs_.push_back({});
    int shortest = legs_.front().chunks;
    for (PlaceLeg& leg : legs_) {
        leg.chunks = std::max(1, leg.chunks);
        shortest = std::min(shortest, leg.chunks);
        lapChunks_ += leg.chunks;
    }
    // One leg has nothing to blend into.
    blendChunks_ = legs_.size() < 2 ? 0 : std::clamp(blendChunks, 0, shortest - 1);
}

content::RoadStretch PlaceRoute::StretchOf(int chunkIndex) const {
    int inLap = chunkIndex % lapChunks_;
    if (inLap < 0) inLap += lapChunks_;
    for (size_t i = 0; i < legs_.size(); ++i) {
        const PlaceLeg& leg = legs_[i];
        if (inLap >= leg.chunks) {
            inLap -= leg.chunks;
            continue;
        }
        const int blendStep = inLap - (leg.chunks - blendChunks_);
        if (blendStep < 0) return content::RoadStretch::Plain(leg.place);
        const PlaceLeg& next = legs_[(i + 1) % legs_.size()];
        const auto steps = static_cast<float>(blendChunks_);
        return {leg.place, next.place, static_cast<float>(blendStep) / steps,
                static_cast<float>(blendStep + 1) / steps};
    }
    return content::RoadStretch::Plain(legs_.front().place);
}

PlaceRoute::Leg PlaceRoute::LegOf(int chunkIndex) const {
    int lap = chunkIndex / lapChunks_;
    int inLap = chunkIndex % lapChunks_;
    if (inLap < 0) {
        inLap += lapChunks_;
        --lap;
    }
    const int legs = static_cast<int>(legs_.size());
    for (int i = 0; i < legs; ++i) {
        if (inLap < legs_[static_cast<size_t>(i)].chunks) {
            return {lap * legs + i, legs_[static_cast<size_t>(i)].place};
        }
        inLap -= legs_[static_cast<size_t>(i)].chunks;
    }
    return {lap * legs, legs_.front().place};
}

PlaceRoute::Share PlaceRoute::At(double chunkPosition) const {
    const double whole = std::floor(chunkPosition);
    const content::RoadStretch stretch = StretchOf(static_cast<int>(whole));
    const auto fraction = static_cast<float>(chunkPosition - whole);
    return {stretch.from, stretch.to, stretch.ToShareAt(fraction, 1.0f)};
}

}  // namespace game
