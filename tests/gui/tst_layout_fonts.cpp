// The faces the layout is measured for: the window's captions are in them, and fit their
// controls, also where the system has no Liberation face and the program's own copy stands in
// (the second run of this test, with a font configuration that lists none).
#include "gui_fixture.h"

#include "gui/layout_fonts.h"

#include <QFontInfo>
#include <QStyleOptionComboBox>

using namespace guitest;

class TstLayoutFonts : public WindowTest {
    Q_OBJECT

private slots:
    void captionsAreInTheLayoutFaces_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::newRow("caption") << "lblDL" << LayoutFamily() << false;
        QTest::newRow("channel box") << "txtChan" << LayoutFamily() << true;
        QTest::newRow("frequency") << "lblFwdFreq" << LayoutFamily() << true;
        QTest::newRow("scale caption") << "lblSpec1" << LayoutFamily() << false;
        QTest::newRow("band list") << "cmbBand" << NarrowLayoutFamily() << false;
    }
    void captionsAreInTheLayoutFaces() {
        QFETCH(QString, control);
        QFETCH(QString, family);
        QFETCH(bool, bold);
        const QWidget* widget = w->findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        const QFontInfo face(widget->font());
        QCOMPARE(face.family(), family);
        QCOMPARE(face.bold(), bold);
    }

    // The captions another face cut off: "DL Channe", "Frequency (MH", "BC13 2.5GHz IMT20".
    void captionsFitTheirControls_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("control");
        QTest::newRow("DL caption") << "LTE"
                                    << "1"
                                    << "lblDL";
        QTest::newRow("UL caption") << "UMTS"
                                    << "1"
                                    << "lblUL";
        QTest::newRow("scale caption") << "LTE"
                                       << "1"
                                       << "lblSpec1";
        QTest::newRow("spacing caption") << "LTE"
                                         << "1"
                                         << "Label2";
        QTest::newRow("longest band name") << "C2K/1xEV-DO"
                                           << "BC13 2.5GHz IMT2000"
                                           << "cmbBand";
        QTest::newRow("long WiMAX band") << "WiMAX"
                                         << "BC7.E (5MHz FDD)"
                                         << "cmbBand";
    }
    void captionsFitTheirControls() {
        QFETCH(QString, format);
        QFETCH(QString, band);
        QFETCH(QString, control);
        Select(*w, format, band);
        if (control == QLatin1String("cmbBand")) {
            QStyleOptionComboBox option;
            option.initFrom(w->cmbBand);
            const QRect field = w->cmbBand->style()->subControlRect(
                QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, w->cmbBand);
            const int text = w->cmbBand->fontMetrics().horizontalAdvance(band);
            QVERIFY2(text <= field.width(),
                     qPrintable(QStringLiteral("%1 > %2").arg(text).arg(field.width())));
            return;
        }
        const QLabel* label = w->findChild<QLabel*>(control);
        QVERIFY(label != nullptr);
        const int text = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(text <= label->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(text).arg(label->width())));
    }

    // Run where the system lists no Liberation face: the program's own copies stand in.
    void carriedCopiesStandInWhereTheSystemHasNone() {
        if (qEnvironmentVariableIsEmpty("TARNVEL_TEST_SYSTEM_WITHOUT_LIBERATION")) {
            QSKIP("the system's own faces are in use");
        }
        QCOMPARE(EnsureLayoutFonts(), QStringList({LayoutFamily(), NarrowLayoutFamily()}));
    }
};

TARNVEL_GUI_TEST_MAIN(TstLayoutFonts)
#include "tst_layout_fonts.moc"
