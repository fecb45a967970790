#pragma once
// Which place each chunk of the endless road lies in: legs of whole chunks,
// driven in order and then round again, each leg's last chunks blending into
// the next leg's place. A route of one leg stays in its place for good.
#include <vector>

#include "content/places/place.hpp"

namespace game {

struct PlaceLeg {
    content::Place place = content::Place::Countryside;
    int chunks = 1;
};

class PlaceRoute {
  public:
    // `blendChunks` of each leg's end blend into the next leg; it is clamped
    // to leave each leg at least one chunk of its own.
    PlaceRoute(std::vector<PlaceLeg> legs, int blendChunks);
    static PlaceRoute OnePlace(content::Place place) { return PlaceRoute({{place, 1}}, 0); }

    // Chunk `chunkIndex` (0 at the start of the run, counting up the road).
    content::RoadStretch StretchOf(int chunkIndex) const;
    // The share of the next place at `chunkPosition`, a chunk index with the
    // fraction of the way through that chunk.
    struct Share {
        content::Place from, to;
        float toShare;
    };
    Share At(double chunkPosition) const;
    // Which leg chunk `chunkIndex` belongs to, counted along the whole road
    // (a second lap's first leg is the number of legs), and its place.
    struct Leg {
        int ordinal;
        content::Place place;
    };
    Leg LegOf(int chunkIndex) const;

  private:
    std::vector<PlaceLeg> legs_;
    int blendChunks_;
    int lapChunks_ = 0;
};

}  // namespace game
