#include "gui/twips_items.h"

#include <QPainter>
#include <QPen>
#include <QStyle>
#include <qdrawutil.h>

#include <cmath>

namespace {
int ToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
} // namespace

TwipsLine::TwipsLine(const QString& name, QWidget* canvas, float x1, float y1, float x2, float y2,
                     QColor color, double widthPixels)
    : QObject(canvas), x1_(x1), y1_(y1), x2_(x2), y2_(y2), color_(color),
      widthPixels_(widthPixels) {
    setObjectName(name);
}

void TwipsLine::changed() {
    if (auto* canvas = qobject_cast<QWidget*>(parent())) {
        canvas->update();
    }
}

void TwipsLine::setX1(float v) {
    x1_ = v;
    changed();
}
void TwipsLine::setY1(float v) {
    y1_ = v;
    changed();
}
void TwipsLine::setX2(float v) {
    x2_ = v;
    changed();
}
void TwipsLine::setY2(float v) {
    y2_ = v;
    changed();
}
void TwipsLine::setVisible(bool v) {
    visible_ = v;
    changed();
}

void TwipsLine::setColour(const QColor& colour) {
    color_ = colour;
    changed();
}

void TwipsLine::paint(QPainter& painter) const {
    if (!visible_) {
        return;
    }
    QPen pen(color_);
    pen.setWidthF(widthPixels_);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const double s = 1.0 / kTwipsPerPixel;
    // A vertical or horizontal line sits on pixel centres so that it stays crisp.
    QPointF a(x1_ * s, y1_ * s);
    QPointF b(x2_ * s, y2_ * s);
    painter.drawLine(a, b);
}

TwipsShape::TwipsShape(const QString& name, QWidget* canvas, float left, float top, float width,
                       float height, QColor fill, QColor border)
    : QObject(canvas), left_(left), top_(top), width_(width), height_(height), fill_(fill),
      border_(border) {
    setObjectName(name);
}

void TwipsShape::changed() {
    if (auto* canvas = qobject_cast<QWidget*>(parent())) {
        canvas->update();
    }
}

void TwipsShape::setLeft(float v) {
    left_ = v;
    changed();
}
void TwipsShape::setTop(float v) {
    top_ = v;
    changed();
}
void TwipsShape::setWidth(float v) {
    width_ = v;
    changed();
}
void TwipsShape::setHeight(float v) {
    height_ = v;
    changed();
}
void TwipsShape::setVisible(bool v) {
    visible_ = v;
    changed();
}

void TwipsShape::setBorderColour(const QColor& colour) {
    border_ = colour;
    changed();
}

void TwipsShape::paint(QPainter& painter) const {
    if (!visible_) {
        return;
    }
    const double s = 1.0 / kTwipsPerPixel;
    QRectF rect(left_ * s, top_ * s, width_ * s, height_ * s);
    painter.setPen(Qt::NoPen);
    if (fill_.alpha() != 0) {
        painter.fillRect(rect, fill_);
    }
    if (border_.alpha() != 0) {
        QPen pen(border_);
        pen.setWidthF(1.0);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void PaintTwipsItems(QWidget* canvas) {
    QPainter painter(canvas);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (auto* shape : canvas->findChildren<TwipsShape*>(Qt::FindDirectChildrenOnly)) {
        shape->paint(painter);
    }
    for (auto* line : canvas->findChildren<TwipsLine*>(Qt::FindDirectChildrenOnly)) {
        line->paint(painter);
    }
}

namespace {
// Where the caption starts on the border, and the space on either side of its words.
constexpr int kCaptionIndent = 6;
constexpr int kCaptionPadding = 2;
constexpr int kBorderWidth = 2;
} // namespace

QRect TwipsGroupBox::BorderRect() const {
    return rect().adjusted(0, fontMetrics().height() / 2, 0, 0);
}

QRect TwipsGroupBox::InnerRect() const {
    const QRect border = BorderRect().adjusted(kBorderWidth, 0, -kBorderWidth, -kBorderWidth);
    return border.adjusted(0, fontMetrics().height() - border.top(), 0, 0);
}

void TwipsGroupBox::paintEvent(QPaintEvent*) {
    {
        QPainter painter(this);
        // Etched, in the desktop's shadow and light colours. The style's own group frame
        // would move its border down to make room for a caption above it.
        qDrawShadeRect(&painter, BorderRect(), palette(), true, 1, 0);
        const QRect caption(kCaptionIndent, 0,
                            fontMetrics().horizontalAdvance(title()) + 2 * kCaptionPadding,
                            fontMetrics().height());
        painter.fillRect(caption, palette().color(backgroundRole()));
        style()->drawItemText(&painter, caption, Qt::AlignCenter, palette(), isEnabled(), title(),
                              foregroundRole());
    }
    PaintTwipsItems(this);
}

void TwipsFrame::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    PaintTwipsItems(this);
}

TwipsOverlay::TwipsOverlay(QWidget* frame) : QWidget(frame) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(frame->rect());
}

void TwipsOverlay::paintEvent(QPaintEvent*) {
    PaintTwipsItems(this);
}

void PlaceTwips(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
}

void SetLeftTwips(QWidget* widget, double left) {
    widget->move(ToPixels(left), widget->y());
}

void SetTopTwips(QWidget* widget, double top) {
    widget->move(widget->x(), ToPixels(top));
}

double LeftTwips(const QWidget* widget) {
    return widget->x() * kTwipsPerPixel;
}
double TopTwips(const QWidget* widget) {
    return widget->y() * kTwipsPerPixel;
}
double WidthTwips(const QWidget* widget) {
    return widget->width() * kTwipsPerPixel;
}
