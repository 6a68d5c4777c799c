#pragma once

#include <algorithm>
#include <chrono>
#include <functional>

// The best time of `rounds` runs of `work`, in milliseconds: the figure least
// disturbed by whatever else the machine is doing.
inline double best_ms(int rounds, const std::function<void()>& work)
{
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}
