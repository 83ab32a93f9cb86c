#include "core/band_lists.h"

#include "core/radio_format.h"

#include <array>

namespace tarnvel {

namespace {

using namespace std::string_view_literals;

constexpr std::array kFormats = {
    radio_format::kLte,  radio_format::kUmts,      radio_format::kGsm,
    radio_format::kC2k,  radio_format::kWimax,     radio_format::kTdScdma,
    radio_format::kWlan, radio_format::kBluetooth, radio_format::kZigBee};

constexpr std::array kLte = {"1"sv,  "2"sv,  "3"sv,  "4"sv,  "5"sv,  "6"sv,  "7"sv,  "8"sv,  "9"sv,
                             "10"sv, "11"sv, "12"sv, "13"sv, "14"sv, "17"sv, "18"sv, "19"sv, "20"sv,
                             "21"sv, "22"sv, "23"sv, "24"sv, "25"sv, "33"sv, "34"sv, "35"sv, "36"sv,
                             "37"sv, "38"sv, "39"sv, "40"sv, "41"sv, "42"sv, "43"sv};

constexpr std::array kUmts = {"1"sv,  "2"sv,  "3"sv,  "4"sv,  "5"sv,  "6"sv,  "7"sv,
                              "8"sv,  "9"sv,  "10"sv, "11"sv, "12"sv, "13"sv, "14"sv,
                              "19"sv, "20"sv, "21"sv, "22"sv, "25"sv};

constexpr std::array kGsm = {"P-GSM 900"sv, "E-GSM 900"sv,  "DCS 1800"sv, "GSM 850"sv, "PCS 1900"sv,
                             "R-GSM 900"sv, "ER-GSM 900"sv, "GSM 750"sv,  "GSM 450"sv, "GSM 480"sv};

constexpr std::array kC2k = {
    "BC0 800MHz"sv,       "BC1 1900MHz"sv,         "BC2 TACS"sv,         "BC3 JTACS"sv,
    "BC4 Korea PCS"sv,    "BC5 450MHz NMT"sv,      "BC6 2GHz IMT2000"sv, "BC7 700MHz (U)"sv,
    "BC8 1800MHz"sv,      "BC9 900MHz"sv,          "BC10 Sec 800MHz"sv,  "BC11 400MHz PAMR"sv,
    "BC12 800MHz PAMR"sv, "BC13 2.5GHz IMT2000"sv, "BC14 US PCS"sv,      "BC15 AWS"sv,
    "BC16 2.5GHz"sv,      "BC18 Public Safety"sv,  "BC19 700MHz (L)"sv};

constexpr std::array kWimax = {"BC1"sv,         "BC2.D"sv, "BC2.E"sv, "BC3.A"sv,
                               "BC3.B"sv,       "BC4"sv,   "BC5L"sv,  "BC5.D"sv,
                               "BC5H"sv,        "BC6.A"sv, "BC6.B"sv, "BC7.A"sv,
                               "BC7.B"sv,       "BC7.C"sv, "BC7.D"sv, "BC7.E (5MHz FDD)"sv,
                               "BC7.E (TDD)"sv, "BC8.A"sv, "BC8.G"sv, "BC9.D"sv,
                               "BC10.A"sv};

constexpr std::array kTdScdma = {"Band 1"sv, "Band 2"sv, "Band 3"sv};
constexpr std::array kWlan = {"2.4 GHz (b/g/n)"sv, "5 GHz (a/h/j/n)"sv};
constexpr std::array kBluetooth = {"2.4 GHz Band"sv};
constexpr std::array kZigBee = {"868 MHz Band"sv, "915 MHz Band"sv, "2400 MHz Band"sv};

} // namespace

std::span<const std::string_view> RadioFormats() {
    return kFormats;
}

std::span<const std::string_view> BandListOf(std::string_view format) {
    if (format == radio_format::kLte) {
        return kLte;
    }
    if (format == radio_format::kUmts) {
        return kUmts;
    }
    if (format == radio_format::kGsm) {
        return kGsm;
    }
    if (format == radio_format::kC2k) {
        return kC2k;
    }
    if (format == radio_format::kWimax) {
        return kWimax;
    }
    if (format == radio_format::kTdScdma) {
        return kTdScdma;
    }
    if (format == radio_format::kBluetooth) {
        return kBluetooth;
    }
    if (format == radio_format::kWlan) {
        return kWlan;
    }
    if (format == radio_format::kZigBee) {
        return kZigBee;
    }
    return {};
}

bool HasNumberedBands(std::string_view format) {
    return format == radio_format::kUmts || format == radio_format::kLte;
}

std::string MakeBandKey(std::string_view format, std::string_view bandEntry) {
    if (HasNumberedBands(format)) {
        return std::string(format) + " Band " + std::string(bandEntry);
    }
    return std::string(bandEntry);
}

bool HasULNumbering(std::string_view format) {
    return format == radio_format::kUmts || format == radio_format::kLte ||
           format == radio_format::kWimax || format == radio_format::kTdScdma;
}

} // namespace tarnvel
