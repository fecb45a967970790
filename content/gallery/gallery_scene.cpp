/*
 * Builds one showroom or road picture at a time. BuildContentGallery sends the three studio views
 * to their own builders, which set models on plinths, name them on the caption's canvas and add a
 * camera; other views are looked up in a table and passed to BuildRoadView. RegisterContentGallery
 * wraps each view in a scene, in the order of kViews, and adds a browser that steps between them
 * by scene index.
 */
#include "content/gallery/gallery_scene.hpp"

#include <cctype>
#include <cmath>
#include <string>

#include "content/assembly/car_body.hpp"
#include "content/assembly/pickup_object.hpp"
#include "content/assembly/traffic_object.hpp"
#include "content/cars/player_cars.hpp"
#include "content/gallery/captions.hpp"
#include "content/gallery/road_view.hpp"
#include "content/gallery/studio.hpp"
#include "content/gallery/turntable.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"

namespace content {
namespace {

using engine::DVec3;

// The order here is the browsing order and fixes the scene indices: entry 3 is registered at
// firstBuildIndex + 3. A new view needs an entry here to be reachable and, unless it has its own
// studio builder, one in kRoadShots too.
constexpr GalleryViewInfo kViews[] = {
    {GalleryView::Cars, "gallery-cars.png"},
    {GalleryView::Traffic, "gallery-traffic.png"},
    {GalleryView::Pickups, "gallery-pickups.png"},
    {GalleryView::RoadDay, "road-day.png"},
    {GalleryView::RoadEvening, "road-evening.png"},
    {GalleryView::RoadNight, "road-night.png"},
    {GalleryView::CoastDay, "place-coast-day.png"},
    {GalleryView::CoastNight, "place-coast-night.png"},
    {GalleryView::DesertDay, "place-desert-day.png"},
    {GalleryView::DesertNight, "place-desert-night.png"},
    {GalleryView::MountainsDay, "place-mountains-day.png"},
    {GalleryView::MountainsNight, "place-mountains-night.png"},
    {GalleryView::CityDay, "place-city-day.png"},
    {GalleryView::CityNight, "place-city-night.png"},
    {GalleryView::IntoTheCoast, "place-into-the-coast.png"},
};

// The road views: the time of day, the place, and the place the road blends into ahead.
struct RoadShot {
    GalleryView view;
    DayPhase phase;
    Place place, next;
};
constexpr RoadShot kRoadShots[] = {
    {GalleryView::RoadDay, DayPhase::Day, Place::Countryside, Place::Countryside},
    {GalleryView::RoadEvening, DayPhase::Evening, Place::Countryside, Place::Countryside},
    {GalleryView::RoadNight, DayPhase::Night, Place::Countryside, Place::Countryside},
    {GalleryView::CoastDay, DayPhase::Day, Place::Coast, Place::Coast},
    {GalleryView::CoastNight, DayPhase::Night, Place::Coast, Place::Coast},
    {GalleryView::DesertDay, DayPhase::Day, Place::Desert, Place::Desert},
    {GalleryView::DesertNight, DayPhase::Night, Place::Desert, Place::Desert},
    {GalleryView::MountainsDay, DayPhase::Day, Place::Mountains, Place::Mountains},
    {GalleryView::MountainsNight, DayPhase::Night, Place::Mountains, Place::Mountains},
    {GalleryView::CityDay, DayPhase::Day, Place::City, Place::City},
    {GalleryView::CityNight, DayPhase::Night, Place::City, Place::City},
    {GalleryView::IntoTheCoast, DayPhase::Evening, Place::Countryside, Place::Coast},
};
constexpr int kViewCount = static_cast<int>(std::size(kViews));
constexpr float kPlinthTop_m = 0.08f;

// Moves between the registered gallery scenes with the arrow keys.
class GalleryBrowser : public engine::Component {
  public:
    // Must equal the index the scenes were registered from, since the wrap-around is worked out
    // relative to it.
    int firstBuildIndex = 0;
    void Update() override {
        const int current = engine::SceneManager::activeSceneIndex() - firstBuildIndex;
        int step = 0;
        if (engine::Input::GetKeyDown(engine::Key::RightArrow) ||
            engine::Input::GetKeyDown(engine::Key::Space)) {
            step = 1;
        }
        // Tested last, so left wins when both directions are pressed in the same frame.
        if (engine::Input::GetKeyDown(engine::Key::LeftArrow)) step = -1;
        if (step == 0) return;
        // Adding kViewCount keeps the remainder from going negative: with 15 views, left from view
        // 0 gives (0 - 1 + 15) % 15 = 14, the last one.
        engine::SceneManager::LoadScene(firstBuildIndex +
                                        (current + step + kViewCount) % kViewCount);
    }
};

// A showroom place: where a model stands and which way it faces.
struct Spot {
    double x, z;
    float heading_deg;
};

Turntable& OnPlinth(engine::GameObject& model, const Spot& spot, float radius_m,
                    const GalleryOptions& options) {
    AddPlinth(DVec3(spot.x, 0.0, spot.z), radius_m);
    model.transform().SetPosition(DVec3(spot.x, kPlinthTop_m, spot.z));
    auto& table = model.AddComponent<Turntable>();
    table.heading_deg = spot.heading_deg;
    // A still shot gets zero turning speed, so the model stays at the spot's heading.
    table.degreesPerSecond = options.still ? 0.0f : 12.0f;
    return table;
}

std::string Upper(std::string text) {
    // toupper is undefined for negative values other than EOF, and char may be signed, hence the
    // cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Its name under the front edge of a model's plinth, or above the model
// (`height_m`) where a row in front would cover the plinth's edge.
void Name(engine::GameObject& canvas, const Spot& spot, float radius_m, const std::string& name,
          float aboveHeight_m = 0.0f) {
    // A height of 0 means a label below. The cameras here stand at negative z, so a plinth's near
    // edge is at z - radius: a car at z 0 with radius 2.3 has its label at z -2.3.
    const bool above = aboveHeight_m > 0.0f;
    const DVec3 at =
        above ? DVec3(spot.x, aboveHeight_m, spot.z) : DVec3(spot.x, 0.0, spot.z - radius_m);
    AddWorldLabel(canvas, at, Upper(name), above);
}

// Two rows of five, all turned three-quarters to the camera.
void BuildCars(const GalleryOptions& options) {
    BuildStudio();
    engine::GameObject& caption =
        AddCaption("TEN CARS TO COLLECT", "From the city hatchback to the supercar");
    for (int i = 0; i < kPlayerCarCount; ++i) {
        // Row 0 is the back row, at z 7. Car 7 gives row 1 and column 2, so x 0 and z 0. The
        // layout holds ten cars: an eleventh would land on the spot of car 5.
        const int row = i / 5;
        const int column = i % 5;
        const Spot spot{(column - 2) * 4.9, row == 0 ? 7.0 : 0.0, 212.0f};
        const CarBody car = BuildPlayerCarBody(i, options.quality);
        OnPlinth(*car.root, spot, 2.3f, options);
        Name(caption, spot, 2.3f, car.root->name(), row == 0 ? 2.0f : 0.0f);
    }
    AddGalleryCamera(DVec3(0.0, 15.0, -33.0), DVec3(0.0, -1.3, 3.7), 22.5f);
}

void BuildTraffic(const GalleryOptions& options) {
    BuildStudio();
    // Cars in front, the long vehicles behind, turned further to the camera
    // so their length runs into the picture.
    constexpr Spot kSpots[] = {{-7.5, 0.0, 214.0f},   {0.0, 0.0, 214.0f},   {7.5, 0.0, 214.0f},
                               {-12.5, 14.0, 206.0f}, {-1.5, 14.0, 203.0f}, {10.5, 14.0, 203.0f}};
    // This table and its neighbours are all indexed by traffic kind, in the order of kNames, so
    // adding or reordering a kind means changing every one of them.
    constexpr float kRadius[] = {2.7f, 2.8f, 2.9f, 3.3f, 5.4f, 6.1f};
    constexpr const char* kNames[] = {"hatchback", "saloon", "SUV", "van", "lorry", "bus"};
    // The back row's names float above the roofs: the cars in front cover their plinths.
    constexpr float kNameHeight_m[] = {0.0f, 0.0f, 0.0f, 3.4f, 5.0f, 5.0f};
    engine::GameObject& caption =
        AddCaption("BUSY HIGHWAYS", "Weave through cars, vans, lorries and buses");
    for (int k = 0; k < kTrafficKindCount; ++k) {
        const TrafficObject t = BuildTrafficVehicleObject(k, options.quality);
        OnPlinth(*t.root, kSpots[k], kRadius[k], options);
        Name(caption, kSpots[k], kRadius[k], kNames[k], kNameHeight_m[k]);
    }
    AddGalleryCamera(DVec3(1.0, 17.0, -36.0), DVec3(1.0, -0.8, 7.0), 25.0f);
}

void BuildPickups(const GalleryOptions& options) {
    BuildStudio();
    engine::GameObject& caption =
        AddCaption("GRAB EVERYTHING", "Nitro, paint, coins and stars along the way");
    for (int k = 0; k < kPickupKindCount; ++k) {
        const PickupObject p = BuildPickupObject(static_cast<PickupKind>(k), options.quality);
        // The 1.5 centres a row of four, at x -3.9, -1.3, 1.3 and 3.9. Plinths 2.1 m wide then
        // leave 0.5 m between neighbours.
        const Spot spot{(k - 1.5) * 2.6, 0.0, 0.0f};
        OnPlinth(*p.root, spot, 1.05f, options);
        Name(caption, spot, 1.05f, p.root->name());
    }
    AddGalleryCamera(DVec3(0.0, 5.2, -17.0), DVec3(0.0, 0.2, 0.0), 21.0f);
}

}  // namespace

std::span<const GalleryViewInfo> GalleryViews() {
    return kViews;
}

void BuildContentGallery(GalleryView view, const GalleryOptions& options) {
    switch (view) {
        case GalleryView::Cars:
            return BuildCars(options);
        case GalleryView::Traffic:
            return BuildTraffic(options);
        case GalleryView::Pickups:
            return BuildPickups(options);
        default:
            break;
    }
    // Only views without a studio builder get here; one missing from the table ends the loop with
    // nothing built.
    for (const RoadShot& shot : kRoadShots) {
        if (shot.view == view)
            return BuildRoadView(shot.phase, options.quality, shot.place, shot.next);
    }
}

void RegisterContentGallery(engine::Engine& engine, int firstBuildIndex, int quality) {
    for (int i = 0; i < kViewCount; ++i) {
        // The builder can run after this loop has ended, so it captures its view by value.
        engine.RegisterScene(firstBuildIndex + i, [view = kViews[i].view, firstBuildIndex,
                                                   quality] {
            BuildContentGallery(view, {.quality = quality, .still = false});
            // The browser is added here and not in BuildContentGallery, so a direct caller of that
            // gets the picture without key handling.
            engine::CreateObject("Gallery Browser").AddComponent<GalleryBrowser>().firstBuildIndex =
                firstBuildIndex;
        });
    }
}

}  // namespace content
