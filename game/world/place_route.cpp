/*
 * Answers what a chunk index or position along the road holds: its place, its blend into the next
 * place and its tunnel. InLegOf folds an index into one lap of the legs, StretchOf and TunnelDepth
 * build on that, and At adds the fraction within the chunk. The constructor settles the lap length
 * and tunnel spacing that the queries later take remainders by.
 */
#include "game/world/place_route.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

PlaceRoute::PlaceRoute(std::vector<PlaceLeg> legs, int blendChunks, TunnelPlan tunnels)
    : legs_(std::move(legs)), tunnels_(tunnels) {
    tunnels_.first = std::max(0, tunnels_.first);
    // Leaves at least one open chunk between two runs, and keeps the spacing above zero for the
    // remainder in TunnelAt.
    tunnels_.every = std::max(tunnels_.every, tunnels_.length + 1);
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

PlaceRoute::InLeg PlaceRoute::InLegOf(int chunkIndex) const {
    if (legs_.size() == 1) {
        return {0, legs_.front().place, chunkIndex, std::numeric_limits<int>::max(), false};
    }
    // A remainder takes the sign of the index, so chunk -1 in a lap of 40 gives -1 and is moved to
    // 39.
    int inLap = chunkIndex % lapChunks_;
    if (inLap < 0) inLap += lapChunks_;
    for (size_t i = 0; i < legs_.size(); ++i) {
        const PlaceLeg& leg = legs_[i];
        if (inLap < leg.chunks) {
            const int own = leg.chunks - blendChunks_;
            return {i, leg.place, inLap, own, inLap >= own};
        }
        inLap -= leg.chunks;
    }
    return {0, legs_.front().place, 0, legs_.front().chunks - blendChunks_, false};
}

content::TunnelPart PlaceRoute::TunnelAt(const InLeg& at) const {
    if (at.place != tunnels_.place || tunnels_.length < 1 || at.blending) return {};
    const int sinceFirst = at.index - tunnels_.first;
    if (sinceFirst < 0) return {};
    const int step = sinceFirst % tunnels_.every;
    if (step >= tunnels_.length) return {};
    const int start = at.index - step;
    // A run that would pass the leg's own chunks is dropped whole: with 23 own chunks and a length
    // of 2, it may start at 21 but not at 22.
    if (start > at.ownChunks - tunnels_.length) return {};
    return {true, step == 0, step == tunnels_.length - 1};
}

content::RoadStretch PlaceRoute::StretchOf(int chunkIndex) const {
    const InLeg at = InLegOf(chunkIndex);
    if (!at.blending) {
        content::RoadStretch plain = content::RoadStretch::Plain(at.place);
        plain.tunnel = TunnelAt(at);
        return plain;
    }
    const PlaceLeg& next = legs_[(at.leg + 1) % legs_.size()];
    // With 3 blend chunks the shares run 0 to 1/3, 1/3 to 2/3 and 2/3 to 1, each starting where
    // the last ended.
    const int blendStep = at.index - at.ownChunks;
    const auto steps = static_cast<float>(blendChunks_);
    return {at.place, next.place, static_cast<float>(blendStep) / steps,
            static_cast<float>(blendStep + 1) / steps};
}

double PlaceRoute::TunnelDepth(double chunkPosition) const {
    const double whole = std::floor(chunkPosition);
    const InLeg at = InLegOf(static_cast<int>(whole));
    if (!TunnelAt(at).inside) return 0.0;
    const int step = (at.index - tunnels_.first) % tunnels_.every;
    // For a run over chunks 13 and 14, position 14.25 is 1.25 from the start and 0.75 from the
    // end, so the depth is 0.75.
    const double start = whole - step;
    return std::min(chunkPosition - start, start + tunnels_.length - chunkPosition);
}

PlaceRoute::Leg PlaceRoute::LegOf(int chunkIndex) const {
    // Division rounds toward zero, so a negative remainder also takes one off the lap: with two
    // legs in a lap of 40, chunk -1 is in lap -1 and has ordinal -1.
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
