// Minimum, median and maximum of a set of samples, the line that prints them, and the clock
// that takes them.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

// How long the action takes, in microseconds of the steady clock.
template <typename Action> double MicrosecondsOf(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

struct Summary {
    double min = 0;
    double median = 0;
    double max = 0;
};

inline Summary Summarise(std::vector<double> samples) {
    if (samples.empty()) {
        return {};
    }
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    // An even count takes the mean of the two middle samples.
    const double median = n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    return {samples.front(), median, samples.back()};
}

// "label   min   median   max unit", aligned for a table.
inline void PrintSummary(const std::string& label, const Summary& s, const char* unit) {
    std::printf("  %-42s %10.3f %10.3f %10.3f  %s\n", label.c_str(), s.min, s.median, s.max, unit);
}

inline void PrintHeading(const std::string& title) {
    std::printf("\n%s\n  %-42s %10s %10s %10s\n", title.c_str(), "", "min", "median", "max");
}

// Prints a ratio of medians against its goal and says whether the goal is met.
inline void PrintRatio(const std::string& what, double ratio, double goal) {
    std::printf("  ratio %s: %.3f (goal <= %.2f: %s)\n", what.c_str(), ratio, goal,
                ratio <= goal ? "met" : "NOT met");
}

} // namespace bench
