// WiMAX band classes: a channel number is the carrier in units of 50 kHz in either direction,
// so one rule serves every class. Time-division classes use one number for both directions;
// frequency-division classes number the uplink a fixed channel offset away from the downlink.
#include "core/band_plan.h"
#include "core/radio_format.h"

#include <algorithm>
#include <iterator>

namespace tarnvel {

namespace {

constexpr double kMHzPerChannel = 0.05;

// Frequencies in MHz; start and stop are the class's edges.
struct WimaxBandClass {
    const char* key;
    std::int32_t channelOffset; // DL minus UL channel; 0 for TDD
    // DL minus UL in MHz. Kept as its own figure rather than derived from the channel offset
    // so that the second carrier comes out of one exact addition.
    double duplexOffset;
    double spacingKHz; // 0 where the class is a single fixed pair
    double start;
    double stop;
    const char* validChannels;
    std::vector<ChannelRun> runs; // list order, each ascending
};

FrequencyRule RuleOver(std::int32_t first, std::int32_t last, const WimaxBandClass& band) {
    return {.first = first,
            .last = last,
            .form = RuleForm::Linear,
            .constant = 0,
            .step = kMHzPerChannel,
            .reference = 0,
            .duplexOffsetMHz = band.duplexOffset,
            .spacingKHz = band.spacingKHz};
}

BandPlanRow MakeRow(const WimaxBandClass& band) {
    BandPlanRow row;
    row.format = radio_format::kWimax;
    row.key = band.key;
    row.validChannelsText = band.validChannels;
    row.dlRuns = band.runs;
    row.hasULList = true;
    row.channelOffset = band.channelOffset;
    // The runs of every class ascend, so one rule from the first to the last number covers
    // the list; the numbers between the steps are kept out by the list, not by the rule.
    const std::int32_t dlFirst = band.runs.front().first;
    const std::int32_t dlLast = band.runs.back().last;
    row.dlRules = {RuleOver(dlFirst, dlLast, band)};
    row.ulRules = {RuleOver(dlFirst - band.channelOffset, dlLast - band.channelOffset, band)};
    row.bandStart = band.start;
    row.bandStop = band.stop;
    return row;
}

} // namespace

std::vector<BandPlanRow> WimaxRows() {
    // clang-format off
    const WimaxBandClass bandClasses[] = {
        // key               DL-UL ch  DL-UL  spacing    start     stop
        //   valid channels
        //   DL runs (list order, each ascending)
        {"BC1",                     0,     0,     250,  2302.5,  2397.5,
         "46050-47950 [step 5]",
         {{46050, 47950, 5}}},
        {"BC2.D",                   0,     0,     250, 2306.75, 2358.25,
         "46135-46365 [step 5], 46935-47165 [step 5]",
         {{46135, 46365, 5}, {46935, 47165, 5}}},
        {"BC2.E",                -800,   -40,     100, 2306.75, 2358.25,
         "DL: 46135-46365 [step 2]     UL: 46935-47165 [step 2]",
         {{46135, 46365, 2}}},
        {"BC3.A",                   0,     0,     250,  2498.5,  2687.5,
         "49970-53750 [step 5]",
         {{49970, 53750, 5}}},
        {"BC3.B",                2360,   118,     100,  2498.5,  2687.5,
         "DL: 52330-53750 [step 2]     UL: 49970-51390 [step 2]",
         {{52330, 53750, 2}}},
        {"BC4",                     0,     0,     250,  3302.5,  3397.5,
         "66050-67950 [step 5]",
         {{66050, 67950, 5}}},
        {"BC5L",                    0,     0,     250,  3402.5,  3597.5,
         "68050-71950 [step 5]",
         {{68050, 71950, 5}}},
        {"BC5.D",                2000,   100,     100,  3402.5,  3597.5,
         "DL: 70050-71950 [step 2]     UL: 68050-69950 [step 2]",
         {{70050, 71950, 2}}},
        {"BC5H",                    0,     0,     250,  3602.5,  3797.5,
         "72050-75950 [step 5]",
         {{72050, 75950, 5}}},
        {"BC6.A",                8000,   400,     100,  1712.5,  2167.5,
         "DL: 42250-43350 [step 2]     UL: 34250-35350 [step 2]",
         {{42250, 43350, 2}}},
        {"BC6.B",                3800,   190,     100,  1922.5,  2167.5,
         "DL: 42250-43350 [step 2]     UL: 38450-39550 [step 2]",
         {{42250, 43350, 2}}},
        {"BC7.A",                   0,     0,     250,   700.5,   859.5,
         "14010-17190 [step 5]",
         {{14010, 17190, 5}}},
        {"BC7.B",                -600,   -30,     100,   748.5,   784.5,
         "DL: 14970-15090 [step 2]     UL: 15570-15690 [step 2]",
         {{14970, 15090, 2}}},
        {"BC7.C",                -600,   -30,       0,   760.5,   790.5,
         "DL: 15210     UL: 15810",
         {{15210, 15210, 1}}},
        {"BC7.D",                -600,   -30,       0,   765.5,   795.5,
         "DL: 15310     UL: 15910",
         {{15310, 15310, 1}}},
        {"BC7.E (5MHz FDD)",     -600,   -30,       0,   763.0,   793.0,
         "DL: 15260     UL: 15860",
         {{15260, 15260, 1}}},
        {"BC7.E (TDD)",             0,     0,     100,   700.5,   859.5,
         "14010-17190 [step 2]",
         {{14010, 17190, 2}}},
        {"BC8.A",                   0,     0,     100,  1787.5,  2022.5,
         "35750-36050, 37650-38550, 40250-40450 [step 2]",
         {{35750, 36050, 2}, {37650, 38550, 2}, {40250, 40450, 2}}},
        {"BC8.G",                   0,     0,     250,  1802.5,  1827.5,
         "36050-36550 [step 5]",
         {{36050, 36550, 5}}},
        {"BC9.D",                   0,     0,     250,   172.5,   200.0,
         "3450-4000 [step 5]",
         {{3450, 4000, 5}}},
        {"BC10.A",                  0,     0,     250,  5002.5,  5147.5,
         "100050-102950 [step 5]",
         {{100050, 102950, 5}}},
    };
    // clang-format on
    std::vector<BandPlanRow> rows;
    std::ranges::transform(bandClasses, std::back_inserter(rows), MakeRow);
    return rows;
}

} // namespace tarnvel
