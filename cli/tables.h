// What a command prints as text or CSV: one or more tables of texts, written whole so that a
// failure never leaves half a table behind.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace tarnvel::cli {

struct Column {
    std::string title;   // the text table's heading: "DL MHz"
    std::string key;     // the CSV heading, also the JSON member: "dl_mhz"
    bool number = false; // right-aligned in the text table
};

struct Table {
    std::vector<Column> columns;
    std::vector<std::vector<std::string>> rows; // one text per column
    // A table of one record reads better as "Title:  value" lines in text.
    bool record = false;
};

// An aligned table, two spaces between columns, no trailing blanks; tables are separated by
// an empty line.
std::string ToText(std::span<const Table> tables);

// RFC 4180 quoting: a heading line of keys, then the rows; fields are quoted where they hold
// a comma, a quote, a line break or blanks at either end. Lines end in a line feed, as other
// programs of the system write them. Tables are separated by an empty line.
std::string ToCsv(std::span<const Table> tables);

} // namespace tarnvel::cli
