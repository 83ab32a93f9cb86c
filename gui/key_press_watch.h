// Tells whether a key press on one of the watched controls is being handled, so that what that
// key changes can leave the keyboard focus where the user is working.
#pragma once

#include <QObject>

class QComboBox;
class QWidget;

class KeyPressWatch : public QObject {
public:
    explicit KeyPressWatch(QObject* parent) : QObject(parent) {}

    // A drop-down list is watched together with its pop-up, where Enter picks an entry.
    void watch(QWidget* control);

    bool handlingKeyPress() const { return depth_ > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchPopUpOf(QComboBox* list);

    int depth_ = 0;
    bool delivering_ = false;
};
