#pragma once
// The content gallery: every player car, every traffic vehicle and the
// pickups on turntables in a studio, and the highway at each time of day,
// for judging the look and for store screenshots.
#include <span>

namespace engine {
class Engine;
}

namespace content {

enum class GalleryView {
    Cars,
    Traffic,
    Pickups,
    RoadDay,
    RoadEvening,
    RoadNight,
    // Each other place by day and by night, and a change of place ahead.
    CoastDay,
    CoastNight,
    DesertDay,
    DesertNight,
    MountainsDay,
    MountainsNight,
    CityDay,
    CityNight,
    IntoTheCoast
};

struct GalleryViewInfo {
    GalleryView view;
    const char* fileName;  // the screenshot's name
};
std::span<const GalleryViewInfo> GalleryViews();

struct GalleryOptions {
    int quality = 2;
    bool still = false;  // turntables hold their heading, for repeatable screenshots
};

// A scene builder: builds one view into the current engine.
void BuildContentGallery(GalleryView view, const GalleryOptions& options);

// Registers the views as scenes from `firstBuildIndex` on; in each, the right
// arrow or space goes to the next view and the left arrow to the previous.
void RegisterContentGallery(engine::Engine& engine, int firstBuildIndex, int quality);

}  // namespace content
