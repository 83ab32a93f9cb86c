#include "gui/key_press_watch.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QScopedValueRollback>

namespace {
constexpr char kPopUpWatched[] = "tarnvelPopUpWatched";
} // namespace

void KeyPressWatch::watch(QWidget* control) {
    control->installEventFilter(this);
}

void KeyPressWatch::watchPopUpOf(QComboBox* list) {
    // The pop-up is made on first use; making it for every list at start-up would cost time
    // for nothing. Asking for it just before the list can open it makes it now, with its own
    // key handling in place, so this watch is installed after that and sees its keys first.
    if (list->property(kPopUpWatched).toBool()) {
        return;
    }
    list->setProperty(kPopUpWatched, true);
    watch(list->view());
}

bool KeyPressWatch::eventFilter(QObject* watched, QEvent* event) {
    if (auto* list = qobject_cast<QComboBox*>(watched);
        list != nullptr &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)) {
        watchPopUpOf(list);
    }
    // A pop-up list picks its entry on the shortcut check that comes before the key press.
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!key || delivering_) {
        return false;
    }
    // The key is delivered from here, through every other filter and the control itself, so
    // that all it sets off runs inside the span this watch reports. Returning true keeps the
    // control from getting it twice; a key that nobody accepted goes on to the control's
    // parents once more, and the frames of the window ignore keys.
    const QScopedValueRollback<bool> delivering(delivering_, true);
    const QScopedValueRollback<int> depth(depth_, depth_ + 1);
    QCoreApplication::sendEvent(watched, event);
    return true;
}
