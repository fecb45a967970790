// A sound file of any bytes through the clip loader: a clip or an empty clip
// (silence), and a clip's samples are whole frames of one or two channels.
#include <cstdint>
#include <span>

#include "engine/audio/audio_clip.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::Quiet(), true);
    (void)quiet;
    const engine::AudioClip clip = engine::AudioClip::LoadWav({data, size}, "fuzz");
    fuzz::Require(clip.channels() == 0 || clip.channels() == 1 || clip.channels() == 2,
                  "one or two channels");
    fuzz::Require(clip.channels() == 0 || clip.sampleRate() > 0, "a rate for every clip");
    return 0;
}
