// Doubles taken from arbitrary bytes (every bit pattern: NaNs, infinities, subnormals, -0)
// through the general and fixed-decimal texts, and the bytes themselves as a text to read.
// Nothing may crash; a general text must read back to a value that writes the same text; a
// fixed text must be a plain signed decimal with the requested decimals and, for values a
// band plan could hold, within half a unit of its last decimal of the value.
#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void Require(bool ok, const char* what, double value, const std::string& text) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_number_text: %s (value %a, text \"%s\")\n", what, value,
                     text.c_str());
        std::abort();
    }
}

void CheckGeneral(double value) {
    const std::string text = tarnvel::FormatGeneral(value);
    const auto back = tarnvel::ParseGeneral(text);
    Require(back.has_value(), "general text does not read back", value, text);
    Require(tarnvel::FormatGeneral(*back) == text, "general text reads back to another text", value,
            text);
}

void CheckFixed(double value, int decimals) {
    const std::string text = tarnvel::FormatFixed(value, decimals);
    const auto point = text.find('.');
    Require(point != std::string::npos && text.find('.', point + 1) == std::string::npos,
            "fixed text has not exactly one decimal point", value, text);
    Require(text.size() - point - 1 == static_cast<std::size_t>(decimals),
            "fixed text has not the requested decimals", value, text);
    const std::size_t firstDigit = !text.empty() && text.front() == '-' ? 1 : 0;
    Require(text.find_first_not_of("0123456789.", firstDigit) == std::string::npos,
            "fixed text has a character other than digits, a leading '-' and '.'", value, text);

    if (!std::isfinite(value) || std::fabs(value) > 1e9) {
        return;
    }
    double back = 0;
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(text.data(), last, back);
    Require(result.ec == std::errc() && result.ptr == last, "fixed text does not read back", value,
            text);
    // Rounded twice: to 15 significant digits, then to the decimals shown.
    const double bound = 0.5 * std::pow(10.0, -decimals) + 1e-14 * std::fabs(value);
    Require(std::fabs(back - value) <= bound, "fixed text is too far from the value", value, text);
}

void Check(double value) {
    CheckGeneral(value);
    for (int decimals = 2; decimals <= 4; ++decimals) {
        CheckFixed(value, decimals);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (std::size_t offset = 0; offset + sizeof(double) <= size; offset += sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data + offset, sizeof value);
        Check(value);
    }
    // The same bytes as a text: whatever the reader accepts must behave like any other value.
    if (const auto read =
            tarnvel::ParseGeneral(std::string_view(reinterpret_cast<const char*>(data), size))) {
        Check(*read);
    }
    return 0;
}
