// The faces the window's layout is measured for. Captions are cut off in any other face, so
// where the system lacks one, the copy that comes with the program is added for this run.
#pragma once

#include <QString>
#include <QStringList>

inline QString LayoutFamily() {
    return QStringLiteral("Liberation Sans");
}
inline QString NarrowLayoutFamily() {
    return QStringLiteral("Liberation Sans Narrow");
}

// Adds the program's own copy of each layout face that the system does not have, once per run
// (it needs the application), and gives the families it added. Costs one look into the
// system's font list when nothing is missing.
QStringList EnsureLayoutFonts();

// Where the program's own copies are looked for, first found first: the data folder beside the
// installed program (BIN/../share/tarnvel/fonts), then the folder of the configured install.
QStringList LayoutFontFolders();
