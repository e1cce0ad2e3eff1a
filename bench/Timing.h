#pragma once
// Wall-clock timing of the benchmark programs: the median of several runs,
// and paired runs of a piece of work against its floor.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

inline double NowMs() {
    LARGE_INTEGER frequency, counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename Work>
double MedianMs(Work work, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = NowMs();
        work();
        times.push_back(NowMs() - start);
    }
    return Median(times);
}

template <typename Work>
double TimeMs(Work& work) {
    const double start = NowMs();
    work();
    return NowMs() - start;
}

struct Paired {
    double ratio;  // median of the pairwise ratios work / floor
    double workMs;
    double floorMs;
};

// Floor and work in turn (A B A B ...) after one warm-up of each, so that a
// slow moment of the machine falls on both sides of a pair.
template <typename Work, typename Floor>
Paired PairedMs(Work work, Floor floor, int pairs = 9) {
    TimeMs(floor);
    TimeMs(work);
    std::vector<double> ratios, workMs, floorMs;
    for (int i = 0; i < pairs; ++i) {
        floorMs.push_back(TimeMs(floor));
        workMs.push_back(TimeMs(work));
        ratios.push_back(floorMs.back() > 0 ? workMs.back() / floorMs.back() : 0);
    }
    return {Median(ratios), Median(workMs), Median(floorMs)};
}

// The result line that bench/run.sh gathers into its table (see bench/lib.sh).
inline void PrintResult(const char* measure, const Paired& paired, double goal) {
    std::printf("= %s: %.2fx (goal <= %gx) | %.2f ms vs floor %.2f ms\n", measure, paired.ratio, goal, paired.workMs,
                paired.floorMs);
}

}  // namespace bench
