/*
 * Builds the table that links each command-line option to a field of GameOptions. A row gives the
 * name, the form of its value, the help text and a handler that checks the value and writes it. An
 * option left off the command line leaves its field at the default, which for the optional ones
 * means empty.
 */
#include "game/scenes/game_options.hpp"

#include "content/cars/player_cars.hpp"

namespace game {

engine::CommandLineOptions GameOptionTable(GameOptions& o) {
    using namespace engine::options;
    // Makes a handler that copies the text into the field, so nothing depends on the view
    // afterwards. The inner capture refers to the field itself, not to the parameter, and stays
    // valid once this lambda has returned.
    auto store = [](std::optional<std::string>& target) {
        return [&target](std::string_view v) { target = std::string(v); };
    };
    // The allowed words appear twice in a row, in the value's form and in OneOf, and must be
    // changed together. A new --gallery word also needs a branch in InstallGame, which compares
    // the text.
    return {
        {"--autopilot", "",
         "a scripted player: drives the run, and from the menus plays the whole game round",
         Flag(o.autopilot)},
        {"--fps", "", "show the frame rate (stored, like the options' switch)", Flag(o.fps)},
        {"--car", "N", "drive car N (0 hatchback .. 9 supercar); stored as the selected car",
         Number<int>(0, content::kPlayerCarCount - 1, [&o](int n) { o.car = n; })},
        {"--ads", "always|never|random", "whether the stand-in ad networks fill",
         OneOf({"always", "never", "random"}, store(o.ads))},
        {"--store", "always|never|random",
         "whether the stand-in store takes a confirmed payment or declines it",
         OneOf({"always", "never", "random"}, store(o.store))},
        {"--audition", "DIR|play", "write every sound clip to DIR, or play them in turn",
         Text(o.audition)},
        {"--gallery", "ui|render|content",
         "show the interface gallery, the renderer's orbit scene, or the 3D content",
         OneOf({"ui", "render", "content"}, store(o.gallery))},
        {"--gallery-shots", "DIR", "write the content gallery's pictures to DIR and exit",
         Text(o.galleryShots)},
        {"--replay", "FILE", "play a recorded run back (the profile is left untouched)",
         Text(o.replay)},
        {"--verify", "FILE",
         "re-simulate a recorded run headless and print whether it reaches what it claims",
         Text(o.verify)},
        {"--place", "countryside|coast|desert|mountains|city",
         "start the endless road in this place (a challenge level keeps its own)",
         OneOf({"countryside", "coast", "desert", "mountains", "city"}, store(o.place))},
        {"--weather", "clear|rain|fog|snow", "hold this weather for the whole run",
         OneOf({"clear", "rain", "fog", "snow"}, store(o.weather))},
    };
}

}  // namespace game
