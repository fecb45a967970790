/*
 * Turns a RunReplay into a compact byte string and back. EncodeReplay sends the sections through a
 * Writer in a fixed order and appends a checksum; DecodeReplay checks the magic, the format and
 * the checksum, then reads the same sections through a Reader. The Write and Read functions are
 * pairs, so a change to one needs the same change in the other and, for files already written, a
 * new format number. Reader remembers its first fault, which lets the sections run on harmlessly
 * until DecodeReplay checks the outcome.
 */
#include "game/run/run_replay.hpp"

#include <array>
#include <bit>
#include <cstring>
#include <variant>

namespace game {
namespace {

constexpr char kMagic[4] = {'L', 'S', 'R', 'P'};
// Format 1 had no path; it still plays, without a ghost.
constexpr uint8_t kFormat = 2;
constexpr uint8_t kFormatWithoutPath = 1;
// Six hours at 240 frames a second is more than any run; a larger count is damage.
constexpr uint64_t kMaxFrames = 6ull * 3600 * 240;
// The longest time accepted for a single frame: an hour, at 240 ticks a second.
constexpr uint64_t kMaxTicks = 240ull * 3600;
constexpr size_t kMaxVersionLength = 64;

// The set-up's fields by tag: a field added later takes a new tag, and a reader
// that does not know a tag refuses the file rather than play a different run.
using IntField = int RunSetup::*;
using SeedField = uint64_t RunSetup::*;
using NestedInt = int& (*)(RunSetup&);  // a whole number inside one of the set-up's parts
// Ties a tag in the file to the member it stands for. The alternative held by the variant also
// picks the coding: seeds are plain varints, the other two kinds are signed ones.
struct SetupField {
    uint8_t tag;
    std::variant<IntField, SeedField, NestedInt> field;
};
// A pointer to member cannot reach an element inside upgrades, so these captureless lambdas, which
// convert to plain function pointers, do it instead.
constexpr NestedInt Steps(Upgrade u) {
    switch (u) {
        case Upgrade::kEngine:
            return [](RunSetup& s) -> int& { return s.upgrades[Upgrade::kEngine]; };
        case Upgrade::kNitro:
            return [](RunSetup& s) -> int& { return s.upgrades[Upgrade::kNitro]; };
        case Upgrade::kBrakes:
            return [](RunSetup& s) -> int& { return s.upgrades[Upgrade::kBrakes]; };
        case Upgrade::kHandling:
            return [](RunSetup& s) -> int& { return s.upgrades[Upgrade::kHandling]; };
    }
    return nullptr;
}
// ReadSetup finds fields by tag, so their order here is free, but a tag must stay unique and keep
// its meaning for the files already written.
constexpr std::array kSetupFields{
    SetupField{1, &RunSetup::mode},
    SetupField{2, &RunSetup::trafficDirection},
    SetupField{3, &RunSetup::level},
    SetupField{4, &RunSetup::car},
    SetupField{5, &RunSetup::paint},
    SetupField{6, &RunSetup::quality},
    SetupField{7, &RunSetup::seed},
    SetupField{8, &RunSetup::roadSeed},
    SetupField{9, Steps(Upgrade::kEngine)},
    SetupField{10, Steps(Upgrade::kNitro)},
    SetupField{11, Steps(Upgrade::kBrakes)},
    SetupField{12, Steps(Upgrade::kHandling)},
    SetupField{13, NestedInt{[](RunSetup& s) -> int& { return s.closeCallChain.window_ms; }}},
    SetupField{14, NestedInt{[](RunSetup& s) -> int& { return s.closeCallChain.cap; }}},
    SetupField{15, &RunSetup::day},
    SetupField{16, &RunSetup::startPlace},
    SetupField{17, &RunSetup::heldWeather},
};

uint32_t Crc32Of(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<uint8_t>(c);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

class Writer {
  public:
    void Byte(uint8_t b) { out_.push_back(static_cast<char>(b)); }
    // Seven bits a byte, lowest first, with the top bit saying that more follow: 300 becomes 0xAC
    // 0x02. Values below 128 take one byte.
    void Varint(uint64_t v) {
        while (v >= 0x80) {
            Byte(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        Byte(static_cast<uint8_t>(v));
    }
    // Folds the sign into the lowest bit so that small negatives stay short: 0, -1, 1, -2 become
    // 0, 1, 2, 3.
    void Signed(int64_t v) {
        Varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63));
    }
    // Lowest byte first by shifting, whatever the machine's own byte order.
    void Fixed32(uint32_t v) {
        for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(v >> (8 * i)));
    }
    void Fixed64(uint64_t v) {
        Fixed32(static_cast<uint32_t>(v));
        Fixed32(static_cast<uint32_t>(v >> 32));
    }
    // The bits are kept as they are, so a float comes back exactly, without rounding.
    void Float(float f) { Fixed32(std::bit_cast<uint32_t>(f)); }
    void Double(double d) { Fixed64(std::bit_cast<uint64_t>(d)); }
    void Bytes(std::string_view s) { out_.append(s); }
    std::string& out() { return out_; }

  private:
    std::string out_;
};

// Reads until the first fault, then only reports it: callers check ok() once
// a section is read.
class Reader {
  public:
    // Holds a view, not a copy: the bytes must outlive the reader.
    explicit Reader(std::string_view in) : in_(in) {}
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // The first fault wins, as later ones are often just its consequences.
    void Fail(std::string why) {
        if (ok()) error_ = std::move(why);
    }
    bool atEnd() const { return pos_ == in_.size(); }

    uint8_t Byte() {
        if (pos_ >= in_.size()) {
            Fail("the file ends early (truncated)");
            // Zero has no continuation bit, so a Varint cut off by the end of the file stops here
            // too.
            return 0;
        }
        return static_cast<uint8_t>(in_[pos_++]);
    }
    uint64_t Varint() {
        uint64_t v = 0;
        // Shifts 0 to 63 in steps of 7 allow ten bytes, enough for 64 bits.
        for (int shift = 0; shift < 64; shift += 7) {
            const uint8_t b = Byte();
            v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        Fail("a number runs past 64 bits (damaged)");
        return 0;
    }
    int64_t Signed() {
        const uint64_t v = Varint();
        // Undoes the folding in Writer::Signed: 3 gives 1 ^ -1, which is -2.
        return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1);
    }
    uint64_t Limited(uint64_t max, const char* what) {
        const uint64_t v = Varint();
        if (v > max) Fail(std::string(what) + " is out of range (damaged)");
        // Zero after a fault keeps callers from sizing or looping on a damaged number.
        return ok() ? v : 0;
    }
    uint32_t Fixed32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(Byte()) << (8 * i);
        return v;
    }
    uint64_t Fixed64() {
        // The low half is read in its own statement because the operands of | have no set order of
        // evaluation.
        const uint64_t low = Fixed32();
        return low | (static_cast<uint64_t>(Fixed32()) << 32);
    }
    float Float() { return std::bit_cast<float>(Fixed32()); }
    double Double() { return std::bit_cast<double>(Fixed64()); }
    std::string_view Bytes(size_t n) {
        // Compares with what is left instead of adding n to pos_, so a huge n cannot wrap around.
        if (in_.size() - pos_ < n) {
            Fail("the file ends early (truncated)");
            return {};
        }
        const std::string_view s = in_.substr(pos_, n);
        pos_ += n;
        return s;
    }

  private:
    std::string_view in_;
    size_t pos_ = 0;
    std::string error_;
};

// Takes the set-up by value because the NestedInt accessors need a mutable object.
void WriteSetup(Writer& w, RunSetup setup) {
    w.Varint(kSetupFields.size());
    for (const SetupField& f : kSetupFields) {
        w.Byte(f.tag);
        if (const IntField* i = std::get_if<IntField>(&f.field)) {
            w.Signed(setup.**i);
        } else if (const NestedInt* n = std::get_if<NestedInt>(&f.field)) {
            w.Signed((*n)(setup));
        } else {
            w.Varint(setup.*std::get<SeedField>(f.field));
        }
    }
}

// Fields the file does not mention keep the values the set-up came with, so a shorter list from an
// earlier writer still loads.
void ReadSetup(Reader& r, RunSetup& setup) {
    const uint64_t count = r.Limited(255, "the set-up's field count");
    for (uint64_t k = 0; k < count && r.ok(); ++k) {
        const uint8_t tag = r.Byte();
        const SetupField* known = nullptr;
        for (const SetupField& f : kSetupFields) {
            if (f.tag == tag) known = &f;
        }
        if (!known)
            return r.Fail("the set-up has a field this version does not know (tag " +
                          std::to_string(tag) + ")");
        if (std::holds_alternative<SeedField>(known->field)) {
            setup.*std::get<SeedField>(known->field) = r.Varint();
        } else {
            const int64_t v = r.Signed();
            // Checked while still 64 bits wide, since the casts to int below could hide a bad
            // value. Seeds skip this, as they may use all 64 bits.
            if (v < -(1 << 20) || v > (1 << 20)) return r.Fail("a set-up field is out of range");
            if (const IntField* i = std::get_if<IntField>(&known->field)) {
                setup.** i = static_cast<int>(v);
            } else {
                std::get<NestedInt>(known->field)(setup) = static_cast<int>(v);
            }
        }
    }
}

// Equal neighbours as one run: a count and the value.
template <class T, class Field>
std::vector<std::pair<uint64_t, T>> Runs(const std::vector<ReplayFrame>& frames, Field field) {
    // Frame times 4, 4, 4, 5, 4 become (3, 4), (1, 5), (1, 4); putting the counts back in order
    // restores the list.
    std::vector<std::pair<uint64_t, T>> runs;
    for (const ReplayFrame& f : frames) {
        const T value = field(f);
        if (!runs.empty() && runs.back().second == value) {
            ++runs.back().first;
        } else {
            runs.emplace_back(1, value);
        }
    }
    return runs;
}

struct FrameInput {
    InputSteps input;
    bool advertisement = false;
    // Runs merges neighbours by this comparison, so a change in the input or in the advertisement
    // flag starts a new run.
    bool operator==(const FrameInput&) const = default;
};

// Frame times and input in two streams of runs: a window's times wobble by a
// tick now and then, the input changes a few times a second, and neither
// breaks the other's runs.
void WriteFrames(Writer& w, const std::vector<ReplayFrame>& frames) {
    w.Varint(frames.size());
    const auto ticks = Runs<uint32_t>(frames, [](const ReplayFrame& f) { return f.ticks; });
    w.Varint(ticks.size());
    for (const auto& [count, t] : ticks) {
        w.Varint(count);
        w.Varint(t);
    }
    const auto inputs = Runs<FrameInput>(frames, [](const ReplayFrame& f) {
        return FrameInput{f.input, f.advertisement};
    });
    // The order of the fields below must match the second ReadRuns call in ReadFrames.
    w.Varint(inputs.size());
    for (const auto& [count, f] : inputs) {
        w.Varint(count);
        w.Signed(f.input.steer);
        w.Byte(f.input.nitro);
        w.Byte(f.input.brake);
        w.Byte(f.advertisement ? 1 : 0);
    }
}

// Reads runs until they cover `total` frames, calling `apply(first, count)`
// for each; a run past the total, or runs that fall short, are damage.
template <class ReadRun>
void ReadRuns(Reader& r, uint64_t total, ReadRun&& readRun) {
    // A run covers at least one frame, so there cannot be more runs than frames.
    const uint64_t runs = r.Limited(total, "a run count");
    uint64_t covered = 0;
    for (uint64_t k = 0; k < runs && r.ok(); ++k) {
        // Limited to the frames not yet covered, which keeps the callbacks' indexes inside the
        // vector.
        const uint64_t count = r.Limited(total - covered, "a run of frames");
        // Zero is also what Limited returns after a fault; Fail then keeps the earlier message.
        if (count == 0) return r.Fail("an empty run of frames (damaged)");
        readRun(covered, count);
        covered += count;
    }
    if (r.ok() && covered != total) r.Fail("the frames' runs do not add up (damaged)");
}

void ReadFrames(Reader& r, std::vector<ReplayFrame>& frames) {
    // Limited before the resize, so a damaged count cannot ask for more than 5,184,000 frames.
    const uint64_t total = r.Limited(kMaxFrames, "the frame count");
    if (!r.ok()) return;
    frames.resize(total);
    ReadRuns(r, total, [&](uint64_t first, uint64_t count) {
        const auto ticks = static_cast<uint32_t>(r.Limited(kMaxTicks, "a frame time"));
        for (uint64_t i = first; i < first + count && r.ok(); ++i) frames[i].ticks = ticks;
    });
    ReadRuns(r, total, [&](uint64_t first, uint64_t count) {
        const int64_t steer = r.Signed();
        InputSteps input;
        input.nitro = r.Byte();
        input.brake = r.Byte();
        const uint8_t flags = r.Byte();
        // The steer is tested before it is narrowed to int8_t, where 300 would turn into a
        // plausible 44.
        if (steer < -100 || steer > 100 || input.nitro > 200 || input.brake > 200 || flags > 1)
            return r.Fail("a frame's input is out of range (damaged)");
        input.steer = static_cast<int8_t>(steer);
        for (uint64_t i = first; i < first + count && r.ok(); ++i) {
            frames[i].input = input;
            frames[i].advertisement = flags == 1;
        }
    });
}

void WriteEvents(Writer& w, const std::vector<ReplayEvent>& events) {
    w.Varint(events.size());
    uint32_t previous = 0;
    for (const ReplayEvent& e : events) {
        // Stores the distance from the previous event: frames 10, 10, 25 are written as 10, 0, 15.
        // The events must be in frame order, as the unsigned difference would wrap otherwise.
        w.Varint(e.frame - previous);
        // The event takes the low six bits and its moment the top two: event 3 with moment 1 is
        // 0x43.
        w.Byte(static_cast<uint8_t>(static_cast<uint8_t>(e.event) |
                                    (static_cast<uint8_t>(e.when) << 6)));
        previous = e.frame;
    }
}

void ReadEvents(Reader& r, std::vector<ReplayEvent>& events, size_t frameCount) {
    // Allows an average of kRunEventCount events a frame, so a replay without frames can have
    // none.
    const uint64_t count = r.Limited(frameCount * kRunEventCount, "the event count");
    uint64_t frame = 0;
    for (uint64_t k = 0; k < count && r.ok(); ++k) {
        frame += r.Limited(kMaxFrames, "an event's frame");
        const uint8_t byte = r.Byte();
        const uint8_t code = byte & 0x3F;
        const uint8_t when = byte >> 6;
        // The running frame is tested after each addition, so it stays below frameCount and cannot
        // build up to an overflow.
        if (frame >= frameCount || code < 1 || code > kRunEventCount || when > 2)
            return r.Fail("an event is out of range (damaged)");
        events.push_back({static_cast<uint32_t>(frame), static_cast<RunEvent>(code),
                          static_cast<ReplayEvent::When>(when)});
    }
}

// The first point whole, then each step's change across and the change of the
// change along: at a steady speed both are a byte.
void WritePath(Writer& w, const std::vector<PathPoint>& path) {
    w.Varint(path.size());
    // ReadPath starts from zero, so a default PathPoint has to be zero as well.
    PathPoint previous;
    int64_t step = 0;
    for (const PathPoint& p : path) {
        w.Signed(int64_t{p.x_dm} - previous.x_dm);
        const int64_t along = int64_t{p.z_dm} - previous.z_dm;
        // Places along of 100, 130, 160, 190 are written as 100, -70, 0, 0: once the step settles
        // at 30, its change is zero.
        w.Signed(along - step);
        step = along;
        previous = p;
    }
}

void ReadPath(Reader& r, std::vector<PathPoint>& path) {
    const uint64_t count = r.Limited(kMaxFrames, "the path's length");
    int64_t x = 0, z = 0, step = 0;
    auto within = [](int64_t v, int64_t limit) { return v >= -limit && v <= limit; };
    // Two coordinates within this limit differ by at most twice as much, hence the doubled limit
    // on the differences read below.
    constexpr int64_t kMost = INT32_MAX;
    for (uint64_t k = 0; k < count && r.ok(); ++k) {
        const int64_t across = r.Signed();
        const int64_t turn = r.Signed();
        // Checked before adding, so no sum can overflow.
        if (!within(across, 2 * kMost) || !within(turn, 2 * kMost))
            return r.Fail("a point of the path is out of range (damaged)");
        x += across;
        step += turn;
        z += step;
        // The step is held to the limit as well as the position, because both carry over into the
        // next point's sums.
        if (!within(x, kMost) || !within(z, kMost) || !within(step, kMost))
            return r.Fail("a point of the path is out of range (damaged)");
        path.push_back({static_cast<int32_t>(x), static_cast<int32_t>(z)});
    }
}

// ReadResult takes the fields back in this same order; they carry no tags, so a new one needs a
// new format.
void WriteResult(Writer& w, const RunResult& c) {
    w.Varint(c.frames);
    w.Float(c.score);
    w.Float(c.distanceKm);
    w.Float(c.overspeedSeconds);
    w.Signed(c.closeCalls);
    w.Signed(c.collectedCoins);
    w.Signed(c.coins);
    w.Byte(c.finished ? 1 : 0);
}

void ReadResult(Reader& r, RunResult& c) {
    c.frames = static_cast<uint32_t>(r.Limited(kMaxFrames, "the claimed frame count"));
    c.score = r.Float();
    c.distanceKm = r.Float();
    c.overspeedSeconds = r.Float();
    c.closeCalls = static_cast<int>(r.Signed());
    c.collectedCoins = static_cast<int>(r.Signed());
    c.coins = static_cast<int>(r.Signed());
    c.finished = r.Byte() == 1;
}

}  // namespace

uint32_t ReplayChecksum(std::string_view bytes) {
    return Crc32Of(bytes);
}

double RunReplay::Seconds() const {
    // Summed in whole ticks and divided once, so no rounding builds up over a long run: 480 ticks
    // give 2 seconds.
    uint64_t ticks = 0;
    for (const ReplayFrame& f : frames) ticks += f.ticks;
    return static_cast<double>(ticks) / 240.0;
}

std::string EncodeReplay(const RunReplay& replay) {
    Writer w;
    w.Bytes({kMagic, sizeof kMagic});
    w.Byte(kFormat);
    w.Varint(replay.version.size());
    w.Bytes(replay.version);
    WriteSetup(w, replay.setup);
    w.Double(replay.clocks.time);
    w.Double(replay.clocks.unscaledTime);
    w.Double(replay.clocks.fixedAccumulator);
    w.Double(replay.clocks.timeScale);
    w.Varint(replay.clocks.frameCount);
    WriteFrames(w, replay.frames);
    WriteEvents(w, replay.events);
    w.Varint(replay.checkpoints.size());
    for (const uint32_t c : replay.checkpoints) w.Fixed32(c);
    WritePath(w, replay.path);
    WriteResult(w, replay.claim);
    // The checksum covers everything written so far, magic and format included, so it has to come
    // last.
    w.Fixed32(Crc32Of(w.out()));
    return std::move(w.out());
}

DecodedReplay DecodeReplay(std::string_view bytes) {
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return {std::nullopt, "not a Laneshift replay"};
    // Four bytes of magic, one of format and four of checksum make nine, the least that the fixed
    // positions read below need.
    if (bytes.size() < sizeof kMagic + 1 + 4)
        return {std::nullopt, "the file ends early (truncated)"};
    // Looked at before the checksum, so a file of another format is reported as such and not as
    // damaged.
    const auto format = static_cast<uint8_t>(bytes[sizeof kMagic]);
    if (format != kFormat && format != kFormatWithoutPath)
        return {std::nullopt, "a replay format this version cannot read"};
    const std::string_view body = bytes.substr(0, bytes.size() - 4);
    Reader tail(bytes.substr(bytes.size() - 4));
    if (tail.Fixed32() != Crc32Of(body))
        return {std::nullopt, "the file is damaged or truncated (its checksum does not match)"};

    RunReplay replay;
    // Starts after the magic and the format byte; body already leaves out the checksum, so atEnd()
    // means the end of the result.
    Reader r(body.substr(sizeof kMagic + 1));
    const uint64_t versionLength = r.Limited(kMaxVersionLength, "the version's length");
    replay.version = std::string(r.Bytes(static_cast<size_t>(versionLength)));
    ReadSetup(r, replay.setup);
    replay.clocks.time = r.Double();
    replay.clocks.unscaledTime = r.Double();
    replay.clocks.fixedAccumulator = r.Double();
    replay.clocks.timeScale = r.Double();
    replay.clocks.frameCount = r.Varint();
    ReadFrames(r, replay.frames);
    ReadEvents(r, replay.events, replay.frames.size());
    const uint64_t checkpoints =
        r.Limited(replay.frames.size() / RunReplay::kCheckpointFrames, "the checkpoint count");
    for (uint64_t k = 0; k < checkpoints && r.ok(); ++k) replay.checkpoints.push_back(r.Fixed32());
    // In the format without a path the result follows the checkpoints directly, and the path stays
    // empty.
    if (format != kFormatWithoutPath) ReadPath(r, replay.path);
    ReadResult(r, replay.claim);
    if (r.ok() && !r.atEnd()) r.Fail("the file has bytes after its end (damaged)");
    // A fault in whichever section discards the whole replay, so callers do not get a partly
    // filled one.
    if (!r.ok()) return {std::nullopt, r.error()};
    return {std::move(replay), ""};
}

}  // namespace game
