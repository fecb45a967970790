/*
 * Turns numbers into label text and coin labels back into numbers; the composite labels build on
 * FormatFixed and FormatShort.
 */
#include "game/base/label_formats.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace game {

std::string FormatCoins(int coins) {
    std::string digits = std::to_string(coins);
    const size_t first = coins < 0 ? 1 : 0;  // after the sign
    // Works from the right: 1234567 gets a comma at 4, then at 1, giving 1,234,567. Counting from
    // `first` keeps -123 from becoming -,123.
    for (size_t at = digits.size(); at > first + 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

int ParseCoins(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c != ',') digits += c;
    }
    // atoi stops at the first character that is no digit, so "1,500" gives 1500 and "MAX" gives 0.
    return std::atoi(digits.c_str());
}

std::string FormatFixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // 0.125 at two decimals scales to 12.5 and rounds to 13, giving 0.13; printf alone may print
    // 0.12.
    const double rounded = std::round(value * scale) / scale;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
    return buffer;
}

std::string FormatShort(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

std::string FormatSpeed(float speed) {
    // 30.2 scales to 120.8 and shows as 120KM/H.
    return std::to_string(static_cast<int>(speed * kSpeedDisplayFactor)) + "KM/H";
}

std::string FormatKilometres(double km) {
    return FormatFixed(km, 2) + " KM";
}

std::string FormatCount(int count, int whole) {
    return std::to_string(count) + "/" + std::to_string(whole);
}

std::string FormatHits(float hits, float most) {
    return FormatShort(hits) + "/" + FormatShort(most);
}

}  // namespace game
