#include "gui/desktop_integration.h"

#include "gui/pictures.h"

// Resources of a static library are registered by hand, outside any namespace.
static void InitPackagingResources() {
    Q_INIT_RESOURCE(packaging);
}

QIcon ApplicationIcon() {
    InitPackagingResources();
    // Drawn by the toolkit's SVG plugin, which the first frame does not need: the desktop asks
    // for the picture when it shows the window in its task list.
    return IconLoadedOnFirstUse(QStringLiteral(":/tarnvel/%1.svg").arg(DesktopEntryId()));
}
