#include "gui/desktop_integration.h"
#include "gui/main_window.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {
// Without a display the toolkit aborts; say so plainly instead.
bool DisplayAvailable() {
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}
} // namespace

int main(int argc, char* argv[]) {
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    if (!DisplayAvailable()) {
        std::fputs("tarnvel: no display is available (set DISPLAY or WAYLAND_DISPLAY, or run "
                   "with QT_QPA_PLATFORM=offscreen)\n",
                   stderr);
        return 2;
    }
#endif
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(DesktopEntryId());
    frmTarnvel window;
    window.Form_Load();
    return app.exec();
}
