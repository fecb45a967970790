/*
 * Launches the game from a Launch, steps it frame by frame and lets a test press its controls and
 * read back what is shown and heard. Launch settings are laid over the headless defaults, and the
 * profile is written in a callback handed to HeadlessGame. Time passes through Frames, which notes
 * newly started sound effects after each step, so a frame run straight on the engine is noticed
 * only at the next look. The input helpers step the game themselves before returning. Required
 * lookups end in Missing, which throws, while ButtonAt and Sounding answer null or zero for an
 * unknown name.
 */
#include "support/game/game_driver.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_system.hpp"
#include "engine/platform/application.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/base/profile_keys.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/frontend/preloader.hpp"
#include "game/frontend/quit_confirmation.hpp"
#include "game/run/game_manager.hpp"
#include "game/scenes/game_setup.hpp"
#include "game/util/audio_manager.hpp"
#include "sdk/ad_runtime.hpp"
#include "support/headless_game.hpp"

namespace testing_support {

void PlayerSomeWayIn(engine::Prefs& p) {
    using namespace game::ProfileKeys;
    p.SetInt(FirstTime, 1);
    p.SetInt(Currency, 12450);
    p.SetFloat(TotalDistance, 86.37f);
    p.SetInt(SelectedCarIndex, 3);
    p.SetInt(LevelReached, 6);
    p.SetInt(ModeKey(1), 1);
    p.SetInt(ModeKey(2), 1);
    // What those figures reach ("On the road", "Challenger") was earned before,
    // so no achievement's notice lies over the screens.
    for (const int id : {0, 8}) p.SetInt(IndexedKey(Achievement, id), 1);
}

namespace {

// Lays the launch's fields over the headless options, so whatever is not assigned here keeps its
// headless value.
engine::LaunchOptions LaunchOptionsFor(const Launch& launch) {
    engine::LaunchOptions o = HeadlessOptions();
    o.profilePath = launch.profileFile;
    o.device.platform = launch.platform;
    o.device.systemMemoryMb = launch.memoryMb;
    o.device.safeArea = launch.safeArea;
    o.tilt = launch.tilt;
    // The window size is passed on only with a window; the casts drop fractions, so a width of
    // 1280.9 becomes 1280.
    if (launch.window) {
        o.offscreenWindow = true;
        o.windowWidth = static_cast<int>(launch.window->x);
        o.windowHeight = static_cast<int>(launch.window->y);
    }
    return o;
}

// The car is copied even when empty, but a null place or weather leaves the headless default
// standing.
game::GameOptions GameOptionsFor(const Launch& launch) {
    game::GameOptions g = HeadlessGameOptions();
    g.ads = launch.ads;
    g.autopilot = launch.autopilot;
    g.car = launch.car;
    if (launch.place) g.place = launch.place;
    if (launch.weather) g.weather = launch.weather;
    return g;
}

}  // namespace

// The callback holds the launch by reference, and the default argument is a temporary, so neither
// may be used once construction is over.
GameDriver::GameDriver(const Launch& launch)
    : HeadlessGame(LaunchOptionsFor(launch), GameOptionsFor(launch), launch.scene,
                   [&launch](engine::Engine& e) {
                       if (launch.screen) {
                           e.Service<engine::Device>().SetScreenSize(
                               static_cast<int>(launch.screen->x),
                               static_cast<int>(launch.screen->y), 420.0f);
                       }
                       if (launch.profile) launch.profile(e.Service<engine::Prefs>());
                       // The flag is static and outlives a game, so it is assigned on every
                       // launch, false included; otherwise one test's value would reach the next.
                       game::Preloader::fromPreloader = launch.fromPreloader;
                   }) {}

void GameDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine.RunFrame();
        NoteSounds();
    }
}

// Rounds to the nearest frame: 5.5 s is 330 frames, and anything shorter than 1/120 s is none at
// all.
void GameDriver::Run(double seconds) {
    Frames(static_cast<int>(std::lround(seconds * 60.0)));
}

engine::Prefs& GameDriver::prefs() {
    return engine.Service<engine::Prefs>();
}
engine::Device& GameDriver::device() {
    return engine.Service<engine::Device>();
}
sdk::AdOverlay& GameDriver::ads() {
    return sdk::AdRuntime::Current().overlay();
}

// Reads the instance anew at each call and throws if it is null, as when a test asks for the menu
// before one exists.
game::MainMenuManager& GameDriver::menu() {
    return Found(game::MainMenuManager::Instance, "the main menu");
}

game::GameManager& GameDriver::run() {
    return Found(game::GameManager::Instance, "a run");
}

// An object of that name without a Button counts as missing too; no second object of the name is
// tried.
engine::Button& GameDriver::ButtonNamed(std::string_view name) {
    engine::GameObject* o = engine.Find(name);
    engine::Button* button = o ? o->GetComponent<engine::Button>() : nullptr;
    if (!button) Missing("a button named " + std::string(name));
    return *button;
}

// The label must match in full. Texts on a disabled canvas, or with no button at or above them,
// are passed over, and the first that fits wins when several read alike.
engine::Button& GameDriver::ButtonLabelled(std::string_view label) {
    for (engine::Text* text : engine.FindObjectsOfType<engine::Text>()) {
        if (text->text != label) continue;
        const auto* canvas = text->GetComponentInParent<engine::Canvas>();
        if (!canvas || !canvas->enabled()) continue;
        if (auto* button = text->GetComponentInParent<engine::Button>()) return *button;
    }
    Missing("a shown button labelled " + std::string(label));
}

// Null both when the path leads nowhere and when the object there has no Button. The panel itself
// must not be null.
engine::Button* GameDriver::ButtonAt(engine::Canvas* panel, std::string_view path) {
    engine::Transform* found = panel->transform().Find(path);
    return found ? found->gameObject().GetComponent<engine::Button>() : nullptr;
}

// Fires the click event directly, with no pointer and no hit test, so a covered button answers as
// well. Touch is the way through the UI system.
void GameDriver::Press(engine::Button& button) {
    button.onClick.Invoke();
    Frames(1);
}

// An object of that name that is no button does not end the search: the label is tried next. A
// failure is therefore reported as a missing label, even if a name was meant.
void GameDriver::Tap(std::string_view nameOrLabel) {
    engine::GameObject* o = engine.Find(nameOrLabel);
    engine::Button* named = o ? o->GetComponent<engine::Button>() : nullptr;
    Press(named ? *named : ButtonLabelled(nameOrLabel));
}

// Works out the point once, before the press, so a button that moves during the first frame is
// released where it used to be.
void GameDriver::Touch(const engine::Button& button) {
    engine::UiSystem& ui = engine.Service<engine::UiSystem>();
    const engine::Canvas& canvas = Found(button.GetComponentInParent<engine::Canvas>(), "a canvas");
    // The rect is in canvas units; the scale factor turns its middle into screen pixels.
    const engine::Vec2 c = button.GetComponent<engine::RectTransform>()->rect().center() *
                           canvas.ScaleFactorFor(ui.screenSize());
    // Canvas heights count from the bottom and pointer heights from the top: on a screen 1080
    // high, a middle 200 up is submitted at 880.
    const engine::Vec2 point{c.x, ui.screenSize().y - c.y};
    // Down and up carry the same pointer id, which makes them one touch, and a frame runs between
    // them so the press is handled before the release.
    ui.SubmitPointer({3, point, engine::PointerPhase::Down});
    Frames(1);
    ui.SubmitPointer({3, point, engine::PointerPhase::Up});
    Frames(1);
}

void GameDriver::Back() {
    auto& input = engine.Service<engine::InputSystem>();
    input.PressKey(engine::Key::Escape);
    Frames(1);
    input.ReleaseKey(engine::Key::Escape);
    Frames(1);
}

void GameDriver::Show(engine::Canvas* panel) {
    menu().EnablePanel(panel);
    Frames(1);
}

// Calls the health update directly, with no collision and no frame between hits; the caller must
// run frames to see what follows.
void Wreck(game::GameManager& gm) {
    for (int hit = 0; hit < 3; ++hit) gm.UpdateHealth();
}

void GameDriver::Wreck() {
    // Qualified because the member of the same name hides the free function here.
    testing_support::Wreck(run());
}

// Wants a run already past its countdown. The ad is closed only if one is showing, and a frame
// then lets the game carry on before the panel is read.
bool GameDriver::ReachGameOver() {
    Wreck();
    Run(9.0);  // the revive offer counts down, then the crashed panel
    if (ads().showing()) ads().Close();
    Frames(1);
    return run().gameover->enabled();
}

// The menu is asked first and the run only if there is no menu; with neither, the answer is empty.
// Names come in table order, so options opened over a paused run read "pause+options".
std::string GameDriver::Shown() {
    std::vector<std::pair<const char*, bool>> panels;
    if (const game::MainMenuManager* mm = game::MainMenuManager::Instance) {
        panels = {{"main menu", mm->mainmenu->enabled()},
                  {"options", mm->options->enabled()},
                  {"shop", mm->shop->enabled()},
                  {"mode selection", mm->modeselection->enabled()},
                  {"level selection", mm->levelselection->enabled()},
                  {"garage", mm->carselection->enabled()},
                  {"loading", mm->loading->enabled()}};
        if (const auto* quit = engine.FindObjectOfType<game::QuitConfirmation>())
            panels.push_back({"quit", quit->open()});
    } else if (const game::GameManager* gm = game::GameManager::Instance) {
        panels = {
            {"countdown", gm->resumecounter->enabled()}, {"gameplay", gm->gameplay->enabled()},
            {"revive", gm->revive->activeInHierarchy()}, {"pause", gm->pause->enabled()},
            {"options", gm->options->enabled()},         {"crashed", gm->crashed->enabled()},
            {"game over", gm->gameover->enabled()},      {"loading", gm->loading->enabled()}};
    }
    std::string shown;
    for (const auto& [name, on] : panels) {
        if (on) shown += (shown.empty() ? "" : "+") + std::string(name);
    }
    return shown;
}

// A name the audio manager does not know gives 0, just like silence. Voices are matched by clip,
// so two effects sharing one clip would be counted together.
int GameDriver::Sounding(const std::string& sound) {
    const game::AudioManager& audio = Found(game::AudioManager::Instance, "the audio manager");
    const game::Sound* s = game::AudioManager::Find(audio.sfxSounds, sound);
    if (!s) return 0;
    const engine::VoicePool& voices = engine::AudioSystem::Current()->voices();
    int n = 0;
    for (engine::VoiceId id : audio.sfxSource->oneShotVoices()) {
        if (voices.IsPlaying(id) && voices.ClipOf(id) == s->clip.get()) ++n;
    }
    return n;
}

// Looks for new sounds first, so one started by a direct call since the last frame is included.
// The reference is to the live list, which later frames extend and ClearPlayed empties.
const std::vector<std::string>& GameDriver::Played() {
    NoteSounds();
    return played_;
}

// Counts clip names, which is what NoteSounds stores, whereas Sounding looks its name up among the
// audio manager's effects.
int GameDriver::Played(const std::string& sound) {
    return static_cast<int>(std::ranges::count(Played(), sound));
}

void GameDriver::ClearPlayed() {
    // Marks everything already started as seen; without it, those sounds would turn up in the list
    // after the clear.
    NoteSounds();
    played_.clear();
}

// Adds each voice once by remembering the highest serial seen: after 7, a list of 5, 7, 8, 9 adds
// 8 and 9. This relies on the voices being listed in rising serial order.
void GameDriver::NoteSounds() {
    const game::AudioManager* audio = game::AudioManager::Instance;
    if (!audio || !audio->sfxSource) return;
    const engine::VoicePool& voices = engine::AudioSystem::Current()->voices();
    for (const engine::VoiceId id : audio->sfxSource->oneShotVoices()) {
        if (id.serial <= lastSerial_) continue;
        lastSerial_ = id.serial;
        if (const engine::AudioClip* clip = voices.ClipOf(id)) played_.push_back(clip->name());
    }
}

void GameDriver::Missing(std::string_view what) {
    throw std::runtime_error("not found: " + std::string(what));
}

}  // namespace testing_support
