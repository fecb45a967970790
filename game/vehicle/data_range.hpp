#pragma once
// Range checks for the driving tuning's designer data: a value outside its
// range stops the game naming the file, line and what the value should be.
#include <toml++/toml.h>

#include <string>

namespace game {

[[noreturn]] void DataFault(const std::string& fileName, const toml::node& where,
                            const std::string& reason);
// The number at `node`, or a fault naming `what` and the range.
double RangedNumber(const std::string& fileName, const toml::node& node, const std::string& what,
                    double lo, double hi);

}  // namespace game
