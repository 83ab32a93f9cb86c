#include "gui/focus_outline.h"

#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>

bool PaintWithFocusOutline(QWidget* widget, QEvent* event) {
    if (event->type() != QEvent::Paint || !widget->hasFocus()) {
        return false;
    }
    // QObject::event is public, so the widget paints itself exactly as it would have; the
    // outline then goes on top, still inside the widget's own paint event.
    static_cast<QObject*>(widget)->event(event);
    QPainter painter(widget);
    painter.setPen(QPen(widget->palette().color(widget->foregroundRole()), 1, Qt::DotLine));
    // Half-pixel offsets keep the one-pixel line on whole pixels at whole-number scales.
    painter.drawRect(QRectF(widget->rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    return true;
}
