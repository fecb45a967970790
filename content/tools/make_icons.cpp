// Build step: draws the game's launcher icon at the sizes desktops ask for.
//   laneshift_make_icons OUT_FOLDER SIZE...
// Writes OUT_FOLDER/SIZExSIZE/laneshift.png for each size.
#include <filesystem>
#include <string>

#include "content/icon/app_icon.hpp"
#include "engine/core/log.hpp"
#include "engine/render/frame_image.hpp"

int main(int argc, char** argv) {
    if (argc < 3) {
        engine::Log::Error("usage: laneshift_make_icons OUT_FOLDER SIZE...");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    for (int i = 2; i < argc; ++i) {
        const int size = std::stoi(argv[i]);
        const std::filesystem::path folder =
            out / (std::to_string(size) + "x" + std::to_string(size));
        std::filesystem::create_directories(folder);
        if (!engine::WritePng((folder / "laneshift.png").string(), content::DrawAppIcon(size)))
            return 1;
    }
    return 0;
}
