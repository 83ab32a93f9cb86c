// What ties the running program to its desktop entry: the entry's id and the application icon.
#pragma once

#include <QIcon>
#include <QString>

// The id of the desktop entry, the metainfo and the icon; on Wayland it is also the window's
// app id, which is how the desktop finds the entry and the icon for a running window.
inline QString DesktopEntryId() {
    return QStringLiteral("org.veltmark.Tarnvel");
}

// The scalable icon that is installed beside the desktop entry, compiled into the program.
QIcon ApplicationIcon();
