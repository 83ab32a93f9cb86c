#include "cli/tables.h"

#include <algorithm>

namespace tarnvel::cli {

namespace {

// Column widths count bytes: every text of the tables is ASCII.
void Pad(std::string& line, const std::string& text, std::size_t width, bool right) {
    const std::string fill(width - std::min(width, text.size()), ' ');
    line += right ? fill + text : text + fill;
}

void TrimEnd(std::string& line) {
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
}

void RecordText(const Table& table, std::string& out) {
    std::size_t width = 0;
    for (const auto& column : table.columns) {
        width = std::max(width, column.title.size() + 1);
    }
    for (const auto& row : table.rows) {
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            std::string line;
            Pad(line, table.columns[c].title + ":", width + 2, false);
            line += row[c];
            TrimEnd(line);
            out += line + '\n';
        }
    }
}

void GridText(const Table& table, std::string& out) {
    std::vector<std::size_t> widths;
    for (const auto& column : table.columns) {
        widths.push_back(column.title.size());
    }
    for (const auto& row : table.rows) {
        for (std::size_t c = 0; c < widths.size(); ++c) {
            widths[c] = std::max(widths[c], row[c].size());
        }
    }
    auto write = [&](auto textOf) {
        std::string line;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (c > 0) {
                line += "  ";
            }
            Pad(line, textOf(c), widths[c], table.columns[c].number);
        }
        TrimEnd(line);
        out += line + '\n';
    };
    write([&](std::size_t c) { return table.columns[c].title; });
    for (const auto& row : table.rows) {
        write([&](std::size_t c) { return row[c]; });
    }
}

std::string CsvField(const std::string& text) {
    const bool quote = text.find_first_of(",\"\r\n") != std::string::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote) {
        return text;
    }
    std::string field = "\"";
    for (const char c : text) {
        field += c;
        if (c == '"') {
            field += '"';
        }
    }
    return field + '"';
}

template <typename Line> void CsvLine(std::size_t count, Line fieldOf, std::string& out) {
    for (std::size_t c = 0; c < count; ++c) {
        if (c > 0) {
            out += ',';
        }
        out += CsvField(fieldOf(c));
    }
    out += '\n';
}

} // namespace

std::string ToText(std::span<const Table> tables) {
    std::string out;
    for (const auto& table : tables) {
        if (!out.empty()) {
            out += '\n';
        }
        if (table.record) {
            RecordText(table, out);
        } else {
            GridText(table, out);
        }
    }
    return out;
}

std::string ToCsv(std::span<const Table> tables) {
    std::string out;
    for (const auto& table : tables) {
        if (!out.empty()) {
            out += '\n';
        }
        const std::size_t n = table.columns.size();
        CsvLine(
            n, [&](std::size_t c) { return table.columns[c].key; }, out);
        for (const auto& row : table.rows) {
            CsvLine(
                n, [&](std::size_t c) { return row[c]; }, out);
        }
    }
    return out;
}

} // namespace tarnvel::cli
