// The core's texts as the toolkit's strings. Every text of the core is UTF-8.
#pragma once

#include <QString>

#include <string_view>

inline QString FromCoreText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
