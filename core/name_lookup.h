// Formats and bands by the names a person types: a format by its list name or a short form, a
// band by its key or by its entry in the format's band list, in any case and with or without
// the spaces, dashes, slashes and dots of the list ("e-gsm 900", "EGSM900" and "E-GSM 900" are
// one band; a control character is never taken for a separator). A lookup finds exactly one
// name or none; a text that fits several names finds none, and the Closest* lists then offer
// them first.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvel {

// The format list name (one of the radio_format constants) that text names: the list name
// itself or one of its short forms, in any case: "lte", "gsm", "GSM/EDGE", "c2k", "cdma2000",
// "td-scdma", "wifi", "bt".
std::optional<std::string_view> ResolveFormat(std::string_view text);

// The short forms ResolveFormat takes for a format list name besides the name itself, as they
// are usually written ("gsm", "edge" for "GSM/EDGE"); empty for an unknown name.
std::span<const std::string_view> FormatShortForms(std::string_view format);

// The entry of the format's band list that text names. format is a list name, as ResolveFormat
// returns it. Taken, in this order of precedence: the entry or the band key as written; either
// of them in any case and without separators ("lte band 1", "bc5 450mhz nmt"); a shorter form
// that only one band of the format has: the band class or name before the first space ("BC5",
// "P-GSM", "868"), the number of a "Band N" entry ("2" for TD-SCDMA "Band 2"), and for LTE and
// UMTS "band 7" and "b7". The entry lives as long as the program.
std::optional<std::string_view> ResolveBandEntry(std::string_view format, std::string_view text);

// The band key (BandKey: "LTE Band 1", "E-GSM 900") of the entry ResolveBandEntry finds.
std::optional<std::string> ResolveBandKey(std::string_view format, std::string_view text);

// At most n format list names, closest to text first (by the fewest letters to add, drop,
// change or swap in any of its names), for a "did you mean" message. Ties keep list order.
std::vector<std::string_view> ClosestFormats(std::string_view text, std::size_t n);

// At most n entries of the format's band list, closest to text first: for a number, the bands
// with the nearest numbers ("43", "42", "41" for LTE "44"); otherwise as ClosestFormats ranks
// them, names that begin like text winning a tie. A text that fits several bands (such as
// "GSM" for GSM/EDGE) puts all of those first.
std::vector<std::string_view> ClosestBands(std::string_view format, std::string_view text,
                                           std::size_t n);

} // namespace tarnvel
