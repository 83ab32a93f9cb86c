#include "gui/url_opener.h"

#include <QDesktopServices>
#include <QUrl>

bool UrlOpener::open(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}
