#include "gui/display_start.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

QString Described(const char* name) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QStringLiteral("%1 unset").arg(QLatin1String(name))
                           : QStringLiteral("%1=\"%2\"")
                                 .arg(QLatin1String(name), QString::fromLocal8Bit(value));
}

// While the display opens, standard error goes to a scratch file: the toolkit and the display
// libraries below it write several lines of their own before they give up, which would only
// bury the one line that matters. Once the display is open they are passed on unchanged.
class HeldStandardError {
public:
    HeldStandardError() {
        std::fflush(stderr);
        scratch_ = std::tmpfile();
        saved_ = dup(STDERR_FILENO);
        if (scratch_ == nullptr || saved_ < 0 || dup2(fileno(scratch_), STDERR_FILENO) < 0) {
            Release(false);
        }
    }
    ~HeldStandardError() { Release(true); }
    HeldStandardError(const HeldStandardError&) = delete;
    HeldStandardError& operator=(const HeldStandardError&) = delete;

    // Puts standard error back; passOn copies what was held to it.
    void Release(bool passOn) {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
            saved_ = -1;
        }
        if (scratch_ == nullptr) {
            return;
        }
        if (passOn) {
            std::rewind(scratch_);
            char buffer[4096];
            for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, scratch_)) > 0;) {
                std::fwrite(buffer, 1, got, stderr);
            }
            std::fflush(stderr);
        }
        std::fclose(scratch_);
        scratch_ = nullptr;
    }

private:
    std::FILE* scratch_ = nullptr;
    int saved_ = -1;
};

struct Opening {
    HeldStandardError* held = nullptr;
    QString platformOption;
    QtMessageHandler previous = nullptr;
};

Opening& CurrentOpening() {
    static Opening opening;
    return opening;
}

void OnToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Opening& opening = CurrentOpening();
    if (type != QtFatalMsg) {
        if (opening.previous != nullptr) {
            opening.previous(type, context, text);
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
        }
        return;
    }
    // The toolkit could not open any display: it is half set up, and nothing of it may run
    // any more, not even at exit.
    if (opening.held != nullptr) {
        opening.held->Release(false);
    }
    const QString line = UnreachableDisplayLine(opening.platformOption);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(2);
}

} // namespace

const char* MissingDisplayLine(const QString& platformOption) {
    auto set = [](const char* name) { return !qEnvironmentVariableIsEmpty(name); };
    if (!platformOption.isEmpty() || set("QT_QPA_PLATFORM") || set("DISPLAY") ||
        set("WAYLAND_DISPLAY")) {
        return nullptr;
    }
    return "tarnvel: no display is available (set DISPLAY or WAYLAND_DISPLAY, or run with "
           "QT_QPA_PLATFORM=offscreen)\n";
}

QString UnreachableDisplayLine(const QString& platformOption) {
    QString tried = Described("DISPLAY") + QStringLiteral(", ") + Described("WAYLAND_DISPLAY") +
                    QStringLiteral(", ") + Described("QT_QPA_PLATFORM");
    if (!platformOption.isEmpty()) {
        tried += QStringLiteral(", -platform \"%1\"").arg(platformOption);
    }
    return QStringLiteral("tarnvel: cannot open the display (%1); start Tarnvel in a desktop "
                          "session, or run it with QT_QPA_PLATFORM=offscreen\n")
        .arg(tried);
}

void OpenDisplayOrExit(const QString& platformOption, const std::function<void()>& open) {
    HeldStandardError held;
    Opening& opening = CurrentOpening();
    opening.held = &held;
    opening.platformOption = platformOption;
    opening.previous = qInstallMessageHandler(OnToolkitMessage);
    open();
    qInstallMessageHandler(opening.previous);
    opening.held = nullptr;
}
