// UMTS: UARFCN on a 200 kHz raster, carrier = N / 5 + band offset. Some bands add a few
// channels 100 kHz off that raster with an offset of their own; they lead the list, so a band
// starts on its first additional channel. Each rule range spans one group of channels: the
// groups of a side never interleave, so a range is enough to tell additional from general.
#include "core/band_plan.h"

namespace tarnvel {

namespace {

constexpr double kGeneralSpacingKHz = 200;
constexpr double kAdditionalSpacingKHz = 5000;
constexpr double kIrregularSpacingKHz = 0; // shown as "variable"

constexpr FrequencyRule Div5(std::int32_t first, std::int32_t last, double constant,
                             double duplexOffsetMHz, double spacingKHz) {
    return {first, last, RuleForm::DividedBy5, constant, 0, 0, duplexOffsetMHz, spacingKHz};
}

constexpr FrequencyRule General(std::int32_t first, std::int32_t last, double constant,
                                double duplexOffsetMHz) {
    return Div5(first, last, constant, duplexOffsetMHz, kGeneralSpacingKHz);
}

} // namespace

std::vector<BandPlanRow> UmtsRows() {
    constexpr double k5MHz = kAdditionalSpacingKHz;
    constexpr double kVar = kIrregularSpacingKHz;
    // clang-format off
    return {
        {"UMTS", "UMTS Band 1", "DL: 10562-10838     UL: 9612-9888",
         {{10562, 10838}},
         true, 950,
         {General(10562, 10838, 0, 190)},
         {General(9612, 9888, 0, 190)},
         1922.4, 2167.6, DisplayFormat::TwoDecimals},
        {"UMTS", "UMTS Band 2",
         "DL: 412-687 [step 25], 9662-9938     UL: 12-287 [step 25], 9262-9538",
         {{412, 687, 25}, {9662, 9938}},
         true, 400,
         {Div5(412, 687, 1850.1, 80, k5MHz), General(9662, 9938, 0, 80)},
         {Div5(12, 287, 1850.1, 80, k5MHz), General(9262, 9538, 0, 80)},
         1852.4, 1987.6, DisplayFormat::TwoDecimals},
        {"UMTS", "UMTS Band 3", "DL: 1162-1513     UL: 937-1288",
         {{1162, 1513}},
         true, 225,
         {General(1162, 1513, 1575, 95)},
         {General(937, 1288, 1525, 95)},
         1712.4, 1877.6, DisplayFormat::TwoDecimals},
        {"UMTS", "UMTS Band 4",
         "DL: 1887-2087 [step 25], 1537-1738     UL: 1662-1862 [step 25], 1312-1513",
         {{1887, 2087, 25}, {1537, 1738}},
         true, 225,
         {Div5(1887, 2087, 1735.1, 400, k5MHz), General(1537, 1738, 1805, 400)},
         {Div5(1662, 1862, 1380.1, 400, k5MHz), General(1312, 1513, 1450, 400)},
         1712.4, 2152.6, DisplayFormat::TwoDecimals},
        {"UMTS", "UMTS Band 5",
         "DL: 1007-1087 [step var.], 4357-4458     UL: 782-862 [step var.], 4132-4233",
         {{1007, 1007}, {1012, 1012}, {1032, 1032}, {1037, 1037}, {1062, 1062}, {1087, 1087},
          {4357, 4458}},
         true, 225,
         {Div5(1007, 1087, 670.1, 45, kVar), General(4357, 4458, 0, 45)},
         {Div5(782, 862, 670.1, 45, kVar), General(4132, 4233, 0, 45)},
         826.4, 891.6, DisplayFormat::TwoDecimals},
        {"UMTS", "UMTS Band 6", "DL: 1037, 1062, 4387-4413     UL: 812, 837, 4162-4188",
         {{1037, 1037}, {1062, 1062}, {4387, 4413}},
         true, 225,
         {Div5(1037, 1062, 670.1, 45, k5MHz), General(4387, 4413, 0, 45)},
         {Div5(812, 837, 670.1, 45, k5MHz), General(4162, 4188, 0, 45)},
         832.4, 882.6, DisplayFormat::TwoDecimals},
        {"UMTS", "UMTS Band 7",
         "DL: 2587-2912 [step 25], 2237-2563     UL: 2362-2687 [step 25], 2012-2338",
         {{2587, 2912, 25}, {2237, 2563}},
         true, 225,
         {Div5(2587, 2912, 2105.1, 120, k5MHz), General(2237, 2563, 2175, 120)},
         {Div5(2362, 2687, 2030.1, 120, k5MHz), General(2012, 2338, 2100, 120)},
         2502.4, 2687.6, DisplayFormat::TwoDecimals},
        {"UMTS", "UMTS Band 8", "DL: 2937-3088     UL: 2712-2863",
         {{2937, 3088}},
         true, 225,
         {General(2937, 3088, 340, 45)},
         {General(2712, 2863, 340, 45)},
         882.4, 957.6, DisplayFormat::TwoDecimals},
        {"UMTS", "UMTS Band 9", "DL: 9237-9387     UL: 8762-8912",
         {{9237, 9387}},
         true, 475,
         {General(9237, 9387, 0, 95)},
         {General(8762, 8912, 0, 95)},
         1752.4, 1877.4, DisplayFormat::TwoDecimals},
        {"UMTS", "UMTS Band 10",
         "DL: 3412-3687 [step 25], 3112-3388     UL: 3187-3462 [step 25], 2887-3163",
         {{3412, 3687, 25}, {3112, 3388}},
         true, 225,
         {Div5(3412, 3687, 1430.1, 400, k5MHz), General(3112, 3388, 1490, 400)},
         {Div5(3187, 3462, 1075.1, 400, k5MHz), General(2887, 3163, 1135, 400)},
         1712.4, 2167.6, DisplayFormat::TwoDecimals},
        {"UMTS", "UMTS Band 11", "DL: 3712-3812     UL: 3487-3587",
         {{3712, 3812}},
         true, 225,
         {General(3712, 3812, 736, 48)},
         {General(3487, 3587, 733, 48)},
         1430.4, 1498.4, DisplayFormat::TwoDecimals},
        {"UMTS", "UMTS Band 12",
         "DL: 3927-3992 [step 5,25], 3837-3903     UL: 3702-3767 [step 5,25], 3612-3678",
         {{3927, 3927}, {3932, 3932}, {3957, 3957}, {3962, 3962}, {3987, 3987}, {3992, 3992},
          {3837, 3903}},
         true, 225,
         {Div5(3927, 3992, -54.9, 30, kVar), General(3837, 3903, -37, 30)},
         {Div5(3702, 3767, -39.9, 30, kVar), General(3612, 3678, -22, 30)},
         700.4, 743.6, DisplayFormat::TwoDecimals},
        {"UMTS", "UMTS Band 13", "DL: 4067, 4092, 4017-4043     UL: 3842, 3867, 3792-3818",
         {{4067, 4067}, {4092, 4092}, {4017, 4043}},
         true, 225,
         {Div5(4067, 4092, -64.9, -31, k5MHz), General(4017, 4043, -55, -31)},
         {Div5(3842, 3867, 11.1, -31, k5MHz), General(3792, 3818, 21, -31)},
         748.4, 784.6, DisplayFormat::TwoDecimals},
        {"UMTS", "UMTS Band 14", "DL: 4167, 4192, 4117-4143     UL: 3942, 3967, 3892-3918",
         {{4167, 4167}, {4192, 4192}, {4117, 4143}},
         true, 225,
         {Div5(4167, 4192, -72.9, -30, k5MHz), General(4117, 4143, -63, -30)},
         {Div5(3942, 3967, 2.1, -30, k5MHz), General(3892, 3918, 12, -30)},
         760.4, 795.6, DisplayFormat::TwoDecimals},
        {"UMTS", "UMTS Band 19", "DL: 787, 812, 837, 712-763     UL: 387, 412, 437, 312-363",
         {{787, 787}, {812, 812}, {837, 837}, {712, 763}},
         true, 400,
         {Div5(787, 837, 720.1, 45, k5MHz), General(712, 763, 735, 45)},
         {Div5(387, 437, 755.1, 45, k5MHz), General(312, 363, 770, 45)},
         832.4, 887.6, DisplayFormat::TwoDecimals},
        {"UMTS", "UMTS Band 20", "DL: 4512-4638     UL: 4287-4413",
         {{4512, 4638}},
         true, 225,
         {General(4512, 4638, -109, -41)},
         {General(4287, 4413, -23, -41)},
         793.4, 859.6, DisplayFormat::TwoDecimals},
        {"UMTS", "UMTS Band 21", "DL: 862-912     UL: 462-512",
         {{862, 912}},
         true, 400,
         {General(862, 912, 1326, 48)},
         {General(462, 512, 1358, 48)},
         1450.4, 1508.4, DisplayFormat::TwoDecimals},
        {"UMTS", "UMTS Band 22", "DL: 4662-5038     UL: 4437-4813",
         {{4662, 5038}},
         true, 225,
         {General(4662, 5038, 2580, 100)},
         {General(4437, 4813, 2525, 100)},
         3412.4, 3587.6, DisplayFormat::TwoDecimals},
        // Unlike the other bands, the edges are the extreme carriers of the additional
        // channels; the general ones reach 1852.4 and 1992.6.
        {"UMTS", "UMTS Band 25",
         "DL: 6292-6592 [step 25], 5112-5413     UL: 6067-6367 [step 25], 4887-5188",
         {{6292, 6592, 25}, {5112, 5413}},
         true, 225,
         {Div5(6292, 6592, 674.1, 80, k5MHz), General(5112, 5413, 910, 80)},
         {Div5(6067, 6367, 639.1, 80, k5MHz), General(4887, 5188, 875, 80)},
         1852.5, 1992.5, DisplayFormat::TwoDecimals},
    };
    // clang-format on
}

} // namespace tarnvel
