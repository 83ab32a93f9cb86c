// GSM/EDGE: one ARFCN names both carriers of a duplex pair, so the rows keep no UL list and
// always convert from the DL channel. The extended 900 MHz bands list their high channel
// numbers first because those lie lowest in frequency, keeping list order frequency order.
#include "core/band_plan.h"

namespace tarnvel {

namespace {

constexpr double kStepMHz = 0.2;
constexpr double kSpacingKHz = 200;

// DL = constant + 0.2 * (n - reference); UL lies duplexOffsetMHz below.
constexpr FrequencyRule Dl(std::int32_t first, std::int32_t last, double constant,
                           std::int32_t reference, double duplexOffsetMHz) {
    return {first,    last,      RuleForm::Linear, constant,
            kStepMHz, reference, duplexOffsetMHz,  kSpacingKHz};
}

} // namespace

std::vector<BandPlanRow> GsmRows() {
    // The upper 900 MHz channels count back from 1024 below channel 0; E-GSM writes the same
    // carriers from its first channel, 925.2 + 0.2 * (n - 975).
    // clang-format off
    return {
        {"GSM/EDGE", "P-GSM 900", "1-124",
         {{1, 124}},
         false, 0,
         {Dl(1, 124, 935.0, 0, 45)}, {},
         890.2, 959.8, DisplayFormat::TwoDecimals},
        {"GSM/EDGE", "E-GSM 900", "0-124, 975-1023",
         {{975, 1023}, {0, 124}},
         false, 0,
         {Dl(0, 124, 935.0, 0, 45), Dl(975, 1023, 925.2, 975, 45)}, {},
         880.2, 959.8, DisplayFormat::TwoDecimals},
        {"GSM/EDGE", "DCS 1800", "512-885",
         {{512, 885}},
         false, 0,
         {Dl(512, 885, 1805.2, 512, 95)}, {},
         1710.2, 1879.8, DisplayFormat::TwoDecimals},
        {"GSM/EDGE", "GSM 850", "128-251",
         {{128, 251}},
         false, 0,
         {Dl(128, 251, 869.2, 128, 45)}, {},
         824.2, 893.8, DisplayFormat::TwoDecimals},
        {"GSM/EDGE", "PCS 1900", "512-810",
         {{512, 810}},
         false, 0,
         {Dl(512, 810, 1930.2, 512, 80)}, {},
         1850.2, 1989.8, DisplayFormat::TwoDecimals},
        {"GSM/EDGE", "R-GSM 900", "0-124, 955-1023",
         {{955, 1023}, {0, 124}},
         false, 0,
         {Dl(0, 124, 935.0, 0, 45), Dl(955, 1023, 935.0, 1024, 45)}, {},
         876.2, 959.8, DisplayFormat::TwoDecimals},
        {"GSM/EDGE", "ER-GSM 900", "0-124, 940-1023",
         {{940, 1023}, {0, 124}},
         false, 0,
         {Dl(0, 124, 935.0, 0, 45), Dl(940, 1023, 935.0, 1024, 45)}, {},
         873.2, 959.8, DisplayFormat::TwoDecimals},
        {"GSM/EDGE", "GSM 750", "438-511",
         {{438, 511}},
         false, 0,
         {Dl(438, 511, 777.2, 438, 30)}, {},
         747.2, 791.8, DisplayFormat::TwoDecimals},
        {"GSM/EDGE", "GSM 450", "259-293",
         {{259, 293}},
         false, 0,
         {Dl(259, 293, 460.6, 259, 10)}, {},
         450.6, 467.4, DisplayFormat::TwoDecimals},
        {"GSM/EDGE", "GSM 480", "306-340",
         {{306, 340}},
         false, 0,
         {Dl(306, 340, 489.0, 306, 10)}, {},
         479.0, 495.8, DisplayFormat::TwoDecimals},
    };
    // clang-format on
}

} // namespace tarnvel
