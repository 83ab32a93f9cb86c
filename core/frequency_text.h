// A frequency as a user types or pastes it: "1842.5", "1842,5", "1842.5 MHz", "1.8425 GHz",
// "1842500 kHz". The calculator works in MHz, so a number without a unit is taken as MHz.
#pragma once

#include <optional>
#include <string_view>

namespace tarnvel {

// The frequency in MHz; nothing for text that is not one (empty, a sign, letters, NaN,
// infinity, a second decimal separator, an unknown unit). White space around the number and
// between the number and the unit is ignored; the unit (Hz, kHz, MHz, GHz) in any case. The
// value is the double nearest the decimal value, whatever the unit: "1.8425 GHz" and "1842.5"
// give the same number.
std::optional<double> ParseFrequencyMHz(std::string_view text);

} // namespace tarnvel
