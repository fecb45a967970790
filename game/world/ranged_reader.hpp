#pragma once
// Reads the numbers of a designer data file's table, each against its range:
// a number outside it (NaN included) or a value that is not a number stops
// the launch naming the file, line, key and range.
#include <toml++/toml.h>

#include <string>

namespace game {

struct NumberRange {
    double lo, hi;
};

class RangedReader {
  public:
    explicit RangedReader(std::string fileName) : fileName_(std::move(fileName)) {}

    [[noreturn]] void Fail(const toml::node& where, const std::string& reason) const;
    // `key` of the table `at`; missing, it reads as `fallback`.
    double Number(const toml::node& at, const std::string& key, NumberRange range,
                  double fallback) const;

  private:
    std::string fileName_;
};

}  // namespace game
