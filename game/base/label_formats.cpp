#include "game/base/label_formats.hpp"

#include <cmath>
#include <cstdio>

namespace game {

std::string FormatFixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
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
