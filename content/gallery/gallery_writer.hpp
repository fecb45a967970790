#pragma once
// Writes the gallery's screenshots without a display.
#include <string>

namespace content {

struct GalleryShotOptions {
    int quality = 2;
    int width = 1280;
    int height = 720;
};

// Renders every gallery view in an offscreen window and writes it as a PNG
// into `directory` (which must exist), printing one line of figures per view.
// Returns the process exit status: 0 when every picture was written, 1 when
// no GL context could be had or a file could not be written.
int WriteContentGallery(const std::string& directory, const GalleryShotOptions& options = {});

}  // namespace content
