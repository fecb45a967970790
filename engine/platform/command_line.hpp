#pragma once
// One command-line option and the helpers that build the usual kinds. The
// engine's options and the game's own (registered through `GameSetup`) are
// parsed together and listed together by --help.
#include <charconv>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct CommandLineOption {
    std::string name;       // "--car"
    std::string valueName;  // "N"; empty for a flag without a value
    std::string help;
    // Stores the value; returns why it is wrong, or empty when it is good.
    std::function<std::string(std::string_view value)> apply;
};

using CommandLineOptions = std::vector<CommandLineOption>;

namespace options {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// 10000000 and 0.5, not 10000000.000000 and 0.500000.
template <class T>
std::string NumberText(T n) {
    if constexpr (std::is_floating_point_v<T>) {
        char text[32];
        std::snprintf(text, sizeof text, "%.10g", static_cast<double>(n));
        return text;
    } else {
        return std::to_string(n);
    }
}

inline auto Flag(bool& target) {
    return [&target](std::string_view) {
        target = true;
        return std::string();
    };
}

// A number from `min` to `max` inclusive, handed to `store`.
template <class T>
auto Number(T min, T max, std::function<void(T)> store) {
    return [=](std::string_view v) {
        T n{};
        // Written so that NaN, which compares false with everything, is refused too.
        if (!ParseNumber(v, n) || !(n >= min && n <= max)) {
            return "expects a number from " + NumberText(min) + " to " + NumberText(max);
        }
        store(n);
        return std::string();
    };
}

inline auto Text(std::optional<std::string>& target) {
    return [&target](std::string_view v) {
        if (v.empty()) return std::string("expects a value");
        target = std::string(v);
        return std::string();
    };
}

// One of `choices`, handed to `store`.
std::function<std::string(std::string_view)> OneOf(std::initializer_list<const char*> choices,
                                                   std::function<void(std::string_view)> store);

}  // namespace options
}  // namespace engine
