// CDMA2000 band classes: one channel number names the forward and the reverse carrier, so
// there is no separate uplink numbering. Several classes are made of blocks of channels with a
// rule of their own each; the list walks the blocks in ascending frequency, except in the
// 450 MHz class, whose blocks keep their own order (some of them interleave in frequency).
#include "core/band_plan.h"
#include "core/radio_format.h"

#include <algorithm>
#include <iterator>

namespace tarnvel {

namespace {

// One block of a band class, in MHz: DL = dlAtReference + step * (n - reference) and
// UL = DL - duplexOffset.
struct Cdma2000Block {
    std::int32_t first;
    std::int32_t last;
    double dlAtReference;
    double step;
    std::int32_t reference;
    double duplexOffset; // DL minus UL; negative where the uplink lies above
    double spacingKHz;
};

// Frequencies in MHz; start and stop are the class's edges.
struct Cdma2000BandClass {
    const char* key;
    double start;
    double stop;
    DisplayFormat display;
    const char* validChannels;
    std::vector<ChannelRun> runs; // list order
    std::vector<Cdma2000Block> blocks;
};

constexpr auto kFour = DisplayFormat::FourDecimals;
constexpr auto kThree = DisplayFormat::ThreeDecimals;
constexpr auto kTwo = DisplayFormat::TwoDecimals;

BandPlanRow MakeRow(const Cdma2000BandClass& band) {
    BandPlanRow row;
    row.format = radio_format::kC2k;
    row.key = band.key;
    row.validChannelsText = band.validChannels;
    row.dlRuns = band.runs;
    for (const auto& b : band.blocks) {
        row.dlRules.push_back({b.first, b.last, RuleForm::Linear, b.dlAtReference, b.step,
                               b.reference, b.duplexOffset, b.spacingKHz});
    }
    row.bandStart = band.start;
    row.bandStop = band.stop;
    row.displayFormat = band.display;
    return row;
}

} // namespace

std::vector<BandPlanRow> Cdma2000Rows() {
    // clang-format off
    const Cdma2000BandClass bandClasses[] = {
        // key                     start      stop  decimals
        //   valid channels
        //   DL runs (list order)
        //   blocks, each DL = DL at ref + step * (n - ref):
        // first  last  DL at ref    step   ref  DL-UL  spacing
        {"BC0 800MHz",            815.04,   893.97, kTwo,
         "1-799, 991-1323",
         {{1024, 1323}, {991, 1023}, {1, 799}},
         {{    1,  799,     870.0,   0.03,    0,    45,      30},
          {  991, 1023,     870.0,   0.03, 1023,    45,      30},
          { 1024, 1323,    860.04,   0.03, 1024,    45,      30}}},
        {"BC1 1900MHz",           1850.0,  1989.95, kTwo,
         "0-1199",
         {{0, 1199}},
         {{    0, 1199,    1930.0,   0.05,    0,    80,      50}}},
        {"BC2 TACS",               804.0, 959.9875, kFour,
         "0-1000, 1329-2108",
         {{2048, 2108}, {1329, 2047}, {0, 1000}},
         {{    0, 1000,  934.9875,  0.025,    0,    45,      25},
          { 1329, 2047,  916.9875,  0.025, 1328,    45,      25},
          { 2048, 2108,     849.0,  0.025, 2048,    45,      25}}},
        {"BC3 JTACS",           832.0125, 924.9875, kFour,
         "1-799, 801-1039, 1041-1199, 1201-1600",
         {{1041, 1199}, {1201, 1600}, {801, 1039}, {1, 799}},
         {{    1,  799,  860.0125, 0.0125,    1,   -55,    12.5},
          {  801, 1039,  843.0125, 0.0125,  801,   -55,    12.5},
          { 1041, 1199,  832.0125, 0.0125, 1041,   -55,    12.5},
          { 1201, 1600,  838.0125, 0.0125, 1201,   -55,    12.5}}},
        {"BC4 Korea PCS",         1750.0,  1869.95, kTwo,
         "0-599",
         {{0, 599}},
         {{    0,  599,    1840.0,   0.05,    0,    90,      50}}},
        {"BC5 450MHz NMT",         410.0,   493.48, kThree,
         "1-400, 472-871, 1039-1473, 1536-1715, 1792-2016",
         {{472, 871}, {1039, 1473}, {1, 400}, {1536, 1715}, {1792, 2016}},
         {{    1,  400,     460.0,  0.025,    1,    10,      25},
          {  472,  871,     420.0,  0.025,  472,    10,      25},
          { 1039, 1473,    461.01,   0.02, 1024,    10,      20},
          { 1536, 1715,     489.0,  0.025, 1536,    10,      25},
          { 1792, 2016,     489.0,   0.02, 1792,    10,      20}}},
        {"BC6 2GHz IMT2000",      1920.0,  2169.95, kTwo,
         "0-1199",
         {{0, 1199}},
         {{    0, 1199,    2110.0,   0.05,    0,   190,      50}}},
        {"BC7 700MHz (U)",         746.0,    788.0, kTwo,
         "0-240",
         {{0, 240}},
         {{    0,  240,     746.0,   0.05,    0,   -30,      50}}},
        {"BC8 1800MHz",           1710.0,  1879.95, kTwo,
         "0-1499",
         {{0, 1499}},
         {{    0, 1499,    1805.0,   0.05,    0,    95,      50}}},
        {"BC9 900MHz",             880.0,   959.95, kTwo,
         "0-699",
         {{0, 699}},
         {{    0,  699,     925.0,   0.05,    0,    45,      50}}},
        {"BC10 Sec 800MHz",        806.0,  939.975, kThree,
         "0-919",
         {{0, 919}},
         {{    0,  719,     851.0,  0.025,    0,    45,      25},
          {  720,  919,     935.0,  0.025,  720,    39,      25}}},
        {"BC11 400MHz PAMR",       410.0,  493.475, kThree,
         "1-400, 472-871, 1536-1715",
         {{472, 871}, {1, 400}, {1536, 1715}},
         {{    1,  400,     460.0,  0.025,    1,    10,      25},
          {  472,  871,     420.0,  0.025,  472,    10,      25},
          { 1536, 1715,     489.0,  0.025, 1536,    10,      25}}},
        {"BC12 800MHz PAMR",    870.0125, 920.9875, kFour,
         "0-239",
         {{0, 239}},
         {{    0,  239,  915.0125,  0.025,    0,    45,      25}}},
        {"BC13 2.5GHz IMT2000",   2500.0,  2689.95, kTwo,
         "0-1399",
         {{0, 1399}},
         {{    0, 1399,    2620.0,   0.05,    0,   120,      50}}},
        {"BC14 US PCS",           1850.0,  1994.95, kTwo,
         "0-1299",
         {{0, 1299}},
         {{    0, 1299,    1930.0,   0.05,    0,    80,      50}}},
        {"BC15 AWS",              1710.0,  2154.95, kTwo,
         "0-899",
         {{0, 899}},
         {{    0,  899,    2110.0,   0.05,    0,   400,      50}}},
        // The step applies to the channel number itself, not to its distance from 140.
        {"BC16 2.5GHz",           2502.0,  2689.95, kTwo,
         "140-1459",
         {{140, 1459}},
         {{  140, 1459,    2617.0,   0.05,    0,   122,      50}}},
        {"BC18 Public Safety",     757.0,    799.0, kTwo,
         "0-240",
         {{0, 240}},
         {{    0,  240,     757.0,   0.05,    0,   -30,      50}}},
        {"BC19 700MHz (L)",        698.0,    746.0, kTwo,
         "0-360",
         {{0, 360}},
         {{    0,  360,     728.0,   0.05,    0,    30,      50}}},
    };
    // clang-format on
    std::vector<BandPlanRow> rows;
    std::ranges::transform(bandClasses, std::back_inserter(rows), MakeRow);
    return rows;
}

} // namespace tarnvel
