// The commands of tarnvel-cli. Each takes its arguments as typed, finds what they name and
// returns everything it will print; nothing is printed before the whole answer is known.
#pragma once

#include "cli/tables.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvel::cli {

inline constexpr int kNotFound = 1;   // a format, band, channel or class that does not exist
inline constexpr int kUsage = 2;      // arguments that cannot be read
inline constexpr int kWriteError = 3; // standard output refused the answer

// A command that cannot answer: its message for standard error and the exit status.
class Failure : public std::runtime_error {
public:
    Failure(int status, const std::string& message) : std::runtime_error(message), status(status) {}
    int status;
};

// The same answer for the three outputs: tables for text and CSV, a document for JSON.
struct Report {
    std::vector<Table> tables;
    nlohmann::ordered_json json;
};

Report Formats();
Report Bands(std::optional<std::string_view> format);
Report Convert(std::string_view format, std::string_view band, std::string_view channel,
               bool fromUL);
Report Band(std::string_view format, std::string_view band);
Report Channels(std::string_view format, std::string_view band);
Report Power(std::string_view format, std::string_view band,
             std::optional<std::string_view> powerClass);
Report Find(std::string_view frequency, std::optional<std::string_view> format);

} // namespace tarnvel::cli
