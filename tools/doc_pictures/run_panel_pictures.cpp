// The run's panels on their own over a flat backdrop, landscape and portrait.
#include "pictures.hpp"
#include "support/game/run_panels.hpp"

namespace doc_pictures {

// Each orientation gets one offscreen surface and one set of panels, which its shots share in list
// order.
void RunPanelPictures(Pictures& out) {
    using testing_support::RunPanelsShot;
    const struct {
        int width, height;
        const std::vector<RunPanelsShot>& shots;
    } kOrientations[] = {{1920, 1080, testing_support::kRunPanelsLandscape},
                         {1080, 1920, testing_support::kRunPanelsPortrait}};
    for (const auto& o : kOrientations) {
        testing_support::OffscreenGl gl(o.width, o.height);
        // Without a surface nothing can be drawn: each shot of this orientation is noted as false,
        // and the loop still goes on to the next orientation.
        if (!gl.ok()) {
            for (const RunPanelsShot& shot : o.shots) out.Note(shot.file, false);
            continue;
        }
        testing_support::RunPanels run({static_cast<float>(o.width), static_cast<float>(o.height)},
                                       true);
        testing_support::FillRun(*run.gm);
        for (const RunPanelsShot& shot : o.shots) {
            testing_support::Settle(run, shot);
            // The surface is reused, so it is cleared before the frame is run; clearing afterwards
            // would wipe the panels before the write.
            gl.Clear(testing_support::kRunPanelsBackdrop);
            run.engine.RunFrame();
            out.Write(gl, shot.file);
        }
    }
}

}  // namespace doc_pictures
