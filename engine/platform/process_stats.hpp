#pragma once
// Figures the operating system keeps about this process.
#include <optional>

namespace engine::process {

// The most memory the process has had resident at once, in MB.
double PeakResidentMb();
// Processor seconds spent so far, user and system, over all threads.
double CpuSeconds();
// Seconds since the kernel started the process; nullopt where it cannot tell.
std::optional<double> SecondsSinceStart();

}  // namespace engine::process
