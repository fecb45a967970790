// A command line of any words (the input split at its zero bytes) through the
// engine's and the game's option tables: it parses or is refused with a message.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/launch_options.hpp"
#include "fuzz_support.hpp"
#include "game/scenes/game_options.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::Quiet(), true);
    (void)quiet;
    std::vector<std::string> words{"laneshift"};
    std::string word;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (!word.empty()) words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());
    argv.push_back(nullptr);
    game::GameOptions game;
    const engine::ParseResult parsed = engine::ParseCommandLine(
        static_cast<int>(words.size()), argv.data(), game::GameOptionTable(game));
    if (!parsed.error.empty()) return 0;
    const engine::LaunchOptions& o = parsed.options;
    fuzz::Require(o.windowWidth >= 160 && o.windowHeight >= 120, "a window inside its limits");
    fuzz::Require(!o.seconds || *o.seconds == *o.seconds, "no NaN seconds");
    return 0;
}
