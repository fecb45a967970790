// Profile key texts are stored in players' files: a "corrected" spelling would lose progress.
#include "game/base/profile_keys.hpp"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// The first test pins the constant keys letter by letter, and the second pins the keys built from
// a name and an index, which must come out without padding or a separator.
TEST(ProfileKeys, KeepTheirStoredSpelling) {
    EXPECT_STREQ(ProfileKeys::ShowReSeesionAd, "ShowReSeesionAd");
    EXPECT_STREQ(ProfileKeys::TotalCarsEqquiped, "TotalCarsEqquiped");
    EXPECT_STREQ(ProfileKeys::CarEqquiped, "CarEqquiped");
    EXPECT_STREQ(ProfileKeys::CarADCount, "CarADCount");
    EXPECT_STREQ(ProfileKeys::SFX, "SFX");
}

TEST(ProfileKeys, IndexedKeysAppendTheIndexInPlainDecimal) {
    const struct {
        std::string key;
        const char* expected;
    } cases[] = {
        {ProfileKeys::CarEqquipedKey(0), "CarEqquiped0"},
        {ProfileKeys::CarEqquipedKey(3), "CarEqquiped3"},
        {ProfileKeys::CarADCountKey(9), "CarADCount9"},
        {ProfileKeys::ColorIndexKey(7), "ColorIndex7"},
        {ProfileKeys::ModeKey(0), "Mode0"},
        {ProfileKeys::ModeKey(2), "Mode2"},
        {ProfileKeys::IndexedKey(ProfileKeys::Mode, 14), "Mode14"},
    };
    // The built key is a std::string, so this compares text; the constants above need EXPECT_STREQ
    // to avoid comparing pointers.
    for (const auto& c : cases) EXPECT_EQ(c.key, c.expected);
}

}  // namespace
}  // namespace game
