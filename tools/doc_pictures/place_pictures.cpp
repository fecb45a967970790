// The places as a run drives through them: a tunnel in the mountains by day
// and by night, snow stopping under its roof, the desert's heat shimmer, and
// a strip of frames half a second apart across a change of place.
#include <cstdio>
#include <optional>
#include <string>

#include "engine/platform/window.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frame_image.hpp"
#include "game/run/game_manager.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/world/skybox_blender.hpp"
#include "pictures.hpp"
#include "support/game/game_driver.hpp"

namespace doc_pictures {
namespace {

using namespace game;
using testing_support::GameDriver;
using testing_support::Launch;

Launch ARunIn(const char* place, const char* weather) {
    return {.scene = SceneIndex::kGameplay,
            .autopilot = true,
            .car = 3,
            .window = {{1280, 720}},
            .place = place,
            .weather = weather};
}

// The autopilot drives on until the car is `z_m` down the road; the view is
// switched off meanwhile, so the drive costs little, and back on a second
// before, so the picture's first frames are ordinary ones.
bool DriveTo(GameDriver& game, double z_m) {
    GameManager& gm = *GameManager::Instance;
    engine::Camera& camera = *gm._mainCamera;
    auto carZ = [&gm] { return gm.playerController->transform().position().z; };
    constexpr int kMostFrames = 60 * 600;
    camera.SetEnabled(false);
    int frames = 0;
    while (carZ() < z_m - 35.0 && frames++ < kMostFrames) game.engine.RunFrame();
    camera.SetEnabled(true);
    while (carZ() < z_m && frames++ < kMostFrames) game.engine.RunFrame();
    if (frames >= kMostFrames) std::fprintf(stderr, "the car never reached %.0f m\n", z_m);
    return frames < kMostFrames;
}

void ToPhase(GameDriver& game, int phase) {
    SkyboxBlender& sky = *game.engine.FindObjectOfType<SkyboxBlender>();
    while (sky.PhaseShown() != phase) sky.ChangeSkybox();
    game.engine.RunFrames(300);  // the windows and the weather ease into it
}

void ShootAt(Pictures& out, GameDriver& game, double z_m, const char* file) {
    if (DriveTo(game, z_m)) {
        out.Shoot(game.engine, file);
    } else {
        out.Note(file, false);
    }
}

// The mountains' first tunnel runs from 400 m to 600 m, the second from 1300 m.
void ATunnelByDayAndByNight(Pictures& out) {
    GameDriver game(ARunIn("mountains", "clear"));
    ShootAt(out, game, 320.0, "place-tunnel-mouth.png");
    ShootAt(out, game, 470.0, "place-tunnel-inside.png");
    DriveTo(game, 1100.0);
    ToPhase(game, 2);
    ShootAt(out, game, 1240.0, "place-tunnel-mouth-night.png");
    ShootAt(out, game, 1380.0, "place-tunnel-inside-night.png");
}

void SnowStopsUnderTheRoof(Pictures& out) {
    GameDriver game(ARunIn("mountains", "snow"));
    ShootAt(out, game, 340.0, "place-tunnel-snow.png");
    ShootAt(out, game, 480.0, "place-tunnel-snow-inside.png");
}

void TheDesertsHeatShimmer(Pictures& out) {
    GameDriver game(ARunIn("desert", "clear"));
    ShootAt(out, game, 260.0, "place-desert-shimmer.png");
}

// A quarter of a frame, each pixel the mean of a 4 x 4 block.
void PasteQuarter(const engine::FrameImage& frame, engine::FrameImage& sheet, int left,
                  int bottom) {
    const int w = frame.width / 4;
    const int h = frame.height / 4;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 4; ++dy) {
                    for (int dx = 0; dx < 4; ++dx) {
                        const size_t at =
                            (static_cast<size_t>(y * 4 + dy) * frame.width + x * 4 + dx) * 4 + c;
                        sum += frame.rgba[at];
                    }
                }
                const size_t to =
                    (static_cast<size_t>(bottom + y) * sheet.width + left + x) * 4 + c;
                sheet.rgba[to] = static_cast<uint8_t>(sum / 16);
            }
        }
    }
}

// From the desert into the snowy mountains: the blend runs from 2200 m to
// 2500 m, clear of the time of day's triggers (at 650 m and every 1200 m on),
// so the day holds across it. Seen from the high view, twenty-four frames half a second apart, read
// left to right and top to bottom.
void AStripAcrossAChangeOfPlace(Pictures& out) {
    const char* file = "place-strip-desert-to-mountains.png";
    GameDriver game(ARunIn("desert", "clear"));
    if (!DriveTo(game, 1950.0)) return out.Note(file, false);
    ToPhase(game, 0);
    // The high view: the ground either side shows, and no lorry passes
    // between the camera and the car.
    GameManager::Instance->_CameraButton();
    if (!DriveTo(game, 2160.0)) return out.Note(file, false);
    engine::Window& window = game.engine.Service<engine::Window>();
    constexpr int kColumns = 4;
    constexpr int kFrames = 24;
    engine::FrameImage sheet;
    for (int i = 0; i < kFrames; ++i) {
        if (i > 0) game.engine.RunFrames(29);
        window.CaptureNextFrame();
        game.engine.RunFrame();
        const engine::FrameImage& frame = window.capturedFrame();
        if (frame.empty()) return out.Note(file, false);
        if (sheet.empty()) {
            sheet.width = frame.width / 4 * kColumns;
            sheet.height = frame.height / 4 * (kFrames / kColumns);
            sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);
        }
        // Rows are stored bottom first: the first frame goes in the top row.
        const int row = kFrames / kColumns - 1 - i / kColumns;
        PasteQuarter(frame, sheet, (i % kColumns) * (frame.width / 4), row * (frame.height / 4));
    }
    out.Note(file, engine::WritePng(out.PathOf(file), sheet));
}

}  // namespace

void PlacePictures(Pictures& out) {
    ATunnelByDayAndByNight(out);
    SnowStopsUnderTheRoof(out);
    TheDesertsHeatShimmer(out);
    AStripAcrossAChangeOfPlace(out);
}

}  // namespace doc_pictures
