#pragma once
// The parameters of a car body: a side profile (heights along the length),
// cross-sections (width, shoulder, cabin taper), wheels and a few add-ons.
// Player cars and the car-like traffic are all rows of this record.
#include <cstdint>

#include "content/mesh/palette.hpp"

namespace content {

enum class Roof : uint8_t { Closed, Open };
enum class Spoiler : uint8_t { None, Lip, Roof, Wing };

// Lengths are metres; positions along the car are fractions of its length
// measured from the tail (0) to the nose (1). The car's origin is on the
// ground under the middle of its length, +z is its front.
struct CarShape {
    const char* model = "";
    float length_m = 4.3f;
    float width_m = 1.78f;
    float height_m = 1.45f;     // roof (or windscreen top when open) above the ground
    float clearance_m = 0.16f;  // body underside above the ground

    float wheelRadius_m = 0.31f;
    float wheelWidth_m = 0.21f;
    float rearAxle = 0.19f;
    float frontAxle = 0.80f;

    // Top line of the lower body.
    float tailHeight_m = 0.78f;     // top of the rear face
    float deckHeight_m = 0.96f;     // boot lid or hatch base just ahead of the tail
    float beltHeight_m = 0.96f;     // waist line under the side windows
    float noseHeight_m = 0.80f;     // bonnet's front edge
    float noseTipHeight_m = 0.68f;  // top of the front face

    // Cabin along the length; rearGlassBase < roofRear < roofFront < windscreenBase.
    float rearGlassBase = 0.12f;
    float roofRear = 0.22f;
    float roofFront = 0.56f;
    float windscreenBase = 0.70f;
    float cabinTaper = 0.80f;    // roof width over cabin width at the belt
    float cabinInset_m = 0.10f;  // side glass set in from the flanks at the belt

    // Side windows: pillar positions as fractions of the side from the front.
    float bPillar = 0.50f;       // 0 = no B pillar (coupé doors)
    float quarterPillar = 0.0f;  // extra pillar ahead of the C pillar (estates), 0 = none
    float cPillar_m = 0.14f;     // rear pillar width along the belt
    float sideGlassEnd = 1.0f;   // glass stops here (vans: only the cab has windows)

    float noseTaper = 0.86f;       // body width at the nose over full width
    float tailTaper = 0.92f;       // and at the tail
    float claddingHeight = 0.30f;  // lower band of the flank, fraction of its height
    bool darkCladding = false;     // unpainted plastic lower band (crossovers, sports skirts)
    bool darkRoof = false;         // black roof and pillars ("floating" roof)

    Roof roof = Roof::Closed;
    Spoiler spoiler = Spoiler::None;
    bool bonnetScoop = false;
    bool roofRails = false;
    bool sideIntakes = false;
    bool diffuser = false;
    int exhausts = 1;  // 1: one left pipe; 2: one each side; 4: two each side

    float lampWidth_m = 0.32f;
    float lampHeight_m = 0.11f;

    engine::Color paint = Hex(0xD8333A);
    engine::Color rim = tone::kChrome;
    // Baked colours for a car that cannot be painted: flanks, shoulders and
    // top take `livery`, the lower band `liveryAccent`.
    bool fixedLivery = false;
    engine::Color livery = tone::kWhite;
    engine::Color liveryAccent = tone::kTrim;
};

// How much geometry a model gets: 0 low, 1 medium, 2 high.
struct CarDetail {
    int archSegments;
    int wheelSegments;
    bool wheelSidewalls;  // tyre wall and rim dish, or a flat disc
    bool smallParts;      // mirrors, indicators, plates, exhaust tips: close-up detail
};
CarDetail PlayerCarDetail(int quality);
CarDetail TrafficCarDetail(int quality);

}  // namespace content
