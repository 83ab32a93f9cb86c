// The pictures made without the toolkit's plugins look as the plugins would make them: the help
// button's question mark against its SVG, the group frame against the style's own painting, at
// the scales of common screens.
#include "gui_fixture.h"

#include "gui/pictures.h"

#include <QGroupBox>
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

    void helpPictureFollowsItsDesign_data() {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("100%") << 1.0;
        QTest::newRow("150%") << 1.5;
        QTest::newRow("200%") << 2.0;
        QTest::newRow("300%") << 3.0;
    }
    void helpPictureFollowsItsDesign() {
        QFETCH(qreal, scale);
        const QSize size(15, 15);
        const QImage design = QIcon(QStringLiteral(":/tarnvel/help.svg"))
                                  .pixmap(size, scale)
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
        const QImage drawn =
            HelpPicture().pixmap(size, scale).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(drawn.size(), design.size());
        QCOMPARE(drawn.devicePixelRatio(), design.devicePixelRatio());
        // Both are antialiased paths: edges may differ a little, the picture may not.
        int worst = 0;
        double total = 0;
        for (int y = 0; y < design.height(); ++y) {
            for (int x = 0; x < design.width(); ++x) {
                const QColor a = QColor::fromRgba(design.pixel(x, y));
                const QColor b = QColor::fromRgba(drawn.pixel(x, y));
                const int difference =
                    std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())});
                worst = std::max(worst, difference);
                total += difference;
            }
        }
        const double mean = total / (design.width() * design.height());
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

    void helpButtonShowsIt() {
        ModalWatcher modals;
        auto w = StartWindow();
        // The selection area's frame is the one painted without plugins.
        QCOMPARE(w->frmChannel->style() != QApplication::style(),
                 QApplication::style()->name().compare(QLatin1String("fusion"),
                                                       Qt::CaseInsensitive) == 0);
        const QIcon icon = w->cmdHelp->icon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixmap(QSize(15, 15), 2.0).toImage(),
                 HelpPicture().pixmap(QSize(15, 15), 2.0).toImage());
        // Dimmed with the button, as the style dims every picture.
        QVERIFY(icon.pixmap(QSize(15, 15), QIcon::Disabled).toImage() !=
                icon.pixmap(QSize(15, 15), QIcon::Normal).toImage());
    }
};

TARNVEL_GUI_TEST_MAIN(TstPictures)
#include "tst_pictures.moc"
