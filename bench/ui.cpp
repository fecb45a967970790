// Cost of a dense interface screen: laying out and batching about 300 elements
// each frame on the CPU, and the same frame drawn through GL ES on an offscreen
// context (draw calls reported). Scenes: a static menu, and the same menu with
// 20 labels whose numbers change every frame (a busy heads-up display).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/display.hpp"
#include "engine/ui/sdf_shapes.hpp"
#include "engine/ui/ui_kit.hpp"
#include "engine/ui/ui_system.hpp"

namespace {

using namespace engine;

// A coin-like disc for the buttons, registered as the program starts.
float Disc(Vec2 p) {
    return sdf::Cut(sdf::Circle(p, {0, 0}, 0.9f), sdf::Circle(p, {0, 0}, 0.5f));
}
constexpr IconShape kDisc{"disc", Disc};
constexpr const IconShape* kIcons[] = {&kDisc};
[[maybe_unused]] const bool kIconsRegistered = ui::RegisterIcons(kIcons);

// Five panels of buttons, labels, bars and sliders: a dense shop or options menu.
std::vector<Text*> BuildDenseMenu() {
    std::vector<Text*> numbers;
    Canvas& canvas = UiKit::CreateCanvas("menu");
    GameObject& root = canvas.gameObject();
    UiKit::Element("backdrop", root, UiPlace::Fill()).AddComponent<Image>().sprite =
        Sprite::Gradient({0.1f, 0.2f, 0.4f, 1}, {0.9f, 0.4f, 0.4f, 1});
    for (int p = 0; p < 5; ++p) {
        GameObject& panel =
            UiKit::Panel(root, UiPlace::At({0, 0.5f}, {360, 1000}, {20 + 380.0f * p, 0}))
                .gameObject();
        for (int b = 0; b < 10; ++b) {
            UiKit::TextButton(panel, UiPlace::At({0.5f, 1}, {320, 60}, {0, -20 - 72.0f * b}),
                              "ITEM " + std::to_string(b), b % 3 == 0, kDisc);
        }
        for (int l = 0; l < 8; ++l) {
            Text& t = UiKit::Label(panel, UiPlace::At({0, 0}, {150, 30}, {20, 20 + 32.0f * l}),
                                   "12,345", FontFace::Display, 28.0f);
            if (numbers.size() < 20) numbers.push_back(&t);
            UiKit::Bar(panel, UiPlace::At({1, 0}, {150, 16}, {-20, 26 + 32.0f * l}), 0.1f * l);
        }
        UiKit::MakeSlider(panel, UiPlace::At({0.5f, 0}, {320, 40}, {0, 280}), 0.3f);
    }
    return numbers;
}

struct Screen {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    UiSystem* ui = nullptr;
    std::vector<Text*> numbers;
    std::string error;  // why a drawn screen has no GL context

    // A drawn screen gets an offscreen window first, for its GL ES context.
    explicit Screen(bool draw) {
        Log::SetMinimumLevel(Log::Level::Error);
        if (draw) {
            std::unique_ptr<Window> window =
                Window::Create(*engine, OffscreenWindow(1920, 1080), &error);
            if (!window) return;
            engine->AddService(std::move(window));
        }
        ui = &engine->AddService(std::make_unique<UiSystem>(UiSystem::Options{.draw = draw}));
        ui->SetScreenSize({1920, 1080});
        engine->RegisterScene(0, [this] { numbers = BuildDenseMenu(); });
        engine->LoadSceneNow(0);
    }
    void ChangeNumbers(int frame) {
        for (size_t i = 0; i < numbers.size(); ++i) {
            numbers[i]->text = std::to_string((frame * 37 + static_cast<int>(i) * 101) % 100000);
        }
    }
};

void Report(benchmark::State& state, Screen& screen) {
    state.counters["elements"] = static_cast<double>(screen.ui->Layout().elements().size());
    state.counters["vertices"] =
        static_cast<double>(screen.ui->BuildCanvasBatch().vertices().size());
}

void LayoutAndBatch(benchmark::State& state, bool changing) {
    Screen screen(false);
    int frame = 0;
    for (auto _ : state) {
        if (changing) screen.ChangeNumbers(++frame);
        benchmark::DoNotOptimize(screen.ui->BuildCanvasBatch().indices().data());
    }
    Report(state, screen);
}

void BM_DenseMenu_LayoutAndBatch(benchmark::State& state) {
    LayoutAndBatch(state, false);
}
void BM_DenseMenuChangingNumbers_LayoutAndBatch(benchmark::State& state) {
    LayoutAndBatch(state, true);
}

// The whole Render phase with a real GL ES context: batch, upload, draw.
void BM_DenseMenuChangingNumbers_RenderOffscreen(benchmark::State& state) {
    Screen screen(true);
    if (!screen.ui) {
        state.SkipWithError(screen.error.c_str());
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        screen.ChangeNumbers(++frame);
        screen.ui->Render();
    }
    Report(state, screen);
    state.counters["draw_calls"] = screen.ui->drawCalls();
}

}  // namespace

BENCHMARK(BM_DenseMenu_LayoutAndBatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DenseMenuChangingNumbers_LayoutAndBatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DenseMenuChangingNumbers_RenderOffscreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
