#pragma once
// The game's own command-line options. The engine parses them with its own
// and lists them in --help; see `GameOptionTable`.
#include <optional>
#include <string>

#include "engine/platform/command_line.hpp"

namespace game {

struct GameOptions {
    bool autopilot = false;                   // a scripted player drives and taps
    bool fps = false;                         // show the frame rate; stored as the choice
    std::optional<int> car;                   // stored as the selected car at launch
    std::optional<std::string> ads;           // always | never | random
    std::optional<std::string> store;         // always | never | random: payments go through
    std::optional<std::string> audition;      // a folder to write clips to, or "play"
    std::optional<std::string> gallery;       // ui | render | content
    std::optional<std::string> galleryShots;  // folder for the content gallery's pictures
    std::optional<std::string> replay;        // a replay file to watch
    std::optional<std::string> verify;        // a replay file to re-simulate and check
    std::optional<std::string> place;         // the endless road starts in this place
    std::optional<std::string> weather;       // held for the whole run
};

// The options, each writing into `o`, which must outlive the table.
engine::CommandLineOptions GameOptionTable(GameOptions& o);

}  // namespace game
