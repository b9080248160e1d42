#pragma once

// The memory the program holds, and the most it has held since a mark: what decoding a hostile file costs,
// whichever library allocates it.

#include <cstdlib>
#include <fstream>
#include <string>

// The value in kB of one field of the process's status ("VmRSS", "VmHWM"); -1 when it cannot be read.
inline long ProcessStatusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::atol(line.c_str() + field.size() + 1);
    return -1;
}

// The peak from here on starts at what the program holds now; the resident memory at the mark.
inline long MarkPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
    return ProcessStatusKilobytes("VmRSS");
}

// The peak memory in kB since the mark beyond what was held at it.
inline long PeakMemorySince(long mark)
{
    return ProcessStatusKilobytes("VmHWM") - mark;
}
