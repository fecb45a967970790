// The replay file: what is written reads back the same, and a file that is
// cut short, damaged, foreign or beyond this build is refused with a reason.
#include "game/run/run_replay.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/run/replay_player.hpp"

namespace {

using namespace game;

// Fills the fields with mostly distinct, non-default values, so that a field left out or swapped
// by the encoder shows up in ExpectSame. Other tests lean on its numbers: version 1.2.3, 95 frames
// and the tick counts.
RunReplay SmallRun() {
    RunReplay r;
    r.version = "1.2.3";
    r.setup = {.mode = GameMode::kChallenge,
               .trafficDirection = 1,
               .level = 4,
               .car = 7,
               .paint = 3,
               .quality = 1,
               .seed = 0xFEDCBA9876543210ull,
               .roadSeed = 99,
               .upgrades = {{2, 5, 0, 1}},
               .closeCallChain = {.window_ms = 2500, .cap = 4},
               .day = 20821,
               .startPlace = 3,
               .heldWeather = 1};
    r.clocks = {.time = 12.345,
                .unscaledTime = 20.5,
                .fixedAccumulator = 0.0125,
                .timeScale = 0.0,
                .frameCount = 1234};
    // Frames whose index is a multiple of 7 (0, 7, up to 91) get 5 ticks, which makes 14 of the
    // 95. The first input value changes once at frame 50, the second flips on each frame, and the
    // third is set just for frames 91 to 94, so long runs and constant changes are both written.
    for (uint32_t k = 0; k < 95; ++k) {
        ReplayFrame f;
        f.ticks = k % 7 == 0 ? 5 : 4;
        f.input = {static_cast<int8_t>(k < 50 ? -100 : 64), static_cast<uint8_t>(k % 2 ? 200 : 0),
                   static_cast<uint8_t>(k > 90 ? 37 : 0)};
        f.advertisement = k >= 60 && k < 70;
        r.frames.push_back(f);
    }
    // Replaces the 4 ticks frame 3 was given in the loop, which is why the expected length in
    // ReadsBackWhatWasWritten subtracts 4 before adding 100000.
    r.frames[3].ticks = 100000;  // a stall longer than a byte
    // Two events share frame 10, so their order within a frame has to survive as well. Frame 94 is
    // the last index of the 95 frames.
    r.events = {{10, RunEvent::kPause, ReplayEvent::When::kUpdates},
                {10, RunEvent::kResume},
                {52, RunEvent::kHorn},
                {94, RunEvent::kRevive, ReplayEvent::When::kBeforeFrame}};
    r.checkpoints = {0xDEADBEEF, 0x01234567, 7};
    // Standing, then off down the road and across a lane; a step wider than a byte.
    r.path = {{-350, 4000}, {-350, 4000}, {-350, 4410}, {-200, 5190}, {0, 6000}, {0, 90000}};
    // The claimed frame count equals the number of frames recorded above;
    // ARunThisBuildCannotPlayIsNamed raises it to 96 to get a refusal.
    r.claim = {.frames = 95,
               .score = 123.5f,
               .distanceKm = 1.25f,
               .overspeedSeconds = 3.5f,
               .closeCalls = 4,
               .collectedCoins = 6,
               .coins = 71,
               .finished = true};
    return r;
}

// The setup is compared field by field, so a failure names the field that differs; a field added
// to the setup needs its own line here, or its loss goes unnoticed. The other parts are compared
// as a whole by their own equality.
void ExpectSame(const RunReplay& a, const RunReplay& b) {
    EXPECT_EQ(a.version, b.version);
    EXPECT_EQ(a.setup.mode, b.setup.mode);
    EXPECT_EQ(a.setup.trafficDirection, b.setup.trafficDirection);
    EXPECT_EQ(a.setup.level, b.setup.level);
    EXPECT_EQ(a.setup.car, b.setup.car);
    EXPECT_EQ(a.setup.paint, b.setup.paint);
    EXPECT_EQ(a.setup.quality, b.setup.quality);
    EXPECT_EQ(a.setup.seed, b.setup.seed);
    EXPECT_EQ(a.setup.roadSeed, b.setup.roadSeed);
    EXPECT_EQ(a.setup.upgrades, b.setup.upgrades);
    EXPECT_EQ(a.setup.closeCallChain.window_ms, b.setup.closeCallChain.window_ms);
    EXPECT_EQ(a.setup.closeCallChain.cap, b.setup.closeCallChain.cap);
    EXPECT_EQ(a.setup.day, b.setup.day);
    EXPECT_EQ(a.setup.startPlace, b.setup.startPlace);
    EXPECT_EQ(a.setup.heldWeather, b.setup.heldWeather);
    EXPECT_EQ(a.clocks, b.clocks);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.events, b.events);
    EXPECT_EQ(a.checkpoints, b.checkpoints);
    EXPECT_EQ(a.path, b.path);
    EXPECT_EQ(a.claim, b.claim);
}

TEST(ReplayFile, ReadsBackWhatWasWritten) {
    const RunReplay run = SmallRun();
    const DecodedReplay back = DecodeReplay(EncodeReplay(run));
    // An assertion that stops the test, since the next line dereferences the replay; the decoder's
    // reason is printed on failure.
    ASSERT_TRUE(back.replay) << back.error;
    ExpectSame(*back.replay, run);
    // 95 frames of 4 ticks make 380, the 14 longer ones add 14, and frame 3 swaps 4 for 100000:
    // 100390 ticks at 240 a second, about 418.29 seconds.
    EXPECT_DOUBLE_EQ(run.Seconds(), (95.0 * 4 + 14 - 4 + 100000) / 240.0);
}

// Every cut and every flipped bit is caught, never read as a whole run.
TEST(ReplayFile, EveryTruncationAndEveryFlippedBitIsRefused) {
    const std::string bytes = EncodeReplay(SmallRun());
    // Runs from the empty file up to one byte short of the whole, so the complete file itself is
    // not among the cuts.
    for (size_t n = 0; n < bytes.size(); ++n) {
        const DecodedReplay cut = DecodeReplay(bytes.substr(0, n));
        ASSERT_FALSE(cut.replay) << "cut at " << n;
        ASSERT_FALSE(cut.error.empty());
    }
    for (size_t i = 0; i < bytes.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            // A fresh copy for each bit, so exactly one bit differs from the good file at a time.
            std::string damaged = bytes;
            damaged[i] = static_cast<char>(damaged[i] ^ (1 << bit));
            ASSERT_FALSE(DecodeReplay(damaged).replay) << "byte " << i << " bit " << bit;
        }
    }
    EXPECT_FALSE(DecodeReplay(bytes + "x").replay) << "a byte added";
}

// Files from before the ghost's path still play: the same run, no path.
TEST(ReplayFile, AFileOfTheFormatWithoutAPathStillReads) {
    RunReplay run = SmallRun();
    run.path.clear();
    const std::string without = EncodeReplay(run);
    run.path = {{0, 0}};
    const std::string with = EncodeReplay(run);
    // The two encodings differ first where the path begins, as the runs are otherwise the same.
    // That finds the byte holding the path's count without writing the file's layout into the
    // test.
    const size_t pathAt = static_cast<size_t>(
        std::mismatch(without.begin(), without.end(), with.begin()).first - without.begin());
    ASSERT_EQ(without[pathAt], '\0') << "the empty path's count";
    // Builds the older format by hand: drop the four checksum bytes at the end, remove the path's
    // count and set the format number in byte 4 to 1. The checksum must be computed after these
    // edits, because it covers the bytes they change.
    std::string old = without.substr(0, without.size() - 4);
    old.erase(pathAt, 1);
    old[4] = 1;
    const uint32_t crc = ReplayChecksum(old);
    // Appends the checksum lowest byte first: 0x12345678 would be written as 78 56 34 12.
    for (int i = 0; i < 4; ++i) old.push_back(static_cast<char>(crc >> (8 * i)));
    const DecodedReplay back = DecodeReplay(old);
    ASSERT_TRUE(back.replay) << back.error;
    // The run was last given a one-point path for the comparison of encodings; the old file holds
    // none, so the expected run must have none either.
    run.path.clear();
    ExpectSame(*back.replay, run);
}

TEST(ReplayFile, ForeignFilesAndOtherFormatsSayWhatTheyAre) {
    const std::string bytes = EncodeReplay(SmallRun());
    std::string later = bytes;
    // Byte 4 is the format number. The checksum is not recomputed, so this file is wrong in two
    // ways; the expected message shows that the format is checked before the checksum.
    later[4] = 3;
    const struct {
        std::string file;
        const char* says;
    } cases[] = {
        {"", "not a Laneshift replay"},
        {"PK\x03\x04 a zip", "not a Laneshift replay"},
        {"SQLite format 3", "not a Laneshift replay"},
        {later, "format this version cannot read"},
        {bytes.substr(0, 7), "truncated"},
        {bytes.substr(0, bytes.size() - 1), "checksum"},
    };
    // The expected text is a fragment to be found in the message, so the wording around it may
    // change freely.
    for (const auto& c : cases) {
        const DecodedReplay d = DecodeReplay(c.file);
        EXPECT_FALSE(d.replay);
        EXPECT_NE(d.error.find(c.says), std::string::npos) << d.error;
    }
}

TEST(ReplayFile, ARunThisBuildCannotPlayIsNamed) {
    // Applies one edit to a fresh SmallRun and asks for the reason. The last two arguments bound
    // the car and the paint: with 10 and 8, car 10 and paint 8 are the first numbers refused.
    const auto unplayable = [](const std::function<void(RunReplay&)>& edit) {
        RunReplay r = SmallRun();
        edit(r);
        return ReplayUnplayable(r, "1.2.3", 10, 8);
    };
    // An empty reason means playable. Checking the unedited run first shows that the refusals
    // below come from the edits.
    EXPECT_EQ(unplayable([](RunReplay&) {}), "");
    const struct {
        std::function<void(RunReplay&)> edit;
        const char* says;
    } cases[] = {
        {[](RunReplay& r) { r.version = "1.2.4"; }, "made by version 1.2.4; this is 1.2.3"},
        {[](RunReplay& r) { r.setup.car = 10; }, "car is unknown"},
        {[](RunReplay& r) { r.setup.car = -1; }, "car is unknown"},
        {[](RunReplay& r) { r.setup.level = 15; }, "level is unknown"},
        {[](RunReplay& r) { r.setup.mode = 9; }, "mode is unknown"},
        {[](RunReplay& r) { r.setup.paint = 8; }, "paint is unknown"},
        {[](RunReplay& r) { r.setup.trafficDirection = 2; }, "direction is unknown"},
        {[](RunReplay& r) { r.setup.quality = 3; }, "graphics level"},
        {[](RunReplay& r) { r.setup.startPlace = 5; }, "starting place is unknown"},
        {[](RunReplay& r) { r.setup.startPlace = -2; }, "starting place is unknown"},
        {[](RunReplay& r) { r.setup.heldWeather = 4; }, "weather is unknown"},
        {[](RunReplay& r) {
             // The events go too, so that none is left pointing at a frame that is gone. The claim
             // still says 95 frames, yet the reason expected is the missing frames.
             r.frames.clear();
             r.events.clear();
         },
         "no frames"},
        {[](RunReplay& r) { r.claim.frames = 96; }, "more frames"},
    };
    for (const auto& c : cases)
        EXPECT_NE(unplayable(c.edit).find(c.says), std::string::npos) << c.says;
}

}  // namespace
