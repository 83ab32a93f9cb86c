// The format list and the band list of each format, and how a band key is made from them.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tarnvel {

// The nine radio formats in the order of the format list.
std::span<const std::string_view> RadioFormats();

// The band list entries of a format, in list order; empty for an unknown name.
std::span<const std::string_view> BandListOf(std::string_view format);

// LTE and UMTS list band numbers: their keys are "FORMAT Band N", and loading one of their
// bands starts the UL channel on the band's first UL channel as well.
bool HasNumberedBands(std::string_view format);

// "UMTS Band 1" and "LTE Band 43" for the two numbered formats, the entry itself otherwise.
std::string MakeBandKey(std::string_view format, std::string_view bandEntry);

// Formats that number their UL channels separately and have a UL channel box.
bool HasULNumbering(std::string_view format);

} // namespace tarnvel
