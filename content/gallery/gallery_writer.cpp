/*
 * Renders the gallery views offscreen, one after another in a single engine, and saves each as a
 * PNG. Each view is registered as a scene, loaded, run for some frames and then captured. A failed
 * write is remembered in the exit status but does not stop the remaining views.
 */
#include "content/gallery/gallery_writer.hpp"

#include <chrono>
#include <cstdio>

#include "content/gallery/gallery_scene.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/ui_system.hpp"

namespace content {
namespace {

// Frames before the picture: particles and trails settle, pickups bob.
constexpr int kWarmUpFrames = 20;

}  // namespace

int WriteContentGallery(const std::string& directory, const GalleryShotOptions& options) {
    engine::Engine engine;
    std::string error;
    const std::optional<engine::Display> display =
        engine::AddDisplay(engine, engine::OffscreenWindow(options.width, options.height), &error);
    if (!display) {
        std::fprintf(stderr, "gallery: %s\n", error.c_str());
        return 1;
    }
    engine::Window& shots = display->window;
    engine::Renderer& drawing = display->renderer;
    drawing.SetQualityLevel(options.quality);
    // Added after the renderer, so the captions draw over the scene.
    engine.AddService(std::make_unique<engine::UiSystem>());

    int status = 0;
    int index = 0;
    for (const GalleryViewInfo& info : GalleryViews()) {
        const auto started = std::chrono::steady_clock::now();
        // Still turntables hold their heading, so the warm-up frames do not turn the models.
        engine.RegisterScene(index, [view = info.view, quality = options.quality] {
            BuildContentGallery(view, {.quality = quality, .still = true});
        });
        // Loads the scene just registered at this index, then moves on; the build time printed
        // below includes this load.
        engine.LoadSceneNow(index++);
        const double build_ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count();
        engine.RunFrames(kWarmUpFrames);
        // The capture has to be requested before the frame it records, here the one after the 20
        // warm-up frames.
        shots.CaptureNextFrame();
        engine.RunFrame();
        const std::string path = directory + "/" + info.fileName;
        if (!engine::WritePng(path, shots.capturedFrame())) {
            status = 1;
            // Skips the figures for a picture that was not saved, while status stays 1 even if
            // later ones succeed.
            continue;
        }
        const engine::FrameStats& s = drawing.stats();
        std::printf("%s: built in %.1f ms, %d triangles, %d draw calls, %d objects drawn\n",
                    path.c_str(), build_ms, s.triangles, s.drawCalls, s.instances);
    }
    return status;
}

}  // namespace content
