#include "core/frequency_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tarnvel {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool SameLetters(std::string_view text, std::string_view lowerCase) {
    if (text.size() != lowerCase.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i];
        if (c != lowerCase[i]) {
            return false;
        }
    }
    return true;
}

// The power of ten that takes the unit to MHz; nothing for an unknown unit.
std::optional<int> UnitExponent(std::string_view unit) {
    struct Unit {
        std::string_view name;
        int exponent;
    };
    constexpr Unit kUnits[] = {{"", 0}, {"mhz", 0}, {"ghz", 3}, {"khz", -3}, {"hz", -6}};
    for (const auto& u : kUnits) {
        if (SameLetters(unit, u.name)) {
            return u.exponent;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<double> ParseFrequencyMHz(std::string_view text) {
    text = Trimmed(text);
    // The digits without the separator, and how many of them follow it.
    std::string digits;
    int fractionDigits = 0;
    bool separator = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits += c;
            fractionDigits += separator ? 1 : 0;
        } else if ((c == '.' || c == ',') && !separator) {
            separator = true;
        } else {
            break;
        }
    }
    const auto exponent = UnitExponent(Trimmed(text.substr(i)));
    if (digits.empty() || !exponent) {
        return std::nullopt;
    }
    // The unit only moves the decimal point, so the value is rounded once, from its digits.
    const std::string scientific = digits + 'e' + std::to_string(*exponent - fractionDigits);
    double value = 0;
    const auto result = std::from_chars(scientific.data(), scientific.data() + scientific.size(),
                                        value, std::chars_format::scientific);
    if (result.ec != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace tarnvel
