#pragma once
// The pictures under docs/, in sets a run of the program may pick by name.
#include <string>

#include "engine/core/engine.hpp"
#include "engine/prefs/prefs.hpp"
#include "support/offscreen_gl.hpp"

namespace doc_pictures {

class Pictures {
  public:
    explicit Pictures(std::string folder) : folder_(std::move(folder)) {}
    // Draws the next frame of `engine`'s window into the folder as `file`.
    void Shoot(engine::Engine& engine, const std::string& file);
    // Writes what the context holds now as `file`.
    void Write(const testing_support::OffscreenGl& gl, const std::string& file);
    std::string PathOf(const std::string& file) const { return folder_ + "/" + file; }
    // Notes a picture as written or not, and says so.
    void Note(const std::string& file, bool ok);
    int written() const { return written_; }
    int failed() const { return failed_; }

  private:
    std::string folder_;
    int written_ = 0;
    int failed_ = 0;
};

// Every achievement marked earned before the launch, so no notice of one lies
// over a picture that is not about them.
void EarnedBefore(engine::Prefs& p);

// Each set draws its pictures from fresh launches of the game.
void ScreenPictures(Pictures& out);        // front-, phone-, modes-, levels-
void PlayPictures(Pictures& out);          // play-: runs as they play
void CarSelectionPictures(Pictures& out);  // garage-
void RunPanelPictures(Pictures& out);      // run-: the run's panels on their own
void ProgressPictures(Pictures& out);      // records-: records and upgrades' companions
void PlacePictures(Pictures& out);         // place-: tunnels, shimmer, a change of place
void ReplayPictures(Pictures& out);        // ghost-, replay-view, modes-daily-road
void SpeedPictures(Pictures& out);         // cockpit-, speed-: the feel of speed
void WeatherPictures(Pictures& out);       // weather-: rain as it plays

}  // namespace doc_pictures
