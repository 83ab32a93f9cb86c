#include "gui/desktop_integration.h"

// Resources of a static library are registered by hand, outside any namespace.
static void InitPackagingResources() {
    Q_INIT_RESOURCE(packaging);
}

QIcon ApplicationIcon() {
    InitPackagingResources();
    return QIcon(QStringLiteral(":/tarnvel/%1.svg").arg(DesktopEntryId()));
}
