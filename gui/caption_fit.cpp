#include "gui/caption_fit.h"

#include "gui/layout_fonts.h"

#include <QFontMetricsF>
#include <QString>

namespace {
// Below this the text would no longer be readable; it is then shown clipped instead.
constexpr double kSmallestPoints = 6.0;
constexpr double kPointStep = 0.25;

bool Fits(const QFont& font, const QString& text, double room) {
    return QFontMetricsF(font).horizontalAdvance(text) <= room;
}
} // namespace

QFont NarrowCut(QFont font) {
    font.setFamily(NarrowLayoutFamily());
    return font;
}

QFont FontFittingWidth(const QFont& font, const QString& text, double room) {
    if (Fits(font, text, room)) {
        return font;
    }
    QFont narrow = NarrowCut(font);
    while (!Fits(narrow, text, room) && narrow.pointSizeF() - kPointStep >= kSmallestPoints) {
        narrow.setPointSizeF(narrow.pointSizeF() - kPointStep);
    }
    return narrow;
}
