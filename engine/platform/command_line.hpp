#pragma once
// One command-line option and the helpers that build the usual kinds. The
// engine's options and the game's own (registered through `GameSetup`) are
// parsed together and listed together by --help.
#include <charconv>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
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
        if (!ParseNumber(v, n) || n < min || n > max) {
            return "expects a number from " + std::to_string(min) + " to " + std::to_string(max);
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
