/*
 * Packs the icons and the glyphs of every face into one distance-field texture, on background
 * threads, and keeps the result for the whole process. Font files are read on the calling thread,
 * each face is then built by its own task, and one thread packs the finished cells and fixes up
 * the glyphs. The public functions share one state: each takes its mutex before calling the Locked
 * helpers, which expect it to be held.
 */
#include "engine/ui/ui_atlas.hpp"

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

#include "engine/core/asset_file.hpp"
#include "engine/core/log.hpp"

namespace engine::ui {
namespace {

// Glyphs in `font` refer to `cells` by index; Build turns those into atlas indices.
struct FaceBuild {
    Font font;
    std::vector<SdfCell> cells;
    bool ok = false;
};

struct FontFile {
    std::string path;
    std::vector<uint8_t> bytes;
};

// Read on the main thread: SDL keeps an error message per thread that calls it
// and never frees those of threads it did not start, and a missing candidate
// sets one.
std::vector<FontFile> ReadCandidates(FontFace face) {
    std::vector<FontFile> files;
    for (const std::string& path : FontCandidates(face)) {
        // A file that can't be read and an empty one are treated alike and skipped, so the list
        // may come back empty. The order of preference is kept.
        std::vector<uint8_t> bytes = ReadWholeFile(path).value_or(std::vector<uint8_t>());
        if (!bytes.empty()) files.push_back({path, std::move(bytes)});
    }
    return files;
}

// Takes the first file that parses. With no files, or none readable, `ok` stays false and Build
// finds a replacement face.
FaceBuild BuildFace(const std::vector<FontFile>& files) {
    FaceBuild build;
    for (const FontFile& file : files) {
        if (BuildFont(file.bytes, build.font, build.cells, 0)) {
            build.ok = true;
            return build;
        }
        Log::Warn("ui: " + file.path + " is not a readable font; trying the next location");
    }
    return build;
}

// The face to borrow when one is missing: display and body stand in for each other.
FontFace Substitute(FontFace face) {
    return face == FontFace::Display ? FontFace::BodyBold : FontFace::Display;
}

using FontFiles = std::array<std::vector<FontFile>, kFontFaceCount>;

FontFiles ReadAllCandidates() {
    FontFiles files;
    for (int f = 0; f < kFontFaceCount; ++f) files[f] = ReadCandidates(static_cast<FontFace>(f));
    return files;
}

std::unique_ptr<UiAtlas> Build(const FontFiles& files) {
    auto result = std::make_unique<UiAtlas>();
    std::future<FaceBuild> faces[kFontFaceCount];
    for (int f = 0; f < kFontFaceCount; ++f) {
        // The bytes are passed by reference, not copied, so `files` must outlive the tasks; every
        // one is waited for before Build returns.
        faces[f] = std::async(std::launch::async, BuildFace, std::cref(files[f]));
    }
    std::vector<SdfCell> icons;
    for (const IconShape* shape : RegisteredIcons()) icons.push_back(IconCell(*shape));

    FaceBuild built[kFontFaceCount];
    // Collected by face number, not by which task ends first, so cells are added in the same order
    // on each run.
    for (int f = 0; f < kFontFaceCount; ++f) built[f] = faces[f].get();
    SdfAtlas& atlas = result->atlas;
    std::vector<int> iconCells;
    for (const SdfCell& cell : icons) iconCells.push_back(atlas.Add(cell));
    int cellBase[kFontFaceCount] = {};
    for (int f = 0; f < kFontFaceCount; ++f) {
        // Where the face's cells start in the atlas, or -1 if it has none. If the first lands at
        // index 40, a glyph with cell 3 becomes cell 43, which relies on Add numbering cells
        // consecutively.
        cellBase[f] = -1;
        for (const SdfCell& cell : built[f].cells) {
            const int index = atlas.Add(cell);
            if (cellBase[f] < 0) cellBase[f] = index;
        }
    }
    atlas.Finish();
    for (int cell : iconCells) result->icons.push_back(atlas.Region(cell));
    for (int f = 0; f < kFontFaceCount; ++f) {
        if (!built[f].ok) continue;
        Font& font = result->fonts[f] = std::move(built[f].font);
        for (Glyph& g : font.glyphs) {
            if (g.cell < 0) continue;
            g.cell += cellBase[f];
            g.uv = atlas.Region(g.cell);
        }
    }
    // A separate pass, because a borrowed font must already hold its atlas cells and regions when
    // it is copied.
    for (int f = 0; f < kFontFaceCount; ++f) {
        if (built[f].ok) continue;
        const FontFace face = static_cast<FontFace>(f);
        int other = static_cast<int>(Substitute(face));
        for (int g = 0; g < kFontFaceCount && !built[other].ok; ++g) other = g;
        const std::string name = FontCandidates(face).back();
        if (built[other].ok) {
            Log::Warn("ui: font " + name + " not found; using another face in its place");
            result->fonts[f] = result->fonts[other];
        } else {
            Log::Warn("ui: font " + name +
                      " not found and no other face to use; text shows as boxes");
            result->fonts[f] = BoxFont();
        }
    }
    return result;
}

// `pending` is valid while a build is under way; AtlasLocked moves its result into `atlas`, which
// then stays put.
struct Shared {
    std::mutex mutex;
    std::future<std::unique_ptr<UiAtlas>> pending;
    std::unique_ptr<UiAtlas> atlas;
};

Shared& TheShared() {
    static Shared shared;
    return shared;
}

void PrepareLocked(Shared& shared) {
    if (shared.atlas || shared.pending.valid()) return;
    // The capture reads the files before the task starts, so on the caller's thread, and the
    // lambda owns them while Build uses references to them.
    shared.pending =
        std::async(std::launch::async, [files = ReadAllCandidates()] { return Build(files); });
}

UiAtlas& AtlasLocked(Shared& shared) {
    PrepareLocked(shared);
    // Waits with the mutex held, so other callers queue here too. get() leaves `pending` invalid,
    // which is why PrepareLocked also checks `atlas`.
    if (!shared.atlas) shared.atlas = shared.pending.get();
    return *shared.atlas;
}

}  // namespace

const UiAtlas& SharedUiAtlas() {
    Shared& shared = TheShared();
    std::lock_guard lock(shared.mutex);
    return AtlasLocked(shared);
}

void PrepareSharedUiAtlas() {
    Shared& shared = TheShared();
    std::lock_guard lock(shared.mutex);
    PrepareLocked(shared);
}

const SdfAtlas& SharedUiAtlasForUpload() {
    Shared& shared = TheShared();
    std::lock_guard lock(shared.mutex);
    UiAtlas& atlas = AtlasLocked(shared);
    // The same fonts and icons pack the same way, so every region still holds.
    if (atlas.atlas.texels().empty()) atlas.atlas = std::move(Build(ReadAllCandidates())->atlas);
    return atlas.atlas;
}

void ReleaseSharedUiAtlasTexels() {
    Shared& shared = TheShared();
    std::lock_guard lock(shared.mutex);
    AtlasLocked(shared).atlas.ReleaseTexels();
}

}  // namespace engine::ui
