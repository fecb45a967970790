/*
 * Assembles a player car, or a see-through ghost of one, as scene objects from meshes cached per
 * car index and quality. PartsOf builds a car's data, moves its geometry into shared meshes and
 * keeps the layout, whose positions then place wheels, lamps, exhausts and effects.
 * BuildPlayerCarBody sets the root and paint first; BuildModel, BuildEffects and BuildDissolveCopy
 * then hang children under that root and record pointers to them in the CarBody. Meshes and paint
 * are shared between bodies of the same car, while the dissolve materials and the ghost's look are
 * made for each build.
 */
#include "content/assembly/car_body.hpp"

#include <string>

#include "content/assembly/dissolve_follower.hpp"
#include "content/assembly/effect_objects.hpp"
#include "content/assembly/shared_assets.hpp"
#include "content/cars/player_cars.hpp"
#include "content/cockpit/cockpit_meshes.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;
using engine::Vec3;

// Above the road and the skid marks, below anything else.
constexpr float kShadowLift_m = 0.02f;
// The blob is a little larger than the car's footprint, so it reads as contact shadow.
constexpr float kShadowWidthScale = 1.3f;
constexpr float kShadowLengthScale = 1.12f;
// Indexed by wheel slot in step with the layout's wheelPositions, so the order here must match
// that array.
constexpr const char* kWheelNames[] = {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};
// Side 0 is left and 1 is right; the leading space lets the suffix join straight onto a part's
// name.
constexpr const char* kSideNames[] = {" L", " R"};

// A built car's meshes as shared GPU-ready meshes, with its anchors.
struct CarParts {
    // Read only positions, sizes and flags from it once PartsOf has finished.
    CarModel layout;  // positions and sizes; its mesh data moved into the meshes below
    std::shared_ptr<Mesh> body, details, glass, wheel, headlight, brakeLamp, bonnet;
};

// The bonnet starts a little ahead of the eye: what lies nearer is under the dashboard.
constexpr float kBonnetAheadOfEye_m = 0.35f;

// Out-of-range indices fall back to car 0 instead of the nearest car: -1 gives 0, and so does
// kPlayerCarCount itself.
int CarIndex(int index) {
    return index >= 0 && index < kPlayerCarCount ? index : 0;
}

// Leaves `data` moved from, so anything else needed from that geometry has to be read before this
// call.
std::shared_ptr<Mesh> Take(engine::MeshData& data, const std::string& name) {
    return Mesh::Create(std::move(data), name);
}

// Both keys are normalised before the lookup, so an invalid index shares car 0's entry instead of
// building a duplicate. The cache is static, so the meshes outlive the cars that use them.
const CarParts& PartsOf(int index, int quality) {
    static KeyedCache<CarParts> cache;
    return cache.Get(CarIndex(index), ClampQuality(quality), [&] {
        CarParts p;
        p.layout = BuildPlayerCar(CarIndex(index), ClampQuality(quality));
        const std::string name = p.layout.model;
        // Must come before the body is taken: BonnetOf reads the body's geometry, which the next
        // statement moves away. The cut lies 0.35 m ahead of the hood anchor, so an anchor at z =
        // 0.4 cuts at z = 0.75.
        p.bonnet = Mesh::Create(
            BonnetOf(p.layout.body, p.layout.hoodAnchor.z + kBonnetAheadOfEye_m), name + " bonnet");
        p.body = Take(p.layout.body, name + " body");
        p.details = Take(p.layout.details, name + " details");
        p.glass = Take(p.layout.glass, name + " glass");
        p.wheel = Take(p.layout.wheel, name + " wheel");
        p.headlight = Take(p.layout.headlight, name + " headlight");
        p.brakeLamp = Take(p.layout.brakeLamp, name + " brake lamp");
        return p;
    });
}

// The cone depends on quality alone, so the second key stays 0 and cars of every index share one
// mesh per quality.
const std::shared_ptr<Mesh>& FlameCone(int quality) {
    static KeyedCache<std::shared_ptr<Mesh>> cache;
    return cache.Get(ClampQuality(quality), 0, [&] {
        return Mesh::Create(BuildFlameCone(ClampQuality(quality)), "nitro flame cone");
    });
}

const std::shared_ptr<Mesh>& BlobShadow(int quality) {
    static KeyedCache<std::shared_ptr<Mesh>> cache;
    return cache.Get(ClampQuality(quality), 0, [&] {
        return Mesh::Create(BuildBlobShadow(ClampQuality(quality)), "blob shadow");
    });
}

// `position` is in the parent's space; left out, the child sits at the parent's origin.
GameObject& Child(const std::string& name, GameObject& parent, const Vec3& position = Vec3(0.0f)) {
    GameObject& o = engine::CreateObject(name, &parent);
    o.transform().SetLocalPosition(engine::DVec3(position));
    return o;
}

MeshRenderer& Show(GameObject& o, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    return o.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

// Needs car.root and car.paint already set. Only the body takes the paint; trim, glass, wheels and
// lamps use materials shared between cars, so changing one of those would show on other cars too.
void BuildModel(CarBody& car, const CarParts& parts) {
    const CarModel& m = parts.layout;
    const SharedMaterials& shared = Materials();
    GameObject& model = Child("Model", *car.root);
    car.model = &model;
    car.body = &Show(Child("Body", model), parts.body, car.paint);
    car.details = &Show(Child("Details", model), parts.details, shared.carParts);
    car.glass = &Show(Child("Glass", model), parts.glass, shared.carParts);
    for (int slot = 0; slot < 4; ++slot) {
        GameObject& wheel = Child(kWheelNames[slot], model, m.wheelPositions[slot]);
        Show(wheel, parts.wheel, shared.carParts);
        car.wheels[slot] = &wheel;
    }
    for (int side = 0; side < 2; ++side) {
        GameObject& lamp =
            Child(std::string("Headlight") + kSideNames[side], model, m.headlightPositions[side]);
        Show(lamp, parts.headlight, shared.lamps);
        car.headlights[side] = &lamp;
        GameObject& brake =
            Child(std::string("Brake Lamp") + kSideNames[side], model, m.brakeLampPositions[side]);
        Show(brake, parts.brakeLamp, shared.lamps);
        // Brake lamps start switched off and are lit by activating the object, whereas the
        // headlights above stay active.
        brake.SetActive(false);
        car.brakeLights.push_back(&brake);
    }
}

// Each pass adds one entry to exhausts, flames, nosBodies and gearBursts, so index i means the
// same pipe in all four. A car with no exhaust points leaves them empty.
void BuildExhausts(CarBody& car, const CarModel& m, int quality) {
    for (size_t i = 0; i < m.exhaustPoints.size(); ++i) {
        GameObject& exhaust = Child("Exhaust " + std::to_string(i), *car.root, m.exhaustPoints[i]);
        car.exhausts.push_back(&exhaust);
        // Set to play on awake but deactivated at once, so activating the object is what starts
        // the flame. The gear burst below is the reverse: active, but silent until told to play.
        GameObject& flame = CreateEffect(Effect::NitroFlame, &exhaust, true).gameObject();
        flame.SetActive(false);
        car.flames.push_back(&flame);
        GameObject& cone = Child("Nitro Body", exhaust);
        Show(cone, FlameCone(quality), Materials().flame);
        cone.SetActive(false);
        car.nosBodies.push_back(&cone);
        car.gearBursts.push_back(&CreateEffect(Effect::GearBurst, &exhaust, false));
    }
}

void BuildEffects(CarBody& car, const CarModel& m, int quality) {
    car.hoodAnchor = &Child("Hood Anchor", *car.root, m.hoodAnchor).transform();
    BuildExhausts(car, m, quality);
    GameObject& glow = CreateEffect(Effect::NitroGlow, car.root, true).gameObject();
    // Centred on the car's width and length origin, at the height of the middle of the collider.
    glow.transform().SetLocalPosition(engine::DVec3(0.0, m.collider.center.y, 0.0));
    glow.SetActive(false);
    car.goldenGlow = &glow;
    const TrailLook& skid = SkidMarkLook();
    for (int side = 0; side < 2; ++side) {
        // Relies on the rear right slot following kRearLeft directly, which also makes
        // skidmarks[0] left and skidmarks[1] right.
        const Vec3 wheel = m.wheelPositions[kRearLeft + side];
        // Takes x and z from the wheel but its height from the look, because the wheel's own
        // position is its axle, well above the road.
        GameObject& mark = Child(std::string("Skid Mark") + kSideNames[side], *car.root,
                                 Vec3(wheel.x, skid.lift_m, wheel.z));
        auto& trail = mark.AddComponent<engine::TrailRenderer>();
        ApplyLook(trail, skid);
        // Without this the trail could draw from the first frame; the game switches it on when the
        // tyres slide.
        trail.emitting = false;
        car.skidmarks.push_back(&trail);
    }
    car.contactSpark = EffectPrefab(Effect::ContactSpark, false);
    car.collisionBurst = EffectPrefab(Effect::CollisionBurst, true);

    GameObject& shadow = Child("Shadow", *car.root, Vec3(0.0f, kShadowLift_m, m.collider.center.z));
    // Sized from the collider: a box 2.0 m wide and 4.5 m long gives a scale of 2.6 by 5.04.
    // Height stays 1, as the blob lies flat.
    shadow.transform().SetLocalScale(
        Vec3(m.collider.size.x * kShadowWidthScale, 1.0f, m.collider.size.z * kShadowLengthScale));
    Show(shadow, BlobShadow(quality), Materials().shadow);
    car.shadow = &shadow;
}

// Builds a second set of renderers on the same meshes. The body has its own material to carry the
// paint colour, and the rest share `trim`; both start at 1, fully gone. Needs car.paint, which is
// dereferenced here.
void BuildDissolveCopy(CarBody& car, const CarParts& parts) {
    GameObject& copy = Child("Dissolve Copy", *car.root);
    car.dissolveMaterial =
        MakeMaterial(parts.layout.model + " dissolve", engine::Shader::Dissolve, car.paint->color);
    car.dissolveMaterial->SetFloat("_Dissolve", 1.0f);
    auto trim = MakeMaterial(parts.layout.model + " dissolve trim", engine::Shader::Dissolve);
    trim->SetFloat("_Dissolve", 1.0f);
    Show(Child("Body", copy), parts.body, car.dissolveMaterial);
    Show(Child("Details", copy), parts.details, trim);
    Show(Child("Glass", copy), parts.glass, trim);
    for (int slot = 0; slot < 4; ++slot) {
        Show(Child(kWheelNames[slot], copy, parts.layout.wheelPositions[slot]), parts.wheel, trim);
    }
    // The game animates only the body's material; this component passes the value on to `trim` and
    // the paint's colour to the body.
    auto& follower = copy.AddComponent<DissolveFollower>();
    follower.driven = car.dissolveMaterial;
    follower.paint = car.paint;
    follower.follower = trim;
    copy.SetActive(false);
    car.dissolveCopy = &copy;
}

}  // namespace

// Returns the same material for each call with the same index, so repainting it shows on every
// body built for that car. Fixed-livery cars start white instead of in the shape's paint.
std::shared_ptr<Material> PlayerCarPaint(int index) {
    static KeyedCache<std::shared_ptr<Material>> cache;
    return cache.Get(CarIndex(index), 0, [&] {
        const CarShape& shape = PlayerCarShapes()[static_cast<size_t>(CarIndex(index))];
        const engine::Color paint = shape.fixedLivery ? engine::Color(1.0f) : shape.paint;
        return MakeMaterial(std::string(shape.model) + " paint", engine::Shader::Lit, paint);
    });
}

CarBody BuildPlayerCarBody(int index, int quality, GameObject* parent) {
    // No hooks run until the whole object is put together (a live scene would
    // otherwise start effects before their settings are in).
    engine::Engine::BuildScope scope(engine::Engine::Current());
    const CarParts& parts = PartsOf(index, quality);
    CarBody car;
    car.root = &engine::CreateObject(parts.layout.model, parent);
    // Has to precede BuildModel and BuildDissolveCopy, which both use the paint.
    car.paint = PlayerCarPaint(index);
    car.paintable = parts.layout.paintable;
    car.wheelRadius_m = parts.layout.wheelRadius_m;
    car.collider = parts.layout.collider;
    car.bonnet = parts.bonnet;
    BuildModel(car, parts);
    // Runs between the other two to keep the child order that CarBody documents.
    BuildEffects(car, parts.layout, quality);
    BuildDissolveCopy(car, parts);
    return car;
}

// Reuses the player car's cached meshes but not its paint, so fading the ghost leaves real cars
// unchanged. Lamps, effects and shadow are left out.
GhostCarBody BuildGhostCarBody(int index, int quality) {
    engine::Engine::BuildScope scope(engine::Engine::Current());
    const CarParts& parts = PartsOf(index, quality);
    GhostCarBody ghost;
    ghost.look = MakeMaterial(parts.layout.model + " ghost", engine::Shader::Lit, kGhostColor);
    ghost.look->blend = engine::BlendMode::Alpha;
    ghost.root = &engine::CreateObject(parts.layout.model + " ghost");
    GameObject& model = Child("Model", *ghost.root);
    ghost.model = &model;
    // The body, trim and glass under one see-through look: the shape reads,
    // the road and traffic show through.
    Show(Child("Body", model), parts.body, ghost.look);
    Show(Child("Details", model), parts.details, ghost.look);
    Show(Child("Glass", model), parts.glass, ghost.look);
    // The wheels are not recorded in the result; they stay fixed to the model.
    for (int slot = 0; slot < 4; ++slot) {
        Show(Child(kWheelNames[slot], model, parts.layout.wheelPositions[slot]), parts.wheel,
             ghost.look);
    }
    return ghost;
}

}  // namespace content
