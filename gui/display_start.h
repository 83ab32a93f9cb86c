// Opening the display: a display that is named but cannot be reached (a stale DISPLAY, a
// WAYLAND_DISPLAY without its compositor, an unknown QT_QPA_PLATFORM) makes the toolkit abort
// with several lines of its own; the program ends instead with one line that says what to do,
// and status 2.
#pragma once

#include <QString>

#include <functional>

// The line the program ends with when no display is named at all, neither in the environment
// nor by the -platform option (platformOption, empty when not given); nullptr when one is.
const char* MissingDisplayLine(const QString& platformOption);

// The line for a display that was named but could not be opened, naming what was tried.
QString UnreachableDisplayLine(const QString& platformOption);

// Runs open, which constructs the application and with it opens the display. When the toolkit
// finds no display it can use, the line above is printed on standard error and the process
// ends with status 2; whatever the toolkit writes on standard error while the display opens is
// passed on once it is open.
void OpenDisplayOrExit(const QString& platformOption, const std::function<void()>& open);
