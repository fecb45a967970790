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

// Where the road goes through tunnels: in legs of `place`, runs of `length`
// chunks, the first `first` chunks into the leg and then every `every`
// chunks, each run whole within the leg's own chunks (never in a blend).
// A route of one leg counts its chunks from the start of the run.
struct TunnelPlan {
    content::Place place = content::Place::Mountains;
    int first = 4;
    int length = 2;
    int every = 9;  // more than `length`, so two tunnels never share a mouth
};

class PlaceRoute {
  public:
    // `blendChunks` of each leg's end blend into the next leg; it is clamped
    // to leave each leg at least one chunk of its own.
    PlaceRoute(std::vector<PlaceLeg> legs, int blendChunks, TunnelPlan tunnels = {});
    static PlaceRoute OnePlace(content::Place place, TunnelPlan tunnels = {}) {
        return PlaceRoute({{place, 1}}, 0, tunnels);
    }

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
    // How far `chunkPosition` lies inside a tunnel, in chunks from the nearer
    // mouth; 0 outside one.
    double TunnelDepth(double chunkPosition) const;

  private:
    // The chunk's place in its leg: its index from the leg's first chunk, and
    // how many of the leg's chunks are its own (a lone leg never ends).
    struct InLeg {
        size_t leg;  // in the lap
        content::Place place;
        int index;
        int ownChunks;
        bool blending;
    };
    InLeg InLegOf(int chunkIndex) const;
    content::TunnelPart TunnelAt(const InLeg& at) const;

    std::vector<PlaceLeg> legs_;
    TunnelPlan tunnels_;
    int blendChunks_;
    int lapChunks_ = 0;
};

}  // namespace game
