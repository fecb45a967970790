// doc_pictures [--out FOLDER] [SET...]: draws the pictures under docs/ (or
// into FOLDER) offscreen in software. The sets are screens, play, garage, run,
// progress, places, replays, speed and weather; with none named, all of them.
// Exits 1 if a picture was not written.
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "pictures.hpp"

namespace {

struct Set {
    const char* name;
    void (*draw)(doc_pictures::Pictures&);
};
constexpr Set kSets[] = {
    {"screens", doc_pictures::ScreenPictures},      {"play", doc_pictures::PlayPictures},
    {"garage", doc_pictures::CarSelectionPictures}, {"run", doc_pictures::RunPanelPictures},
    {"progress", doc_pictures::ProgressPictures},   {"places", doc_pictures::PlacePictures},
    {"replays", doc_pictures::ReplayPictures},      {"speed", doc_pictures::SpeedPictures},
    {"weather", doc_pictures::WeatherPictures},
};

int Usage() {
    std::fprintf(stderr,
                 "usage: doc_pictures [--out FOLDER] "
                 "[screens|play|garage|run|progress|places|replays|speed|weather]...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = LANESHIFT_SOURCE_DIR "/docs";
    std::set<std::string> wanted;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            folder = argv[++i];
            continue;
        }
        bool known = false;
        for (const Set& s : kSets) known = known || argv[i] == std::string(s.name);
        if (!known) return Usage();
        wanted.insert(argv[i]);
    }
    doc_pictures::Pictures out(folder);
    for (const Set& s : kSets) {
        if (wanted.empty() || wanted.contains(s.name)) s.draw(out);
    }
    std::printf("%d pictures written into %s, %d failed\n", out.written(), folder.c_str(),
                out.failed());
    return out.failed() == 0 ? 0 : 1;
}
