// Where the frequency view's search for the middle channel stops. The search runs down the
// list from its last position and stops at the first position whose DL carrier lies less
// than 0.001 MHz above the mean of the band's first and last carriers.
#pragma once

#include "core/band_plan.h"

#include <cstddef>
#include <optional>
#include <span>

namespace tarnvel {

// dlCarrierAt(i) converts list position i and returns its DL carrier. Along a stretch whose
// carriers never fall, the positions below the bound come first, so the highest stretch that
// begins below it holds the stop, found there by bisection: a few conversions per stretch
// instead of one per position, and the same stop as the scan. Nothing when no position
// qualifies.
template <typename DLCarrierAt>
std::optional<std::size_t> FindMiddleStop(std::span<const PositionStretch> stretches, double meanDL,
                                          DLCarrierAt&& dlCarrierAt) {
    auto below = [&](std::size_t i) { return dlCarrierAt(i) - meanDL < 0.001; };
    for (auto stretch = stretches.rbegin(); stretch != stretches.rend(); ++stretch) {
        if (stretch->begin == stretch->end || !below(stretch->begin)) {
            continue;
        }
        std::size_t low = stretch->begin; // below the bound
        std::size_t high = stretch->end;  // from here on not below it
        while (high - low > 1) {
            const std::size_t mid = low + (high - low) / 2;
            if (below(mid)) {
                low = mid;
            } else {
                high = mid;
            }
        }
        return low;
    }
    return std::nullopt;
}

} // namespace tarnvel
