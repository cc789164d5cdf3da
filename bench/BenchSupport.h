#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include <sched.h>
#include <time.h>
#include <unistd.h>

namespace qvbench
{
constexpr double sampleRate = 48000.0;

/** This thread's CPU time: what a measured stretch cost, without time lost to other users. */
inline double threadCpuNanoseconds()
{
    timespec now {};
    ::clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return (double) now.tv_sec * 1.0e9 + (double) now.tv_nsec;
}

/** Two seconds of quiet noise at sampleRate, cycled as the input; the same in every run. */
inline std::vector<float> makeNoise()
{
    std::vector<float> noise ((size_t) sampleRate * 2);
    uint32_t state = 0x12345678u;
    for (auto& sample : noise)
    {
        state = state * 1664525u + 1013904223u;
        sample = ((float) (state >> 8) / 16777216.0f - 0.5f) * 0.5f;
    }
    return noise;
}

/** Pins the calling thread to the last core it may run on (so `taskset -c N` chooses the core);
    answers that core, or -1 when the kernel refused. */
inline int pinToOneCore()
{
    int cpu = std::max (0, (int) ::sysconf (_SC_NPROCESSORS_ONLN) - 1);
    cpu_set_t allowed;
    CPU_ZERO (&allowed);
    if (::sched_getaffinity (0, sizeof (allowed), &allowed) == 0)
        for (int candidate = 0; candidate < CPU_SETSIZE; ++candidate)
            if (CPU_ISSET (candidate, &allowed))
                cpu = candidate;

    cpu_set_t set;
    CPU_ZERO (&set);
    CPU_SET (cpu, &set);
    return ::sched_setaffinity (0, sizeof (set), &set) == 0 ? cpu : -1;
}
} // namespace qvbench
