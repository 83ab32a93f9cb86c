#include "gui/layout_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>

namespace {

struct CarriedFace {
    QString (*family)();
    const char* files[2];
};

const CarriedFace kCarried[] = {
    {LayoutFamily, {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"}},
    {NarrowLayoutFamily, {"LiberationSansNarrow-Regular.ttf", nullptr}},
};

bool AddCarriedFiles(const CarriedFace& face) {
    for (const QString& folder : LayoutFontFolders()) {
        if (!QFile::exists(folder + QLatin1Char('/') + QLatin1String(face.files[0]))) {
            continue;
        }
        bool added = false;
        for (const char* file : face.files) {
            if (file != nullptr) {
                added = QFontDatabase::addApplicationFont(folder + QLatin1Char('/') +
                                                          QLatin1String(file)) >= 0 ||
                        added;
            }
        }
        return added;
    }
    return false;
}

} // namespace

QStringList LayoutFontFolders() {
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tarnvel/fonts"),
            QStringLiteral(TARNVEL_FONT_DIR)};
}

QStringList EnsureLayoutFonts() {
    static const QStringList added = [] {
        // The system's list is read once here and kept by the toolkit, which would read it
        // for the first caption anyway.
        const QStringList families = QFontDatabase::families();
        QStringList carried;
        for (const CarriedFace& face : kCarried) {
            if (!families.contains(face.family(), Qt::CaseInsensitive) && AddCarriedFiles(face)) {
                carried << face.family();
            }
        }
        return carried;
    }();
    return added;
}
