// The channel box hands each typed character to the window before the line edit sees it.
#include "gui/channel_box.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
constexpr char16_t kEnter = 13;
constexpr char16_t kBackspace = 8;
} // namespace

void ChannelBox::keyPressEvent(QKeyEvent* event) {
    // Shortcuts (copy, paste, undo, select all) are editing commands, not typed characters.
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    char16_t key = 0;
    const QString text = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        key = kEnter;
    } else if (event->key() == Qt::Key_Backspace) {
        key = kBackspace;
    } else if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7f) {
        // Cursor movement and other keys that type nothing.
        QLineEdit::keyPressEvent(event);
        return;
    } else if (text.size() == 1) {
        key = text.at(0).unicode();
    } else {
        key = u'?'; // a composed run of characters is never a channel digit
    }
    if (Screened(key) == 0) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

char16_t ChannelBox::Screened(char16_t key) const {
    if (onKeyPress) {
        onKeyPress(key);
    }
    return key;
}

void ChannelBox::inputMethodEvent(QInputMethodEvent* event) {
    // Text from an input method (dead keys, compose, full-width or CJK input) gets in exactly as
    // the same characters typed one after another: each goes through the key handling, which
    // lets in digits within the length and acts on the command keys. A composition still in
    // progress is not shown, since showing it would replace the selected channel.
    event->accept();
    for (const QChar c : event->commitString()) {
        const char16_t key = Screened(c.unicode());
        if (key == kBackspace) {
            backspace();
        } else if (key != 0) {
            insert(QString(QChar(key)));
        }
    }
}

void ChannelBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // The right and middle buttons give the box the focus as well; Enter must then read this
    // box, not the one clicked last, or the typed number would be silently replaced.
    if (event->button() != Qt::LeftButton && onClick) {
        onClick();
    }
}

void ChannelBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && onClick) {
        onClick();
    }
}

void ChannelBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const auto reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && onTabFocus) {
        onTabFocus();
    }
}
