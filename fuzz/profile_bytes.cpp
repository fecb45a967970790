// A profile file of any bytes: the store opens it as a profile, moves it aside
// as damaged or foreign, or plays on without it; never a crash or a leak.
#include <cstdint>
#include <fstream>

#include "profile_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::Quiet(), true);
    (void)quiet;
    const std::string path = (fuzz::FreshFolder() / "profile.db").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    fuzz::ExerciseProfile(path, fuzz::GameKeys());
    return 0;
}
