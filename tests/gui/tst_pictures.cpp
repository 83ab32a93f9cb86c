// The pictures made without the toolkit's plugins look as the plugins would make them: the help
// button's question mark and the find button's magnifier against their SVGs, the group frame
// against the style's own painting, at the scales of common screens.
#include "gui_fixture.h"

#include "gui/pictures.h"

#include <QGroupBox>
#include <QPushButton>
#include <QStyle>

#include <cmath>

namespace {
QImage Rendered(QWidget& widget, qreal scale) {
    QImage image(widget.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}
} // namespace

using namespace guitest;

class TstPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The design is among the library's resources, which the window registers otherwise.
        Q_INIT_RESOURCE(resources);
    }

    void drawnPicturesFollowTheirDesigns_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QIcon>("picture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("scale");
        const struct {
            const char* name;
            QString design;
            QIcon picture;
            QSize size;
        } pictures[] = {
            {"help", QStringLiteral(":/tarnvel/help.svg"), HelpPicture(), QSize(15, 15)},
            {"find", QStringLiteral(":/tarnvel/find.svg"), FindPicture(), QSize(11, 11)},
        };
        for (const auto& p : pictures) {
            for (const qreal scale : {1.0, 1.5, 2.0, 3.0}) {
                QTest::addRow("%s, %d%%", p.name, int(scale * 100))
                    << p.design << p.picture << p.size << scale;
            }
        }
    }
    void drawnPicturesFollowTheirDesigns() {
        QFETCH(QString, design);
        QFETCH(QIcon, picture);
        QFETCH(QSize, size);
        QFETCH(qreal, scale);
        const QImage reference =
            QIcon(design).pixmap(size, scale).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage drawn =
            picture.pixmap(size, scale).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(drawn.size(), reference.size());
        QCOMPARE(drawn.devicePixelRatio(), reference.devicePixelRatio());
        // Both are antialiased paths: edges may differ a little, the picture may not.
        int worst = 0;
        double total = 0;
        for (int y = 0; y < reference.height(); ++y) {
            for (int x = 0; x < reference.width(); ++x) {
                const QColor a = QColor::fromRgba(reference.pixel(x, y));
                const QColor b = QColor::fromRgba(drawn.pixel(x, y));
                const int difference =
                    std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())});
                worst = std::max(worst, difference);
                total += difference;
            }
        }
        const double mean = total / (reference.width() * reference.height());
        QVERIFY2(worst <= 48 && mean <= 1.0,
                 qPrintable(QStringLiteral("worst %1, mean %2").arg(worst).arg(mean)));
    }

    void groupFrameLooksAsTheStylePaintsIt_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("selection area, 100%") << QSize(577, 109) << 1.0;
        QTest::newRow("selection area, 200%") << QSize(577, 109) << 2.0;
        QTest::newRow("small, 150%") << QSize(40, 20) << 1.5;
    }
    void groupFrameLooksAsTheStylePaintsIt() {
        QFETCH(QSize, size);
        QFETCH(qreal, scale);
        QGroupBox plain;
        QGroupBox ours;
        plain.resize(size);
        ours.resize(size);
        PaintGroupFrameWithoutPlugins(ours);
        if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) !=
            0) {
            QCOMPARE(ours.style(), QApplication::style());
            QSKIP("only the Fusion style's frame is painted differently");
        }
        QVERIFY(ours.style() != QApplication::style());
        QCOMPARE(Rendered(ours, scale), Rendered(plain, scale));
    }

    void framesWithTitleKeepTheStyle() {
        QGroupBox titled(QStringLiteral("Power Class"));
        PaintGroupFrameWithoutPlugins(titled);
        QCOMPARE(titled.style(), QApplication::style());
    }

    void buttonsShowTheirPictures_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QIcon>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("help") << QStringLiteral("cmdHelp") << HelpPicture() << QSize(15, 15);
        QTest::newRow("find") << QStringLiteral("cmdFind") << FindPicture() << QSize(11, 11);
    }
    void buttonsShowTheirPictures() {
        QFETCH(QString, button);
        QFETCH(QIcon, picture);
        QFETCH(QSize, size);
        ModalWatcher modals;
        auto w = StartWindow();
        // The selection area's frame is the one painted without plugins.
        QCOMPARE(w->frmChannel->style() != QApplication::style(),
                 QApplication::style()->name().compare(QLatin1String("fusion"),
                                                       Qt::CaseInsensitive) == 0);
        const auto* shown = Find<QPushButton>(*w, qPrintable(button));
        QVERIFY(shown != nullptr);
        const QIcon icon = shown->icon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixmap(size, 2.0).toImage(), picture.pixmap(size, 2.0).toImage());
        // Dimmed with the button, as the style dims every picture.
        QVERIFY(icon.pixmap(size, QIcon::Disabled).toImage() !=
                icon.pixmap(size, QIcon::Normal).toImage());
    }
};

TARNVEL_GUI_TEST_MAIN(TstPictures)
#include "tst_pictures.moc"
