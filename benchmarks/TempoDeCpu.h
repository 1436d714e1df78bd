#pragma once
// The CPU time of the benchmark's process, beside the wall time that Google Benchmark measures:
// on a busy machine the wall time also waits for the processor.

#include <time.h>

namespace korva::bench {

/// The process's CPU seconds so far.
inline double SegundosDeCpu() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace korva::bench
