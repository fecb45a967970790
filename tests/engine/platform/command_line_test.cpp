// The command line: every option parses, every bad one fails with a clear reason.
#include <gtest/gtest.h>

#include "engine/platform/launch_options.hpp"

using namespace engine;

namespace {

// Feeds argument lists to ParseCommandLine and checks the result, which carries an error text,
// empty on success, beside the options. Parse puts a program name in front, so the cases list only
// what follows argv[0]. Tables hold the cases where one rule has many inputs, and each failure
// prints the input that caused it. The last tests leave the parser: IsSafeWebUrl is checked on its
// own, and Device is built from overrides with the same field names as options.device, then given
// system values that must not replace them.
ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "laneshift");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, EveryOptionReachesItsField) {
    // Both spellings are mixed, "--seconds=2.5" in one argument and "--frames" "120" in two. The
    // bare flags --headless and --report stand before other options, so a flag that took the next
    // argument as its value would fail here.
    const ParseResult r = Parse(
        {"--headless", "--frames",  "120", "--seconds=2.5", "--seed",      "7",      "--profile",
         "/tmp/p.db",  "--scene",   "2",   "--report",      "--memory-mb", "2048",   "--platform",
         "android",    "--network", "off", "--dpi",         "420",         "--tilt", "0:0,2:15"});
    // Stops the test on an error, since the optional fields dereferenced below may then be empty.
    ASSERT_EQ(r.error, "");
    const LaunchOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.profilePath, "/tmp/p.db");
    EXPECT_EQ(o.scene, 2);
    EXPECT_TRUE(o.report);
    EXPECT_EQ(o.device.systemMemoryMb, 2048);
    EXPECT_EQ(o.device.platform, RuntimePlatform::Android);
    EXPECT_EQ(o.device.networkReachable, false);
    EXPECT_FLOAT_EQ(*o.device.dpi, 420.0f);
    ASSERT_TRUE(o.tilt);
    // The last key is at 2 s, so asking at 3 s shows that its 15 degrees are held after the end.
    EXPECT_EQ(o.tilt->TiltAt(3.0), 15.0f);
}

TEST(CommandLine, BadOptionsNameTheProblem) {
    // Several rows sit on a limit: 0 frames is refused although it is a number, "-1" after
    // --seconds is read as its value and not as another option, "2:15,1:0" goes back in time, and
    // a width of 16385 is one over the largest.
    const struct {
        std::vector<const char*> args;
        const char* expected;
    } cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--frames"}, "--frames needs a value (N)"},
        {{"--frames", "ten"}, "--frames expects a number"},
        {{"--frames", "0"}, "--frames expects a number"},
        {{"--seconds", "-1"}, "--seconds expects a number"},
        {{"--platform", "ios"}, "--platform expects android|desktop"},
        {{"--network", "maybe"}, "--network expects on|off"},
        {{"--scene", "-1"}, "--scene expects a number from 0 to 999"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--profile", ""}, "--profile expects a value"},
        {{"--tilt", "2:15,1:0"}, "--tilt expects T:DEG,T:DEG,..."},
        {{"--window", "1x1"}, "--window expects WIDTHxHEIGHT from 160x120 to 16384x16384"},
        {{"--window", "16385x720"}, "--window expects WIDTHxHEIGHT from 160x120 to 16384x16384"},
    };
    for (const auto& c : cases) {
        const ParseResult r = Parse(c.args);
        // Only the start of the message is compared, so details may follow it, but the option and
        // the reason must come first.
        EXPECT_TRUE(r.error.starts_with(c.expected)) << c.args[0] << ": " << r.error;
    }
}

TEST(CommandLine, SafeAreaTakesFourPixelInsetsInLeftTopRightBottomOrder) {
    const ParseResult good = Parse({"--safe-area", "4,120,8,60"});
    ASSERT_EQ(good.error, "");
    ASSERT_TRUE(good.options.device.safeArea);
    // Four different numbers are used so that two swapped sides cannot pass unnoticed.
    EXPECT_EQ(*good.options.device.safeArea, (UiInsets{4, 120, 8, 60}));
    // Without the option the optional stays empty, which Device can tell apart from insets given
    // as zeros; the next line shows that four zeros are a valid value.
    EXPECT_FALSE(Parse({}).options.device.safeArea);
    EXPECT_EQ(Parse({"--safe-area=0,0,0,0"}).error, "");
    // The bad values have too few or too many parts, a sign, a fraction, an empty part, letters, a
    // trailing comma or spaces for commas. 4001 is refused here for its value, while 4000 in the
    // next test gets as far as the check against the window.
    for (const char* bad : {"0,120,0", "0,120,0,60,5", "0,-1,0,0", "0,12.5,0,0", "0,,0,0",
                            "a,b,c,d", "0,120,0,60,", "0 120 0 60", "0,4001,0,0", ""}) {
        const ParseResult r = Parse({"--safe-area", bad});
        EXPECT_TRUE(r.error.starts_with("--safe-area expects LEFT,TOP,RIGHT,BOTTOM in pixels"))
            << bad << ": " << r.error;
        // A refused value must not leave half-read insets behind in the options.
        EXPECT_FALSE(r.options.device.safeArea) << bad;
    }
}

// Insets that meet across the window would hide the whole interface; in either order of
// the options, and against the window asked for.
TEST(CommandLine, SafeAreaMustLeaveRoomInTheWindow) {
    // At least one pixel must remain on each axis. In the 1280x720 window 360 + 359 = 719 leaves
    // one row and passes, while 360 + 360 = 720 leaves none; across, 639 + 640 = 1279 passes and
    // 1280 does not. With --window 200x600 the same rule refuses 100 + 100 and accepts 99 + 100.
    const struct {
        std::vector<const char*> args;
        const char* refused;  // nullptr: accepted
    } cases[] = {
        {{"--safe-area", "0,360,0,359"}, nullptr},
        {{"--safe-area", "639,0,640,0"}, nullptr},
        {{"--safe-area", "0,360,0,360"}, "--safe-area leaves no room in the 1280x720 window"},
        {{"--safe-area", "640,0,640,0"}, "--safe-area leaves no room in the 1280x720 window"},
        {{"--safe-area", "0,0,0,4000"}, "--safe-area leaves no room in the 1280x720 window"},
        {{"--safe-area", "100,0,100,0", "--window", "200x600"},
         "--safe-area leaves no room in the 200x600 window"},
        {{"--window", "200x600", "--safe-area", "99,0,100,0"}, nullptr},
        {{"--fullscreen", "--safe-area", "0,900,0,0"}, nullptr},  // the screen's size is unknown
    };
    for (const auto& c : cases) {
        const ParseResult r = Parse(c.args);
        // Reads the second argument, so each row needs at least two.
        const std::string name = std::string(c.args[0]) + " " + c.args[1];
        if (c.refused == nullptr) {
            EXPECT_EQ(r.error, "") << name;
        } else {
            EXPECT_TRUE(r.error.starts_with(c.refused)) << name << ": " << r.error;
        }
    }
}

TEST(CommandLine, UsageListsEveryOption) {
    const std::string usage = UsageText();
    for (const char* name :
         {"--help", "--version", "--headless", "--frames", "--seconds", "--seed", "--profile",
          "--report", "--memory-mb", "--platform", "--network", "--tilt"}) {
        EXPECT_NE(usage.find(name), std::string::npos) << name;
    }
}

TEST(WebUrls, OnlyPlainHttpAndHttpsAddressesAreOpened) {
    // The refused rows cover other schemes, an empty host with and without a path, and a space,
    // quote or newline inside an otherwise good address.
    const struct {
        const char* url;
        bool safe;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=com.laneshift.game", true},
        {"http://example.com/privacy", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\"; rm -rf ~", false},
        {"https://example.com/\n", false},
        {"ftp://example.com", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSafeWebUrl(c.url), c.safe) << c.url;
}

}  // namespace

namespace {

TEST(DeviceFacts, OverridesWinAndAddressesAreRecordedWhenNotOpened) {
    engine::Device device({.platform = engine::RuntimePlatform::Android,
                           .systemMemoryMb = 2048,
                           .networkReachable = false,
                           .dpi = 420.0f,
                           .openUrls = false});
    EXPECT_TRUE(device.isAndroid());
    EXPECT_EQ(device.systemMemoryMb(), 2048);
    EXPECT_FALSE(device.networkReachable());
    EXPECT_FLOAT_EQ(device.dpi(), 420.0f);
    EXPECT_TRUE(device.OpenURL("https://example.com/privacy"));
    EXPECT_FALSE(device.OpenURL("file:///etc/passwd"));
    // With openUrls off, an accepted address still returns true and is recorded; the refused one
    // must leave no entry, so the list holds exactly one.
    EXPECT_EQ(device.openedUrls(), std::vector<std::string>{"https://example.com/privacy"});
    // Only the density is overridden: the 96 given here is ignored, but the new size is taken.
    device.SetScreenSize(1920, 1080, 96.0f);
    EXPECT_FLOAT_EQ(device.dpi(), 420.0f) << "a dpi asked for on the command line stays";
    EXPECT_EQ(device.screenWidth(), 1920);
    device.SetQualityLevel(7);
    EXPECT_EQ(device.qualityLevel(), 2) << "levels stay within 0..2";
}

TEST(DeviceFacts, AnEmulatedSafeAreaWinsOverWhatTheSystemReports) {
    engine::Device phone;
    phone.SetReportedSafeArea({0, 96, 0, 48});
    EXPECT_EQ(phone.safeArea(), (UiInsets{0, 96, 0, 48}));
    EXPECT_FALSE(phone.safeAreaEmulated());
    engine::Device emulated({.safeArea = UiInsets{0, 120, 0, 60}});
    // Zero insets arrive after construction, as from a system without cutouts, and must not wipe
    // out the emulated ones.
    emulated.SetReportedSafeArea({});
    EXPECT_EQ(emulated.safeArea(), (UiInsets{0, 120, 0, 60}));
    EXPECT_TRUE(emulated.safeAreaEmulated());
}

TEST(DeviceFacts, WithoutOverridesTheMachineAnswers) {
    const engine::Device device;
    EXPECT_FALSE(device.isAndroid());
    // The amount depends on the machine running the test, so only a low bound can be checked.
    EXPECT_GT(device.systemMemoryMb(), 256);
    engine::Device screen;
    screen.SetScreenSize(1280, 720, 0.0f);
    EXPECT_FLOAT_EQ(screen.dpi(), 96.0f) << "an unknown display keeps the desktop default";
}

}  // namespace
