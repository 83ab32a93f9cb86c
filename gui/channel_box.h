// A channel entry box: hands every typed character (and every character an input method
// commits) to the window's key handling before the box sees it, and reports clicks and
// keyboard entry into the box.
#pragma once

#include <QLineEdit>

#include <functional>

class ChannelBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // Gets the character code of a typed key; leaving it 0 swallows the key.
    std::function<void(char16_t&)> onKeyPress;
    // A left click, or a press of any other mouse button: each puts the focus into the box.
    std::function<void()> onClick;
    // Tab or Shift+Tab moved the focus into the box (not a focus the program gave it).
    std::function<void()> onTabFocus;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // The key after the window's key handling: 0 when it is swallowed.
    char16_t Screened(char16_t key) const;
};
