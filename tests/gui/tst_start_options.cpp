// The command line: what it answers by itself, the faults it refuses before any window, and the
// place it opens the window on, which must be the place the user's own selections lead to.
#include "gui_fixture.h"

#include "gui/start_options.h"

using namespace guitest;

namespace {

QStringList Arguments(const QString& line) {
    return QStringList{QStringLiteral("tarnvel")} + QProcess::splitCommand(line);
}

// Everything a user can read or set in the window, one line per control.
QStringList Snapshot(frmTarnvel& w) {
    QStringList lines;
    for (const QLabel* label : w.findChildren<QLabel*>()) {
        lines << label->objectName() + QLatin1Char('|') + label->text() + QLatin1Char('|') +
                     QString::number(label->isVisible()) + QLatin1Char('|') +
                     QString::number(label->x());
    }
    for (const QLineEdit* box : w.findChildren<QLineEdit*>()) {
        lines << box->objectName() + QLatin1Char('|') + box->text() + QLatin1Char('|') +
                     box->selectedText() + QLatin1Char('|') + QString::number(box->isVisible()) +
                     QString::number(box->isEnabled());
    }
    for (const QAbstractButton* button : w.findChildren<QAbstractButton*>()) {
        lines << button->objectName() + QLatin1Char('|') + button->text() + QLatin1Char('|') +
                     QString::number(button->isChecked()) + QString::number(button->isVisible()) +
                     QString::number(button->isEnabled());
    }
    const QWidget* views[] = {w.frmFreq, w.frmPower, w.frmChan, w.frmPwrClass};
    for (const QWidget* frame : views) {
        lines << frame->objectName() + QLatin1Char('|') + QString::number(frame->isVisible());
    }
    lines << QStringLiteral("cmbRadioFormat|") + w.cmbRadioFormat->currentText()
          << QStringLiteral("cmbBand|") + w.cmbBand->currentText() + QLatin1Char('|') +
                 QString::number(w.cmbBand->count())
          << QStringLiteral("sbChannel|%1|%2|%3")
                 .arg(w.sbChannel->minimum())
                 .arg(w.sbChannel->maximum())
                 .arg(w.sbChannel->value())
          << QStringLiteral("focus|") +
                 (w.focusWidget() != nullptr ? w.focusWidget()->objectName() : QString());
    const CalculatorState& s = w.state();
    lines << QStringLiteral("state|%1|%2|%3|%4|%5|%6|%7|%8|%9")
                 .arg(s.RadioFormat, s.BandKey)
                 .arg(s.DLChannel)
                 .arg(s.ULChannel)
                 .arg(s.ULEntry)
                 .arg(s.PrevDLChannel)
                 .arg(s.PrevULChannel)
                 .arg(s.DLFreq, 0, 'g', 17)
                 .arg(s.ULFreq, 0, 'g', 17)
          << QStringLiteral("class|") + s.PowerClass;
    return lines;
}

// What the user does for the same place: picks the format and the band from the lists,
// clicks into the channel box, types the channel and presses Enter, clicks the power view's
// mark.
void SelectAsUser(frmTarnvel& w, const QString& format, const QString& band, int channel, bool ul,
                  bool power) {
    if (!format.isEmpty()) {
        Select(w, format, band);
    }
    if (channel >= 0) {
        ChannelBox* box = ul ? w.txtULChan : w.txtChan;
        QTest::mouseClick(box, Qt::LeftButton);
        TypeChannel(box, QString::number(channel));
    }
    if (power) {
        QTest::mouseClick(w.optPower, Qt::LeftButton);
    }
}

} // namespace

class TstStartOptions : public QObject {
    Q_OBJECT

private slots:
    void faultsAreOneLineEach_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown format")
            << "--format lt"
            << "no radio format is called \"lt\"; the closest are LTE, Bluetooth, C2K/1xEV-DO";
        QTest::newRow("unknown band") << "--format lte --band 44"
                                      << "LTE has no band \"44\"; the closest are 43, 42, 41";
        QTest::newRow("channel outside the band")
            << "--format umts --band 1 --channel 70000"
            << "UMTS Band 1 has no DL channel 70000 (Valid Channels: DL: 10562-10838     UL: "
               "9612-9888)";
        QTest::newRow("UL channel outside the band")
            << "--format lte --band 1 --channel 599 --ul"
            << "LTE Band 1 has no UL channel 599 (Valid Channels: DL: 0-599     UL: 18000-18599)";
        QTest::newRow("channel of a format with one numbering")
            << "--format gsm --band dcs1800 --channel 5"
            << "DCS 1800 has no channel 5 (Valid Channels: 512-885)";
        QTest::newRow("channel between the steps")
            << "--format wimax --band \"BC7.E (TDD)\" --channel 14011"
            << "BC7.E (TDD) has no DL channel 14011 (Valid Channels: 14010-17190 [step 2])";
        QTest::newRow("not a number") << "--format lte --band 1 --channel 12a"
                                      << "\"12a\" is not a channel number (--channel)";
        QTest::newRow("negative") << "--format lte --band 1 --channel -5"
                                  << "\"-5\" is not a channel number (--channel)";
        QTest::newRow("UL of a format without UL numbers")
            << "--format zigbee --band 868 --channel 0 --ul"
            << "ZigBee has no UL channel numbers of its own (--ul)";
        QTest::newRow("band without format")
            << "--band 7"
            << "--band needs --format, the radio format of the band";
        QTest::newRow("channel without band")
            << "--format lte --channel 7"
            << "--channel needs --format and --band, the band of the channel";
        QTest::newRow("ul without channel") << "--format lte --band 1 --ul"
                                            << "--ul needs --channel, the UL channel to show";
        QTest::newRow("unknown option")
            << "--frequency 900"
            << "Unknown option 'frequency' (tarnvel --help lists the options)";
        QTest::newRow("missing value")
            << "--format"
            << "Missing value after '--format' (tarnvel --help lists the options)";
        QTest::newRow("stray argument")
            << "lte"
            << "unexpected argument \"lte\" (tarnvel --help lists the options)";
    }
    void faultsAreOneLineEach() {
        QFETCH(QString, line);
        QFETCH(QString, message);
        const StartOptions options = ReadStartOptions(Arguments(line));
        QCOMPARE(options.outcome, StartOptions::Outcome::Fail);
        QCOMPARE(options.text, QStringLiteral("tarnvel: ") + message + QLatin1Char('\n'));
    }

    void helpAndVersionAnswerByThemselves() {
        for (const char* option : {"--help", "-h"}) {
            const StartOptions help = ReadStartOptions(Arguments(QString::fromLatin1(option)));
            QCOMPARE(help.outcome, StartOptions::Outcome::Print);
            QVERIFY(help.text.startsWith(QStringLiteral("Usage: tarnvel [options]\n")));
            for (const char* documented :
                 {"--format <F>", "--band <B>", "--channel <N>", "--ul", "--power", "--version"}) {
                QVERIFY2(help.text.contains(QLatin1String(documented)), documented);
            }
            // Neither the hidden start-up probe nor the toolkit's options are offered.
            QVERIFY(!help.text.contains(QStringLiteral("first-frame")));
            QVERIFY(!help.text.contains(QStringLiteral("platform")));
        }
        const StartOptions version = ReadStartOptions(Arguments(QStringLiteral("--version")));
        QCOMPARE(version.outcome, StartOptions::Outcome::Print);
        QCOMPARE(version.text, QStringLiteral("tarnvel 4.01RC4, released 2012-05-01\n"));
    }

    // Each place is read from the options by its forgiving names and reached by them and, in a
    // second window, by the user's own selections; the two windows must then show the same.
    void optionsLandWhereSelectionsLead_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("format"); // the place as the lists name it; empty: none
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("channel"); // -1: none
        QTest::addColumn<bool>("ul");
        QTest::addColumn<bool>("power");
        QTest::newRow("no options") << ""
                                    << ""
                                    << "" << -1 << false << false;
        QTest::newRow("power view on the start-up band") << "--power"
                                                         << ""
                                                         << "" << -1 << false << true;
        QTest::newRow("format alone takes its first band") << "--format c2k"
                                                           << "C2K/1xEV-DO"
                                                           << "BC0 800MHz" << -1 << false << false;
        QTest::newRow("LTE, band key in another case") << "--format LTE --band \"lte band 43\""
                                                       << "LTE"
                                                       << "43" << -1 << false << false;
        QTest::newRow("LTE, DL channel") << "--format lte --band 7 --channel 3000"
                                         << "LTE"
                                         << "7" << 3000 << false << false;
        QTest::newRow("LTE, time-division band") << "--format lte --band 40"
                                                 << "LTE"
                                                 << "40" << -1 << false << false;
        QTest::newRow("LTE, first band's own channel") << "--format lte --band 1 --channel 0"
                                                       << "LTE"
                                                       << "1" << 0 << false << false;
        QTest::newRow("UMTS, UL channel") << "--format umts --band 1 --channel 9750 --ul"
                                          << "UMTS"
                                          << "1" << 9750 << true << false;
        QTest::newRow("UMTS, UL channel and power view")
            << "--format umts --band 1 --channel 9750 --ul --power"
            << "UMTS"
            << "1" << 9750 << true << true;
        QTest::newRow("GSM, short names") << "--format gsm --band egsm900 --channel 1000"
                                          << "GSM/EDGE"
                                          << "E-GSM 900" << 1000 << false << false;
        QTest::newRow("GSM, channel, power view")
            << "--format gsm --band \"DCS 1800\" --channel 700 --power"
            << "GSM/EDGE"
            << "DCS 1800" << 700 << false << true;
        QTest::newRow("C2K, channel") << "--format C2K/1xEV-DO --band bc5 --channel 1600"
                                      << "C2K/1xEV-DO"
                                      << "BC5 450MHz NMT" << 1600 << false << false;
        QTest::newRow("WiMAX, UL channel")
            << "--format wimax --band \"BC7.E (TDD)\" --channel 14020 --ul"
            << "WiMAX"
            << "BC7.E (TDD)" << 14020 << true << false;
        QTest::newRow("TD-SCDMA, channel") << "--format td-scdma --band 2 --channel 10100"
                                           << "TD-SCDMA"
                                           << "Band 2" << 10100 << false << false;
        QTest::newRow("ZigBee, power view") << "--format zigbee --band 2400 --power"
                                            << "ZigBee"
                                            << "2400 MHz Band" << -1 << false << true;
        QTest::newRow("Bluetooth, toolkit options let through")
            << "-platform offscreen -style fusion --format bt"
            << "Bluetooth"
            << "2.4 GHz Band" << -1 << false << false;
    }
    void optionsLandWhereSelectionsLead() {
        QFETCH(QString, line);
        QFETCH(QString, format);
        QFETCH(QString, band);
        QFETCH(int, channel);
        QFETCH(bool, ul);
        QFETCH(bool, power);
        const StartOptions options = ReadStartOptions(Arguments(line));
        QCOMPARE(options.outcome, StartOptions::Outcome::Open);
        QCOMPARE(options.place.format, format);
        QCOMPARE(options.place.band, band);
        QCOMPARE(options.place.channel.value_or(-1), channel);
        QCOMPARE(options.place.ulChannel, ul);
        QCOMPARE(options.place.powerView, power);
        QVERIFY(!options.quitAtFirstFrame);

        ModalWatcher modals;
        auto byOptions = StartWindow();
        GoToStartPlace(*byOptions, options.place);
        auto bySelections = StartWindow();
        SelectAsUser(*bySelections, format, band, channel, ul, power);

        QCOMPARE(Snapshot(*byOptions), Snapshot(*bySelections));
        QCOMPARE(byOptions->cmbRadioFormat->currentText(),
                 format.isEmpty() ? QStringLiteral("LTE") : format);
        QCOMPARE(byOptions->optPower->isChecked(), power);
        if (channel >= 0) {
            const CalculatorState& s = byOptions->state();
            QCOMPARE(ul ? s.ULChannel : s.DLChannel, channel);
        }
        QVERIFY2(modals.unexpected.isEmpty(), qPrintable(modals.unexpected.join(", ")));
    }

    // Without options the window is exactly what the start-up makes of it.
    void noOptionsKeepTheStartUp() {
        const StartOptions options = ReadStartOptions(Arguments(QString()));
        QCOMPARE(options.outcome, StartOptions::Outcome::Open);
        ModalWatcher modals;
        auto plain = StartWindow();
        const QStringList before = Snapshot(*plain);
        GoToStartPlace(*plain, options.place);
        QCOMPARE(Snapshot(*plain), before);
        QCOMPARE(plain->state().BandKey, "LTE Band 1");
        QVERIFY(plain->optFreq->isChecked());
        QCOMPARE(plain->focusWidget(), plain->txtChan);
        QVERIFY(modals.unexpected.isEmpty());
    }
};

TARNVEL_GUI_TEST_MAIN(TstStartOptions)
#include "tst_start_options.moc"
