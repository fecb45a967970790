#pragma once
// Counts the warnings a captured log holds.
#include <string>

namespace testing_support {

inline int CountWarnings(const std::string& log) {
    int count = 0;
    for (size_t at = log.find("warning:"); at != std::string::npos;
         at = log.find("warning:", at + 1))
        ++count;
    return count;
}

}  // namespace testing_support
