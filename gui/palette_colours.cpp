#include "gui/palette_colours.h"

#include <algorithm>
#include <cmath>

namespace {
double Luminance(const QColor& colour) {
    auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

QColor Mixed(const QColor& from, const QColor& to, double t) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}
} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableColour(const QColor& preferred, const QColor& background, const QColor& text,
                      double ratio) {
    // Small steps, so that the colour moves no further from the design's than it must.
    constexpr int kSteps = 64;
    for (int step = 0; step <= kSteps; ++step) {
        const QColor candidate = Mixed(preferred, text, double(step) / kSteps);
        if (ContrastRatio(candidate, background) >= ratio) {
            return candidate;
        }
    }
    return text;
}
