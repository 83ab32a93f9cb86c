#include "gui/desktop_integration.h"
#include "gui/display_start.h"
#include "gui/main_window.h"
#include "gui/start_options.h"

#include <QApplication>

#include <cstdio>
#include <optional>

int main(int argc, char* argv[]) {
    // The options are answered and checked before anything opens a display, so that help, a
    // version or a wrong name never depends on one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const StartOptions options = ReadStartOptions(arguments);
    switch (options.outcome) {
    case StartOptions::Outcome::Print:
        std::fputs(options.text.toLocal8Bit().constData(), stdout);
        return 0;
    case StartOptions::Outcome::Fail:
        std::fputs(options.text.toLocal8Bit().constData(), stderr);
        return 2;
    case StartOptions::Outcome::Open:
        break;
    }
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    if (const char* line = MissingDisplayLine(options.platformOption)) {
        std::fputs(line, stderr);
        return 2;
    }
#endif
    std::optional<QApplication> app;
    OpenDisplayOrExit(options.platformOption, [&] { app.emplace(argc, argv); });
    QGuiApplication::setDesktopFileName(DesktopEntryId());
    frmTarnvel window;
    if (options.quitAtFirstFrame) {
        QuitAtFirstFrame(window);
    }
    window.Form_Load();
    GoToStartPlace(window, options.place);
    return app->exec();
}
