// The plain way to find the carriers of a frequency, written from the definitions alone:
// convert every channel of every offered band on each side, and keep each side's nearest
// channel where the side covers the frequency. The search is tested against it
// (tst_find_carriers) and measured against it (bench/find_carriers_bench.cpp).
#pragma once

#include "core/band_lists.h"
#include "core/band_plan.h"
#include "core/find_carriers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

namespace carrier_scan {

// Every channel of one side of one offered band, converted, in list order.
struct ScannedSide {
    const tarnvel::BandPlanRow* row = nullptr;
    std::string_view format;
    std::size_t formatRank = 0;
    std::size_t bandRank = 0;
    tarnvel::ChannelSide side = tarnvel::ChannelSide::DL;
    bool unpaired = false;
    // The channels that convert, with their list positions and carriers.
    std::vector<std::int32_t> channels;
    std::vector<std::size_t> positions;
    std::vector<double> carriers;
    std::vector<double> spacingsKHz;
    double coverLow = 0;
    double coverHigh = 0;
};

// The extreme carrier of a side (the first position among equals), widened by half the
// spacing there; by half the distance to the next distinct carrier where the spacing is
// variable; and by 1 Hz.
inline double CoverageEnd(const ScannedSide& s, bool low) {
    std::size_t extreme = 0;
    for (std::size_t i = 1; i < s.carriers.size(); ++i) {
        if (low ? s.carriers[i] < s.carriers[extreme] : s.carriers[i] > s.carriers[extreme]) {
            extreme = i;
        }
    }
    double widen = s.spacingsKHz[extreme] / 2000;
    if (s.spacingsKHz[extreme] == 0) {
        std::optional<double> next;
        for (const double carrier : s.carriers) {
            const double gap = std::fabs(carrier - s.carriers[extreme]);
            if (gap > tarnvel::kSameCarrierMHz && (!next || gap < *next)) {
                next = gap;
            }
        }
        widen = next ? *next / 2 : 0;
    }
    return low ? s.carriers[extreme] - widen - tarnvel::kSameCarrierMHz
               : s.carriers[extreme] + widen + tarnvel::kSameCarrierMHz;
}

// Converts every channel of every offered band, both sides; a band whose DL and UL carriers
// coincide for every channel keeps only its DL side.
inline std::vector<ScannedSide> ConvertEverySide() {
    using tarnvel::ChannelSide;
    std::vector<ScannedSide> sides;
    const auto formats = tarnvel::RadioFormats();
    for (std::size_t f = 0; f < formats.size(); ++f) {
        const auto bands = tarnvel::BandListOf(formats[f]);
        for (std::size_t b = 0; b < bands.size(); ++b) {
            const auto* row =
                tarnvel::FindBandRow(formats[f], tarnvel::MakeBandKey(formats[f], bands[b]));
            if (row == nullptr) {
                continue;
            }
            const auto dl = tarnvel::BuildDLChannels(*row);
            const auto ul = row->hasULList ? tarnvel::BuildULChannels(*row) : dl;
            ScannedSide band;
            band.row = row;
            band.format = formats[f];
            band.formatRank = f;
            band.bandRank = b;
            ScannedSide dlSide = band;
            dlSide.unpaired = true; // until a channel shows otherwise
            ScannedSide ulSide = band;
            ulSide.side = ChannelSide::UL;
            for (std::size_t i = 0; i < dl.size(); ++i) {
                const auto fromDL = tarnvel::ConvertChannel(*row, dl[i], ChannelSide::DL);
                // One number per carrier pair: its conversion gives both carriers at once.
                const auto fromUL =
                    row->hasULList ? tarnvel::ConvertChannel(*row, ul[i], ChannelSide::UL) : fromDL;
                if (!fromDL.converted || !fromUL.converted) {
                    continue;
                }
                dlSide.channels.push_back(dl[i]);
                ulSide.channels.push_back(ul[i]);
                dlSide.positions.push_back(i);
                ulSide.positions.push_back(i);
                dlSide.carriers.push_back(fromDL.dlFreq);
                dlSide.spacingsKHz.push_back(fromDL.spacingKHz);
                ulSide.carriers.push_back(fromUL.ulFreq);
                ulSide.spacingsKHz.push_back(fromUL.spacingKHz);
                dlSide.unpaired = dlSide.unpaired && dl[i] == ul[i] &&
                                  fromDL.dlFreq == fromDL.ulFreq && fromUL.ulFreq == fromDL.dlFreq;
            }
            for (ScannedSide* s : {&dlSide, &ulSide}) {
                if (s->carriers.empty()) {
                    continue;
                }
                s->coverLow = CoverageEnd(*s, true);
                s->coverHigh = CoverageEnd(*s, false);
            }
            const bool unpaired = dlSide.unpaired;
            sides.push_back(std::move(dlSide));
            if (!unpaired) {
                sides.push_back(std::move(ulSide));
            }
        }
    }
    return sides;
}

// Each covering side's nearest channel: exact within 1 Hz first, then the smaller distance,
// then the lower position; the matches sorted by |offset|, format, band and side.
inline std::vector<tarnvel::CarrierMatch> NearestOnEverySide(const std::vector<ScannedSide>& sides,
                                                             double f, std::string_view format) {
    std::vector<tarnvel::CarrierMatch> matches;
    std::vector<std::tuple<std::size_t, std::size_t, int>> ranks;
    if (!std::isfinite(f) || f < 0 || (!format.empty() && tarnvel::BandListOf(format).empty())) {
        return matches;
    }
    for (const auto& s : sides) {
        if ((!format.empty() && s.format != format) || s.carriers.empty() || f < s.coverLow ||
            f > s.coverHigh) {
            continue;
        }
        std::size_t best = 0;
        double bestDistance = 0;
        for (std::size_t i = 0; i < s.carriers.size(); ++i) {
            const double d = std::fabs(f - s.carriers[i]);
            const double distance = d <= tarnvel::kSameCarrierMHz ? 0 : d;
            if (i == 0 || distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        const double offset = f - s.carriers[best];
        matches.push_back({s.format, s.row->key, s.side, s.channels[best], s.positions[best],
                           s.carriers[best], bestDistance == 0 ? 0 : offset * 1000, s.unpaired,
                           s.row->displayFormat});
        ranks.emplace_back(s.formatRank, s.bandRank, s.side == tarnvel::ChannelSide::DL ? 0 : 1);
    }
    std::vector<std::size_t> order(matches.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::tuple(std::fabs(matches[a].offsetKHz), ranks[a]) <
               std::tuple(std::fabs(matches[b].offsetKHz), ranks[b]);
    });
    std::vector<tarnvel::CarrierMatch> sorted;
    for (const std::size_t i : order) {
        sorted.push_back(matches[i]);
    }
    return sorted;
}

// The whole scan for one frequency, converting the catalogue afresh.
inline std::vector<tarnvel::CarrierMatch> ScanCarriers(double f, std::string_view format = {}) {
    return NearestOnEverySide(ConvertEverySide(), f, format);
}

} // namespace carrier_scan
