// Build step: writes every clip of the game as a WAV file into the asset folder.
//   laneshift_make_sounds OUT_FOLDER [REPLACEMENTS_FOLDER]
// A WAV of the same name in REPLACEMENTS_FOLDER (the repository's assets/audio)
// is used instead of the synthesized clip.
#include <exception>
#include <filesystem>
#include <fstream>

#include "content/sound/sound_export.hpp"
#include "engine/core/log.hpp"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        engine::Log::Error("usage: laneshift_make_sounds OUT_FOLDER [REPLACEMENTS_FOLDER]");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::filesystem::path replacements = argc == 3 ? argv[2] : "";
    try {
        if (!content::ExportClips(out, replacements)) return 1;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("audio: a clip recipe is broken: ") + error.what());
        return 1;
    }
    // Lets the build tell that the whole set was written.
    std::ofstream(out / ".generated") << "ok\n";
    return 0;
}
