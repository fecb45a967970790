/*
 * Builds the body mesh, wheel, wheel positions and collider of one traffic vehicle. The four
 * car-like kinds are shape tables that FromCar runs through the shared car builder, while the
 * lorry and the bus are put together here from boxes and flat panels. Those two are laid out in
 * metres with the ground at y = 0, the front towards +z and the origin at mid-length. Wheels stay
 * out of the body mesh: the model holds one wheel and a list of places for it. For the lorry and
 * the bus, quality affects only that wheel.
 */
#include "content/traffic/traffic_vehicles.hpp"

#include "content/cars/car_builder.hpp"
#include "content/cars/wheel.hpp"
#include "content/mesh/mesh_builder.hpp"

namespace content {
namespace {

using engine::Color;

// Car-like traffic: plain family shapes, no sporting add-ons.
constexpr CarShape kHatchback = {.model = "traffic hatchback",
                                 .length_m = 4.05f,
                                 .width_m = 1.74f,
                                 .height_m = 1.48f,
                                 .clearance_m = 0.15f,
                                 .wheelRadius_m = 0.30f,
                                 .wheelWidth_m = 0.19f,
                                 .rearAxle = 0.17f,
                                 .frontAxle = 0.81f,
                                 .tailHeight_m = 0.82f,
                                 .deckHeight_m = 0.96f,
                                 .beltHeight_m = 0.96f,
                                 .noseHeight_m = 0.82f,
                                 .noseTipHeight_m = 0.70f,
                                 .rearGlassBase = 0.035f,
                                 .roofRear = 0.08f,
                                 .roofFront = 0.55f,
                                 .windscreenBase = 0.69f,
                                 .cabinTaper = 0.84f,
                                 .cPillar_m = 0.2f,
                                 .paint = Hex(0x8FC7E8)};
// Fields that are not named here, such as cabinTaper, keep the value CarShape gives them.
// Designated initializers must follow the order in which the struct declares its fields, so an
// added one has to go in its proper place.
constexpr CarShape kSaloon = {.model = "traffic saloon",
                              .length_m = 4.75f,
                              .width_m = 1.82f,
                              .height_m = 1.46f,
                              .clearance_m = 0.15f,
                              .wheelRadius_m = 0.32f,
                              .wheelWidth_m = 0.21f,
                              .rearAxle = 0.2f,
                              .frontAxle = 0.79f,
                              .tailHeight_m = 0.84f,
                              .deckHeight_m = 0.98f,
                              .beltHeight_m = 0.97f,
                              .noseHeight_m = 0.82f,
                              .noseTipHeight_m = 0.70f,
                              .rearGlassBase = 0.2f,
                              .roofRear = 0.32f,
                              .roofFront = 0.58f,
                              .windscreenBase = 0.70f,
                              .cPillar_m = 0.22f,
                              .paint = Hex(0xE9E7E1)};
// Of the four shapes, this is the one that turns on darkCladding and roofRails.
constexpr CarShape kSuv = {.model = "traffic suv",
                           .length_m = 4.70f,
                           .width_m = 1.90f,
                           .height_m = 1.75f,
                           .clearance_m = 0.22f,
                           .wheelRadius_m = 0.37f,
                           .wheelWidth_m = 0.24f,
                           .rearAxle = 0.18f,
                           .frontAxle = 0.80f,
                           .tailHeight_m = 0.98f,
                           .deckHeight_m = 1.12f,
                           .beltHeight_m = 1.12f,
                           .noseHeight_m = 1.02f,
                           .noseTipHeight_m = 0.92f,
                           .rearGlassBase = 0.03f,
                           .roofRear = 0.06f,
                           .roofFront = 0.6f,
                           .windscreenBase = 0.72f,
                           .cabinTaper = 0.88f,
                           .bPillar = 0.45f,
                           .quarterPillar = 0.78f,
                           .cPillar_m = 0.12f,
                           .claddingHeight = 0.42f,
                           .darkCladding = true,
                           .roofRails = true,
                           .paint = Hex(0x2E3F5C)};
// A panel van: windows only in the cab, tall flat sides.
constexpr CarShape kVan = {.model = "traffic van",
                           .length_m = 5.2f,
                           .width_m = 1.98f,
                           .height_m = 2.4f,
                           .clearance_m = 0.18f,
                           .wheelRadius_m = 0.34f,
                           .wheelWidth_m = 0.22f,
                           .rearAxle = 0.17f,
                           .frontAxle = 0.80f,
                           .tailHeight_m = 1.0f,
                           .deckHeight_m = 1.06f,
                           .beltHeight_m = 1.06f,
                           .noseHeight_m = 0.98f,
                           .noseTipHeight_m = 0.92f,
                           .rearGlassBase = 0.01f,
                           .roofRear = 0.015f,
                           .roofFront = 0.8f,
                           .windscreenBase = 0.87f,
                           .cabinTaper = 0.95f,
                           .cabinInset_m = 0.05f,
                           .bPillar = 0.0f,
                           .sideGlassEnd = 0.2f,
                           .noseTaper = 0.9f,
                           .tailTaper = 0.98f,
                           .paint = Hex(0xF3F3F0)};

// Bakes a car's paintable body and its separate parts into one mesh.
TrafficModel FromCar(CarShape shape, TrafficKind kind, int quality, std::optional<Color> paint) {
    // The shape is a by-value copy, so the override leaves the constant table alone. It has to be
    // set before BuildCar so that the built car, the baked body colour and the reported paint
    // agree.
    shape.paint = paint.value_or(shape.paint);
    const CarModel car = BuildCar(shape, TrafficCarDetail(quality));
    MeshBuilder b;
    // The body gets its colour at this point; details and glass are appended without one.
    b.Append(car.body, Mat4(1.0f), shape.paint);
    b.Append(car.details);
    b.Append(car.glass);
    // The single headlight mesh is copied into the body once per position.
    for (const Vec3& p : car.headlightPositions) b.Append(car.headlight, Placement(p));
    TrafficModel m;
    m.name = shape.model;
    m.kind = kind;
    m.body = b.Take();
    m.wheel = car.wheel;
    m.wheelRadius_m = car.wheelRadius_m;
    m.wheelPositions.assign(car.wheelPositions.begin(), car.wheelPositions.end());
    m.collider = car.collider;
    m.paint = shape.paint;
    return m;
}

// The x offsets are measured inwards from the side of the body, so the lamps follow its width. For
// the bus, halfWidth is 1.275: the headlamp centre lies at 0.975 and its outer edge at 1.145, 13
// cm in from the side. The z values are lamp centres, and each lamp is 4 cm deep.
void AddLamps(MeshBuilder& b, float halfWidth, float y, float zFront, float zRear) {
    for (float side : {-1.0f, 1.0f}) {
        b.Box({side * (halfWidth - 0.3f), y, zFront}, {0.34f, 0.16f, 0.04f}, tone::kHeadlight);
        b.Box({side * (halfWidth - 0.22f), y, zRear}, {0.22f, 0.26f, 0.04f}, tone::kTailLens);
    }
}

// Fills in only the wheel fields of the model, two positions for each axle. Three axles give the
// lorry six wheels and two give the bus four.
void AddWheels(TrafficModel& m, float radius, float width, std::initializer_list<float> axles,
               float trackHalf, int quality) {
    m.wheel = BuildWheel(radius, width, TrafficCarDetail(quality), tone::kChrome);
    m.wheelRadius_m = radius;
    for (float z : axles) {
        // The axle height equals the radius, so the wheel just touches the ground at y = 0.
        m.wheelPositions.emplace_back(-trackHalf, radius, z);
        m.wheelPositions.emplace_back(trackHalf, radius, z);
    }
}

// Rigid box lorry: cab up front, cargo box behind, wheels under both.
TrafficModel BuildLorry(int quality, std::optional<Color> paint) {
    constexpr float kLength = 8.6f;
    constexpr float kWidth = 2.5f;
    constexpr float kHeight = 3.7f;
    constexpr float kCabLength = 2.1f;
    // The override colours the cab, its roof fairing and the band along the cargo box; the box
    // keeps its own colour.
    const Color cab = paint.value_or(Hex(0xD8392B));
    const Color cargo = Hex(0xF1F1EC);
    // With the origin at mid-length the front is at 4.3 and the back of the cab at 2.2.
    const float zFront = kLength * 0.5f;
    const float zCabRear = zFront - kCabLength;
    MeshBuilder b;
    const float cabBottom = 0.95f;
    const float cabTop = 3.05f;
    const float cabHalf = 1.2f;
    // Box takes a centre and full sizes, so the edges are converted first: 0.95 and 3.05 give a
    // centre height of 2.0 and a height of 2.1.
    b.Box({0.0f, (cabBottom + cabTop) * 0.5f, zFront - kCabLength * 0.5f},
          {2.0f * cabHalf, cabTop - cabBottom, kCabLength}, cab);
    // Roof fairing smooths the step up to the cargo box.
    b.Quad({-cabHalf, cabTop, zFront - 0.5f}, {cabHalf, cabTop, zFront - 0.5f},
           {cabHalf, kHeight - 0.05f, zCabRear + 0.1f},
           {-cabHalf, kHeight - 0.05f, zCabRear + 0.1f}, cab);
    // A point inside the cab. Mirroring x by side reverses the winding of the same corner list, so
    // the Away calls are given this point to tell which way is out. It must stay inside if the cab
    // is moved or resized.
    const Vec3 cabCenter(0.0f, 2.0f, zFront - 1.0f);
    for (float side : {-1.0f, 1.0f}) {
        // Closes the side of the wedge between the flat cab roof and the sloping fairing, which
        // rises from 3.05 to 3.65.
        b.TriangleAway({side * cabHalf, cabTop, zFront - 0.5f},
                       {side * cabHalf, cabTop, zCabRear + 0.1f},
                       {side * cabHalf, kHeight - 0.05f, zCabRear + 0.1f}, cabCenter, cab);
        // The window sits 1 cm outside the cab wall; in the same plane the two surfaces would
        // flicker.
        const float x = side * (cabHalf + 0.01f);
        b.QuadAway({x, 2.0f, zFront - 0.15f}, {x, 2.0f, zFront - 1.0f}, {x, 2.75f, zFront - 1.0f},
                   {x, 2.75f, zFront - 0.15f}, cabCenter, tone::kGlass);
    }
    // The same 1 cm gap for the windscreen and grille. They share this plane without overlapping,
    // as the grille ends at 1.7 and the glass starts at 1.95.
    const float zGlass = zFront + 0.01f;
    b.QuadAway({-1.1f, 1.95f, zGlass}, {1.1f, 1.95f, zGlass}, {1.1f, 2.85f, zGlass},
               {-1.1f, 2.85f, zGlass}, cabCenter, tone::kGlassHigh);
    b.QuadAway({-0.8f, 1.15f, zGlass}, {0.8f, 1.15f, zGlass}, {0.8f, 1.7f, zGlass},
               {-0.8f, 1.7f, zGlass}, cabCenter, tone::kGrille);
    b.Box({0.0f, 0.8f, zFront - 0.05f}, {2.45f, 0.3f, 0.2f}, tone::kTrim);
    // Cargo box with a coloured band, on a dark chassis.
    const float boxBottom = 1.15f;
    // Leaves a 15 cm gap behind the cab: the box runs from 2.05 back to -4.3, which is 6.35 m.
    const float boxFront = zCabRear - 0.15f;
    const float boxRear = -zFront;
    b.Box({0.0f, (boxBottom + kHeight) * 0.5f, (boxFront + boxRear) * 0.5f},
          {kWidth, kHeight - boxBottom, boxFront - boxRear}, cargo);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (kWidth * 0.5f + 0.01f);
        // Inside the cargo box, which spans heights 1.15 to 3.7, so the bands on both sides face
        // outwards.
        const Vec3 in(0.0f, 2.0f, 0.0f);
        b.QuadAway({x, 1.35f, boxFront - 0.2f}, {x, 1.35f, boxRear + 0.2f},
                   {x, 1.6f, boxRear + 0.2f}, {x, 1.6f, boxFront - 0.2f}, in, cab);
    }
    // Runs from z = -4.2 to 3.0, so it bridges the gap, reaches under the cab and stops 10 cm
    // short of the tail.
    b.Box({0.0f, 0.8f, -0.6f}, {1.3f, 0.4f, kLength - 1.4f}, tone::kUnderbody);
    b.Box({0.0f, 0.55f, boxRear + 0.1f}, {2.4f, 0.2f, 0.15f}, tone::kTrim);
    AddLamps(b, kWidth * 0.5f, 0.9f, zFront + 0.015f, boxRear - 0.01f);
    TrafficModel m;
    m.name = "traffic lorry";
    m.kind = TrafficKind::Lorry;
    m.body = b.Take();
    // The front axle is at 3.05 and the rear pair at -1.4 and -2.7. The rear axles are 1.3 m
    // apart, which leaves 30 cm between wheels 1 m across.
    AddWheels(m, 0.5f, 0.32f, {zFront - 1.25f, -zFront + 2.9f, -zFront + 1.6f},
              kWidth * 0.5f - 0.2f, quality);
    // Centre and full size, as for Box: the collider runs from 0.3 to 3.7 in height and leaves the
    // space under the lorry open.
    m.collider = {Vec3(0.0f, (0.3f + kHeight) * 0.5f, 0.0f), Vec3(kWidth, kHeight - 0.3f, kLength)};
    m.paint = cab;
    return m;
}

// City coach: one long box, a dark window band, square arches.
TrafficModel BuildBus(int quality, std::optional<Color> paint) {
    constexpr float kLength = 12.0f;
    constexpr float kWidth = 2.55f;
    constexpr float kHeight = 3.2f;
    constexpr float kWheelRadius = 0.5f;
    const Color body = paint.value_or(Hex(0x1C9C5A));
    const float zf = kLength * 0.5f;
    // Both the arches and the wheels are placed from these two axle values, 3.3 and -2.9, so
    // moving an axle moves its opening along with it.
    const float frontAxle = zf - 2.7f;
    const float rearAxle = -zf + 3.1f;
    // Half the length of a wheel opening: the radius plus 12 cm of room.
    const float arch = kWheelRadius + 0.12f;
    const float skirtBottom = 0.32f;
    // The upper body starts 10 cm above the top of the wheels, at 1.1, so only the lower body has
    // to be split around them.
    const float bodyBottom = 2.0f * kWheelRadius + 0.1f;
    MeshBuilder b;
    b.Box({0.0f, (bodyBottom + kHeight) * 0.5f, 0.0f}, {kWidth, kHeight - bodyBottom, kLength},
          body, MeshBuilder::kBottom);
    // Lower body between and beyond the arches.
    const float spans[][2] = {
        {frontAxle + arch, zf}, {rearAxle + arch, frontAxle - arch}, {-zf, rearAxle - arch}};
    // Each pair goes from the lower z to the higher, which keeps the length positive. The spans
    // are 3.92 to 6, -2.28 to 2.68 and -6 to -3.52; the two 1.24 m gaps between them are the
    // arches. An axle moved so far that a pair is reversed would give a negative size.
    for (const auto& s : spans) {
        b.Box({0.0f, (skirtBottom + bodyBottom) * 0.5f, (s[0] + s[1]) * 0.5f},
              {kWidth, bodyBottom - skirtBottom, s[1] - s[0]}, body, MeshBuilder::kTop);
    }
    // Fills the middle of the bus so that the arches don't open onto the far side. It stays 25 cm
    // inside each side wall and 15 cm inside each end.
    b.Box({0.0f, bodyBottom - 0.05f, 0.0f}, {kWidth - 0.5f, 0.9f, kLength - 0.3f}, tone::kUnderbody,
          MeshBuilder::kTop);
    const Vec3 in(0.0f, 2.0f, 0.0f);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (kWidth * 0.5f + 0.01f);
        // The windows are one unbroken strip, 1 cm outside the wall to keep the two surfaces from
        // flickering.
        b.QuadAway({x, 1.45f, zf - 0.3f}, {x, 1.45f, -zf + 0.4f}, {x, 2.75f, -zf + 0.4f},
                   {x, 2.75f, zf - 0.3f}, in, tone::kGlass);
        b.QuadAway({x, 0.5f, zf - 0.2f}, {x, 0.5f, -zf + 0.2f}, {x, 0.62f, -zf + 0.2f},
                   {x, 0.62f, zf - 0.2f}, in, tone::kWhite);
    }
    // Used with a minus sign for the rear window, which works because the bus is centred on z = 0.
    const float zGlass = zf + 0.01f;
    b.QuadAway({-1.15f, 1.2f, zGlass}, {1.15f, 1.2f, zGlass}, {1.15f, 2.7f, zGlass},
               {-1.15f, 2.7f, zGlass}, in, tone::kGlassHigh);
    // Shares the windscreen's plane, so it must start above the glass: that ends at 2.7 and this
    // begins at 2.78.
    b.QuadAway({-0.9f, 2.78f, zGlass}, {0.9f, 2.78f, zGlass}, {0.9f, 3.05f, zGlass},
               {-0.9f, 3.05f, zGlass}, in, tone::kIndicator);
    b.QuadAway({-1.0f, 1.9f, -zGlass}, {1.0f, 1.9f, -zGlass}, {1.0f, 2.7f, -zGlass},
               {-1.0f, 2.7f, -zGlass}, in, tone::kGlass);
    // The centre is half the 0.24 m height above the roof, so the unit rests exactly on it.
    b.Box({0.0f, kHeight + 0.12f, -zf + 2.0f}, {1.8f, 0.24f, 2.4f}, tone::kPaintShade,
          MeshBuilder::kBottom);
    AddLamps(b, kWidth * 0.5f, 0.85f, zf + 0.015f, -zf - 0.01f);
    TrafficModel m;
    m.name = "traffic bus";
    m.kind = TrafficKind::Bus;
    m.body = b.Take();
    AddWheels(m, kWheelRadius, 0.3f, {frontAxle, rearAxle}, kWidth * 0.5f - 0.2f, quality);
    // Spans the skirt at 0.32 up to the roof at 3.2; the roof unit, which reaches 3.44, is not
    // part of it.
    m.collider = {Vec3(0.0f, (skirtBottom + kHeight) * 0.5f, 0.0f),
                  Vec3(kWidth, kHeight - skirtBottom, kLength)};
    m.paint = body;
    return m;
}

}  // namespace

TrafficModel BuildTrafficVehicle(int index, int quality, std::optional<Color> paint) {
    // The cast accepts an index outside the enum. Such a value matches no case and drops out of
    // the switch to the hatchback below, just as Hatchback itself does.
    switch (static_cast<TrafficKind>(index)) {
        case TrafficKind::Saloon:
            return FromCar(kSaloon, TrafficKind::Saloon, quality, paint);
        case TrafficKind::Suv:
            return FromCar(kSuv, TrafficKind::Suv, quality, paint);
        case TrafficKind::Van:
            return FromCar(kVan, TrafficKind::Van, quality, paint);
        case TrafficKind::Lorry:
            return BuildLorry(quality, paint);
        case TrafficKind::Bus:
            return BuildBus(quality, paint);
        case TrafficKind::Hatchback:
            break;
    }
    return FromCar(kHatchback, TrafficKind::Hatchback, quality, paint);
}

}  // namespace content
