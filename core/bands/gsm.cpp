// GSM/EDGE: one ARFCN names both carriers of a duplex pair, so the rows keep no UL list and
// always convert from the DL channel. The extended 900 MHz bands list their high channel
// numbers first because those lie lowest in frequency, keeping list order frequency order.
#include "core/band_plan.h"
#include "core/radio_format.h"

#include <algorithm>
#include <iterator>

namespace tarnvel {

namespace {

constexpr double kStepMHz = 0.2;
constexpr double kSpacingKHz = 200;

// A block of channels with one rule: DL = dlAtReference + 0.2 * (n - reference), in MHz.
struct GsmBlock {
    std::int32_t first;
    std::int32_t last;
    double dlAtReference;
    std::int32_t reference;
};

// Frequencies in MHz; start and stop are the band's edges.
struct GsmBand {
    const char* key;
    const char* validChannels;
    double duplexOffset; // DL minus UL: the UL carrier lies this far below
    double start;
    double stop;
    std::vector<ChannelRun> runs; // list order
    std::vector<GsmBlock> blocks;
};

BandPlanRow MakeRow(const GsmBand& band) {
    BandPlanRow row;
    row.format = radio_format::kGsm;
    row.key = band.key;
    row.validChannelsText = band.validChannels;
    row.dlRuns = band.runs;
    for (const auto& b : band.blocks) {
        row.dlRules.push_back({b.first, b.last, RuleForm::Linear, b.dlAtReference, kStepMHz,
                               b.reference, band.duplexOffset, kSpacingKHz});
    }
    row.bandStart = band.start;
    row.bandStop = band.stop;
    return row;
}

} // namespace

std::vector<BandPlanRow> GsmRows() {
    // The upper 900 MHz channels count back from 1024 below channel 0; E-GSM writes the same
    // carriers from its first channel, 925.2 + 0.2 * (n - 975).
    // clang-format off
    const GsmBand bands[] = {
        // key         valid channels     DL-UL   start    stop  DL runs (list order)
        //   blocks, each DL = DL at ref + 0.2 * (n - ref):
        // first  last  DL at ref   ref
        {"P-GSM 900",  "1-124",              45,  890.2,  959.8, {{1, 124}},
         {{    1,  124,     935.0,    0}}},
        {"E-GSM 900",  "0-124, 975-1023",    45,  880.2,  959.8, {{975, 1023}, {0, 124}},
         {{    0,  124,     935.0,    0},
          {  975, 1023,     925.2,  975}}},
        {"DCS 1800",   "512-885",            95, 1710.2, 1879.8, {{512, 885}},
         {{  512,  885,    1805.2,  512}}},
        {"GSM 850",    "128-251",            45,  824.2,  893.8, {{128, 251}},
         {{  128,  251,     869.2,  128}}},
        {"PCS 1900",   "512-810",            80, 1850.2, 1989.8, {{512, 810}},
         {{  512,  810,    1930.2,  512}}},
        {"R-GSM 900",  "0-124, 955-1023",    45,  876.2,  959.8, {{955, 1023}, {0, 124}},
         {{    0,  124,     935.0,    0},
          {  955, 1023,     935.0, 1024}}},
        {"ER-GSM 900", "0-124, 940-1023",    45,  873.2,  959.8, {{940, 1023}, {0, 124}},
         {{    0,  124,     935.0,    0},
          {  940, 1023,     935.0, 1024}}},
        {"GSM 750",    "438-511",            30,  747.2,  791.8, {{438, 511}},
         {{  438,  511,     777.2,  438}}},
        {"GSM 450",    "259-293",            10,  450.6,  467.4, {{259, 293}},
         {{  259,  293,     460.6,  259}}},
        {"GSM 480",    "306-340",            10,  479.0,  495.8, {{306, 340}},
         {{  306,  340,     489.0,  306}}},
    };
    // clang-format on
    std::vector<BandPlanRow> rows;
    std::ranges::transform(bands, std::back_inserter(rows), MakeRow);
    return rows;
}

} // namespace tarnvel
