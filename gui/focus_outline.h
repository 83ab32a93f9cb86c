// The keyboard-focus mark of the labels that take the focus (the two shown frequencies and the
// terms-of-use link): a plain label draws no focus indication of its own.
#pragma once

class QEvent;
class QWidget;

// Meant for an event filter that sees the widget's events first. For a paint event of a
// focused widget it lets the widget paint itself and then draws a dotted outline in the
// widget's text colour over it, and returns true: the filter then swallows the event. For
// anything else it does nothing and returns false.
bool PaintWithFocusOutline(QWidget* widget, QEvent* event);
