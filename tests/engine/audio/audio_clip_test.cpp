// Reading WAV files into clips, and the clip library's answers for missing files.
#include "engine/audio/audio_clip.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/audio/audio_clip_library.hpp"
#include "support/test_engine.hpp"

using engine::AudioClip;

namespace {

// The defaults describe a plain 16-bit mono PCM file, so `Wav({}, data)` is a valid file and each
// test case names only the fields it changes. The values go into the header unchecked, which lets
// a test build a file with an encoding the reader must refuse.
struct WavLayout {
    uint16_t format = 1;  // 1 PCM, 3 float
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
};

// A WAV file around raw sample bytes, written field by field as the format has it.
std::vector<uint8_t> Wav(const WavLayout& w, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out;
    // Writes the low `bytes` bytes of `v`, lowest first, because WAV numbers are little-endian
    // whatever the host is. The rate 22050 is 0x5622, so with four bytes it becomes 22 56 00 00.
    const auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    // Chunk names are exactly four characters with no terminator, so "fmt " needs its trailing
    // space.
    const auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    // The size of one sample for every channel: 2 channels of 8 bits give 2 bytes, 1 channel of 32
    // bits gives 4. The header needs it twice, for the bytes per second and for the block size.
    const uint32_t frameBytes = w.channels * w.bits / 8u;
    tag("RIFF");
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and
    // 8 of the data chunk's header make 36, plus the samples.
    put(36 + static_cast<uint32_t>(data.size()), 4);
    tag("WAVE");
    tag("fmt ");
    // The length of the six format fields below: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    put(16, 4);
    put(w.format, 2);
    put(w.channels, 2);
    put(w.rate, 4);
    put(w.rate * frameBytes, 4);
    put(frameBytes, 2);
    put(w.bits, 2);
    tag("data");
    put(static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Copies the values' memory as it stands, so T must be trivially copyable. The bytes keep the
// host's order, which is the order of a WAV file on a little-endian machine.
template <class T>
std::vector<uint8_t> Bytes(const std::vector<T>& values) {
    std::vector<uint8_t> out(values.size() * sizeof(T));
    std::memcpy(out.data(), values.data(), out.size());
    return out;
}

// A 16-bit mono WAV file of `frames` equal samples at `path`.
void WriteWav(const std::string& path, size_t frames) {
    // The callers check only frame counts, lengths and names, so any sample value would do. The
    // stream below is a temporary: it closes at the end of its statement, and the file is complete
    // when this returns.
    const auto bytes = Wav({}, Bytes(std::vector<int16_t>(frames, 7)));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

TEST(AudioClipLoad, ReadsEachEncodingAs16BitAtItsOwnRate) {
    struct Case {
        const char* what;
        WavLayout layout;
        std::vector<uint8_t> data;
        int channels;
        std::vector<int16_t> expected;
    };
    // The expected values follow from each encoding's scale. 8-bit samples are unsigned around
    // 128, so 255 becomes (255 - 128) * 256 = 32512 and 0 becomes -32768. Floats run from -1 to 1,
    // so 0.5 becomes 16384.
    const Case cases[] = {
        {"16-bit mono",
         {},
         Bytes(std::vector<int16_t>{0, 1000, -32768, 32767}),
         1,
         {0, 1000, -32768, 32767}},
        {"8-bit stereo",
         {.channels = 2, .rate = 11025, .bits = 8},
         {128, 255, 0, 128},
         2,
         {0, 32512, -32768, 0}},
        {"float mono",
         {.format = 3, .rate = 48000, .bits = 32},
         Bytes(std::vector<float>{0.0f, 0.5f, -1.0f}),
         1,
         {0, 16384, -32768}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AudioClip clip = AudioClip::LoadWav(Wav(c.layout, c.data), c.what);
        EXPECT_EQ(clip.channels(), c.channels);
        // The clip keeps the file's rate, and nothing is resampled to a common one.
        EXPECT_EQ(clip.sampleRate(), static_cast<int>(c.layout.rate));
        // Fatal on a mismatch, because the loop below indexes the clip's samples by the expected
        // count.
        ASSERT_EQ(clip.samples().size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            // One step of tolerance leaves the float scale open: 0.5 may become 16384 or, scaled
            // by 32767, 16383.
            EXPECT_NEAR(clip.samples()[i], c.expected[i], 1) << "sample " << i;
        }
    }
}

TEST(AudioClipLoad, ABadFileGivesAnEmptyClip) {
    testing_support::TempDir dir;
    // 44 bytes of header and 200 of samples. The first 20 bytes, used below, end right after the
    // format chunk's length, before any of its fields.
    const std::vector<uint8_t> good = Wav({}, Bytes(std::vector<int16_t>(100, 5)));
    const std::vector<uint8_t> cases[] = {
        {},                                               // nothing at all
        {good.begin(), good.begin() + 20},                // cut off inside the header
        std::vector<uint8_t>(200, 0x41),                  // not a WAV file
        Wav({.format = 0x55}, std::vector<uint8_t>(64)),  // an encoding SDL cannot read
        Wav({}, {}),                                      // no samples at all
    };
    for (const auto& bytes : cases) {
        // An empty clip is the one answer to every kind of failure, so a caller has a single thing
        // to check.
        EXPECT_TRUE(AudioClip::LoadWav(bytes, "bad").empty());
    }
    EXPECT_TRUE(AudioClip::LoadWav(dir.File("missing.wav")).empty());
}

// SDL's allocations, as the WAV reader makes them.
struct LargestSdlAllocation {
    // Static because SDL takes plain function pointers, so the lambdas below cannot carry an
    // object. The constructor does not reset it: it holds the largest request seen so far in the
    // program.
    static inline size_t largest = 0;
    static inline SDL_malloc_func malloc_ = nullptr;
    static inline SDL_calloc_func calloc_ = nullptr;
    static inline SDL_realloc_func realloc_ = nullptr;
    static inline SDL_free_func free_ = nullptr;
    // The real functions must be saved before they are replaced, since the lambdas call through
    // them. Only one watch may live at a time: a second would save the first one's lambdas as the
    // real functions, and they would then call themselves without end.
    LargestSdlAllocation() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        // malloc and realloc raise `largest` before the real call, so a request that fails counts
        // too.
        SDL_SetMemoryFunctions(
            [](size_t n) { return malloc_(largest = std::max(largest, n)); },
            [](size_t n, size_t each) { return calloc_(n, each); },
            [](void* p, size_t n) { return realloc_(p, largest = std::max(largest, n)); },
            [](void* p) { free_(p); });
    }
    // Puts the real functions back. Blocks taken during the watch came from them, so they can
    // still be freed afterwards.
    ~LargestSdlAllocation() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
};

TEST(AudioClipLoad, AChunkClaimingMoreThanTheFileHoldsIsRefusedBeforeAnythingIsSetAside) {
    std::vector<uint8_t> bytes = Wav({}, Bytes(std::vector<int16_t>(40, 5)));
    // The data chunk's size is the four bytes just before the 80 bytes of samples: 124 - 80 - 4 =
    // 40.
    const size_t sizeField = bytes.size() - 80 - 4;
    // Lowest byte first, 00 00 00 F0 reads as 0xF0000000, with just 80 bytes behind it.
    for (int i = 0; i < 4; ++i) bytes[sizeField + i] = i == 3 ? 0xF0 : 0x00;  // 4 GB of samples
    const LargestSdlAllocation watch;
    EXPECT_TRUE(AudioClip::LoadWav(bytes, "huge").empty());
    // SDL also reads a file from its "WAVE" mark on, without the RIFF header.
    EXPECT_TRUE(AudioClip::LoadWav({bytes.begin() + 8, bytes.end()}, "headless").empty());
    // One megabyte lies far above what these tiny files need and far below what the header claims,
    // so the test fails if the claimed size is ever requested.
    EXPECT_LT(LargestSdlAllocation::largest, 1u << 20);
    // The counterpart: a data chunk that fills the file exactly to its end must still load.
    const std::vector<uint8_t> good = Wav({}, Bytes(std::vector<int16_t>(41, 5)));
    EXPECT_EQ(AudioClip::LoadWav(good, "odd").frames(), 41u);
}

TEST(AudioClipLoad, ReadsAFileAndNamesTheClipAfterIt) {
    testing_support::TempDir dir;
    WriteWav(dir.File("Blip.wav"), 2205);
    // The name is the file's, without folder or extension. 2205 frames at the default rate of
    // 22050 last 0.1 s.
    const AudioClip clip = AudioClip::LoadWav(dir.File("Blip.wav"));
    EXPECT_EQ(clip.name(), "Blip");
    EXPECT_DOUBLE_EQ(clip.lengthSeconds(), 0.1);
}

// Opening the stream empties an existing file, so the cases below can reuse one path without old
// bytes staying behind.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A long 16-bit file streams, and gives the frames it would hold whole; any
// other loads whole.
TEST(AudioClipLoad, ALong16BitFileStreamsTheFramesItWouldHoldWhole) {
    testing_support::TempDir dir;
    std::vector<int16_t> ramp(2 * 3000);  // 3 s of stereo at 1 kHz
    // Runs from -15000 to 14995, within 16 bits, and no value repeats, so a read from the wrong
    // frame or channel cannot match by chance.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(i * 5 - 15000);
    const std::vector<uint8_t> stereo = Wav({.channels = 2, .rate = 1000}, Bytes(ramp));
    // The whole stereo file lasts 3 s, between the limits of 2.5 and 3.5. The cut one lacks its
    // last 100 frames while its header still claims them. The 8-bit file also lasts 3 s, past its
    // limit of 1, yet is not streamed because of its encoding.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        double streamAfter;
        bool streamed;
        size_t frames;
    } cases[] = {
        {"longer than the limit", stereo, 2.5, true, 3000},
        {"shorter than the limit", stereo, 3.5, false, 3000},
        {"cut short: refused, as held whole", {stereo.begin(), stereo.end() - 400}, 2.5, false, 0},
        {"8-bit", Wav({.rate = 1000, .bits = 8}, std::vector<uint8_t>(3000, 200)), 1.0, false,
         3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.File("Music.wav");
        WriteBytes(path, c.bytes);
        const AudioClip clip = AudioClip::Load(path, c.streamAfter);
        EXPECT_EQ(clip.streamed(), c.streamed);
        EXPECT_EQ(clip.frames(), c.frames);
        EXPECT_EQ(clip.name(), "Music");
        // The same file held in memory is the reference for both the frame count and the samples.
        const AudioClip whole = AudioClip::LoadWav(path);
        ASSERT_EQ(whole.frames(), c.frames);
        // With no frames, `c.frames - 10` would wrap round and the modulo below would divide by
        // zero.
        if (c.frames == 0) continue;
        // Across the end, on into the start, as a loop plays it.
        const size_t channels = static_cast<size_t>(whole.channels());
        std::vector<int16_t> read(30 * channels), expected;
        // Starts at frame 2990 of 3000: ten frames up to the end, then twenty from the start.
        clip.ReadFrames(c.frames - 10, 30, read.data());
        for (size_t f = c.frames - 10; f < c.frames + 20; ++f) {
            for (size_t ch = 0; ch < channels; ++ch) {
                // The modulo folds a position past the end back into the clip: frame 3005 is frame
                // 5.
                expected.push_back(whole.samples()[(f % c.frames) * channels + ch]);
            }
        }
        EXPECT_EQ(read, expected);
    }
}

// Each refused clip has one thing wrong. Nine samples divide evenly into three channels, so there
// the channel count alone is at fault; in stereo they leave half a frame.
TEST(AudioClip, RejectsLayoutsItCannotPlay) {
    EXPECT_TRUE(AudioClip("three", 44100, 3, std::vector<int16_t>(9)).empty());
    EXPECT_TRUE(AudioClip("no rate", 0, 1, std::vector<int16_t>(9)).empty());
    EXPECT_TRUE(AudioClip("half frame", 44100, 2, std::vector<int16_t>(9)).empty());
    EXPECT_FALSE(AudioClip("fine", 44100, 2, std::vector<int16_t>(10)).empty());
}

TEST(AudioClipLibrary, SharesLoadedClipsAndAnswersMissingOnesWithSilence) {
    testing_support::TempDir dir;
    WriteWav(dir.File("Gear.wav"), 100);
    engine::AudioClipLibrary library(dir.path());
    const auto gear = library.Get("Gear");
    EXPECT_EQ(gear->frames(), 100u);
    // Compares the pointers: a second request gives the same clip object, not an equal copy.
    EXPECT_EQ(library.Get("Gear"), gear);
    const auto missing = library.Get("gear");  // names are exact
    // The library never answers this with null, so callers can use the result unchecked; an empty
    // clip plays as nothing.
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->empty());
}

}  // namespace
