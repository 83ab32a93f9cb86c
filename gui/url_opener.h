// Hands a web address to the user's default browser. The About window opens its link through
// this layer, so that a test can put a recording opener in its place and no browser starts.
#pragma once

class QUrl;

class UrlOpener {
public:
    UrlOpener() = default;
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;
    virtual ~UrlOpener() = default;

    // False when the desktop could not open the address. Callers do not report it: a missing
    // browser is the desktop's business, not the calculator's.
    virtual bool open(const QUrl& url);
};
