// The band families through the window: what each family's edge cases look like once a band
// is selected, a channel typed or the scroll bar moved.
#include "gui_fixture.h"

#include <QAction>

using namespace guitest;

namespace {
const QString kWarning =
    QStringLiteral("Invalid Channel|Please enter valid channel|%1").arg(int(QMessageBox::Warning));

void TypeChar(QWidget* box, QChar c) {
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The eight row captions, DL column first, each from low to high.
QStringList Rows(const frmTarnvel& w) {
    return {w.lblDLlow->text(), w.lblDLmid1->text(), w.lblDLmid2->text(), w.lblDLhigh->text(),
            w.lblULlow->text(), w.lblULmid1->text(), w.lblULmid2->text(), w.lblULhigh->text()};
}
} // namespace

class TstBandFamilies : public WindowTest {
    Q_OBJECT

    ChannelBox* box(bool ulBox) const { return ulBox ? w->txtULChan : w->txtChan; }

    // What a person reads for the current channel. A UL number below 0 stands for a format
    // without UL numbering, whose UL caption repeats the DL number.
    void expectShown(std::int32_t dl, std::int32_t ul, const QString& dlFreq,
                     const QString& ulFreq) {
        QCOMPARE(w->state().DLChannel, dl);
        QCOMPARE(w->txtChan->text(), QString::number(dl));
        QCOMPARE(w->lblDLChan->text(), "Ch: " + QString::number(dl));
        if (ul >= 0) {
            QCOMPARE(w->state().ULChannel, ul);
            QCOMPARE(w->txtULChan->text(), QString::number(ul));
            QCOMPARE(w->lblULChan->text(), "Ch: " + QString::number(ul));
        } else {
            QCOMPARE(w->lblULChan->text(), "Ch: " + QString::number(dl));
        }
        QCOMPARE(w->lblFwdFreq->text(), dlFreq);
        QCOMPARE(w->lblRevFreq->text(), ulFreq);
        QCOMPARE(w->lblDownlink->text(), dlFreq == ulFreq ? "TDD Freq" : "BTS TX (Fwd/DL)");
        QCOMPARE(w->lblRevFreq->isVisible(), dlFreq != ulFreq);
        QCOMPARE(w->state().PrevDLChannel, dl);
    }

private slots:
    void firstChannelOfTheBand_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("dl");
        QTest::addColumn<int>("ul");
        QTest::addColumn<QString>("dlFreq");
        QTest::addColumn<QString>("ulFreq");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<int>("lastPosition");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("stop");
        // Bands with additional channels begin on the first of them, off the general raster.
        QTest::newRow("UMTS 2") << "UMTS"
                                << "2" << 412 << 12 << "1932.50"
                                << "1852.50"
                                << "5 MHz" << 288 << "1852.4"
                                << "1987.6";
        // Edges from the additional carriers, not from the extreme general ones.
        QTest::newRow("UMTS 25") << "UMTS"
                                 << "25" << 6292 << 6067 << "1932.50"
                                 << "1852.50"
                                 << "5 MHz" << 314 << "1852.5"
                                 << "1992.5";
        QTest::newRow("E-GSM 900") << "GSM/EDGE"
                                   << "E-GSM 900" << 975 << -1 << "925.20"
                                   << "880.20"
                                   << "200 kHz" << 173 << "880.2"
                                   << "959.8";
        QTest::newRow("BC2 TACS") << "C2K/1xEV-DO"
                                  << "BC2 TACS" << 2048 << -1 << "849.0000"
                                  << "804.0000"
                                  << "25 kHz" << 1780 << "804"
                                  << "959.9875";
        QTest::newRow("BC5 450MHz NMT") << "C2K/1xEV-DO"
                                        << "BC5 450MHz NMT" << 472 << -1 << "420.000"
                                        << "410.000"
                                        << "25 kHz" << 1639 << "410"
                                        << "493.48";
        QTest::newRow("BC16 2.5GHz") << "C2K/1xEV-DO"
                                     << "BC16 2.5GHz" << 140 << -1 << "2624.00"
                                     << "2502.00"
                                     << "50 kHz" << 1319 << "2502"
                                     << "2689.95";
        QTest::newRow("WiMAX BC1") << "WiMAX"
                                   << "BC1" << 46050 << 46050 << "2302.50"
                                   << "2302.50"
                                   << "250 kHz" << 380 << "2302.5"
                                   << "2397.5";
        QTest::newRow("WiMAX BC7.C") << "WiMAX"
                                     << "BC7.C" << 15210 << 15810 << "760.50"
                                     << "790.50"
                                     << "variable" << 0 << "760.5"
                                     << "790.5";
        QTest::newRow("TD-SCDMA 1") << "TD-SCDMA"
                                    << "Band 1" << 9400 << 9400 << "1880.00"
                                    << "1880.00"
                                    << "200 kHz" << 200 << "1880"
                                    << "1920";
        QTest::newRow("WLAN 5 GHz") << "WLAN"
                                    << "5 GHz (a/h/j/n)" << 183 << -1 << "4915.00"
                                    << "4915.00"
                                    << "5 MHz" << 41 << "4915"
                                    << "5825";
        QTest::newRow("ZigBee 868") << "ZigBee"
                                    << "868 MHz Band" << 0 << -1 << "868.30"
                                    << "868.30"
                                    << "variable" << 0 << "868.29"
                                    << "868.31";
    }
    void firstChannelOfTheBand() {
        QFETCH(QString, format);
        QFETCH(QString, band);
        QFETCH(int, dl);
        QFETCH(int, ul);
        QFETCH(QString, dlFreq);
        QFETCH(QString, ulFreq);
        QFETCH(QString, spacing);
        QFETCH(int, lastPosition);
        QFETCH(QString, start);
        QFETCH(QString, stop);
        Select(*w, format, band);
        expectShown(dl, ul, dlFreq, ulFreq);
        QCOMPARE(w->lblChSpc_val->text(), spacing);
        QCOMPARE(w->sbChannel->minimum(), 0);
        QCOMPARE(w->sbChannel->maximum(), lastPosition);
        QCOMPARE(w->sbChannel->value(), 0);
        QCOMPARE(w->lblBandStart->text(), start);
        QCOMPARE(w->lblBandStop->text(), stop);
        QCOMPARE(w->focusWidget(), w->txtChan);
        QCOMPARE(w->txtChan->selectedText(), QString::number(dl));
    }

    void typedChannel_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("band");
        QTest::addColumn<bool>("ulBox");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("dl");
        QTest::addColumn<int>("ul");
        QTest::addColumn<QString>("dlFreq");
        QTest::addColumn<QString>("ulFreq");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<int>("position");
        QTest::newRow("UMTS 1 DL box") << "UMTS"
                                       << "1" << false << "10700" << 10700 << 9750 << "2140.00"
                                       << "1950.00"
                                       << "200 kHz" << 138;
        QTest::newRow("UMTS 1 UL box") << "UMTS"
                                       << "1" << true << "9750" << 10700 << 9750 << "2140.00"
                                       << "1950.00"
                                       << "200 kHz" << 138;
        // The uplink lies above the downlink.
        QTest::newRow("UMTS 13 UL box") << "UMTS"
                                        << "13" << true << "3792" << 4017 << 3792 << "748.40"
                                        << "779.40"
                                        << "200 kHz" << 2;
        QTest::newRow("UMTS 2 first general") << "UMTS"
                                              << "2" << false << "9662" << 9662 << 9262 << "1932.40"
                                              << "1852.40"
                                              << "200 kHz" << 12;
        QTest::newRow("UMTS 2 last additional from UL")
            << "UMTS"
            << "2" << true << "287" << 687 << 287 << "1987.50"
            << "1907.50"
            << "5 MHz" << 11;
        QTest::newRow("UMTS 5 additional") << "UMTS"
                                           << "5" << false << "1012" << 1012 << 787 << "872.50"
                                           << "827.50"
                                           << "variable" << 1;
        QTest::newRow("E-GSM 900 channel 0") << "GSM/EDGE"
                                             << "E-GSM 900" << false << "0" << 0 << -1 << "935.00"
                                             << "890.00"
                                             << "200 kHz" << 49;
        QTest::newRow("BC2 TACS channel 0") << "C2K/1xEV-DO"
                                            << "BC2 TACS" << false << "0" << 0 << -1 << "934.9875"
                                            << "889.9875"
                                            << "25 kHz" << 780;
        // The spacing follows the block of the channel.
        QTest::newRow("BC5 20 kHz block")
            << "C2K/1xEV-DO"
            << "BC5 450MHz NMT" << false << "1039" << 1039 << -1 << "461.310"
            << "451.310"
            << "20 kHz" << 400;
        QTest::newRow("BC5 25 kHz block")
            << "C2K/1xEV-DO"
            << "BC5 450MHz NMT" << false << "1" << 1 << -1 << "460.000"
            << "450.000"
            << "25 kHz" << 835;
        QTest::newRow("BC6.A UL box") << "WiMAX"
                                      << "BC6.A" << true << "35350" << 43350 << 35350 << "2167.50"
                                      << "1767.50"
                                      << "100 kHz" << 550;
        QTest::newRow("TD-SCDMA 1 UL box")
            << "TD-SCDMA"
            << "Band 1" << true << "9500" << 9500 << 9500 << "1900.00"
            << "1900.00"
            << "200 kHz" << 100;
        QTest::newRow("WLAN 2.4 GHz 14")
            << "WLAN"
            << "2.4 GHz (b/g/n)" << false << "14" << 14 << -1 << "2484.00"
            << "2484.00"
            << "5 MHz" << 13;
    }
    void typedChannel() {
        QFETCH(QString, format);
        QFETCH(QString, band);
        QFETCH(bool, ulBox);
        QFETCH(QString, text);
        QFETCH(int, dl);
        QFETCH(int, ul);
        QFETCH(QString, dlFreq);
        QFETCH(QString, ulFreq);
        QFETCH(QString, spacing);
        QFETCH(int, position);
        Select(*w, format, band);
        if (ulBox) {
            QTest::mouseClick(w->txtULChan, Qt::LeftButton);
            QCOMPARE(w->state().ULEntry, std::int16_t(1));
        }
        TypeChannel(box(ulBox), text);
        QVERIFY(modals->warnings.isEmpty());
        expectShown(dl, ul, dlFreq, ulFreq);
        QCOMPARE(w->lblChSpc_val->text(), spacing);
        QCOMPARE(w->sbChannel->value(), position);
        QCOMPARE(w->focusWidget(), box(ulBox));
        QCOMPARE(box(ulBox)->selectedText(), box(ulBox)->text());
    }

    void refusedChannel_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("band");
        QTest::addColumn<bool>("ulBox");
        QTest::addColumn<QString>("before"); // entered first, when not empty
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("dl");
        QTest::addColumn<int>("ul");
        QTest::addColumn<QString>("dlFreq");
        QTest::addColumn<QString>("ulFreq");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<int>("position");
        QTest::newRow("UMTS 1 outside the band") << "UMTS"
                                                 << "1" << false << "10700"
                                                 << "10000" << 10700 << 9750 << "2140.00"
                                                 << "1950.00"
                                                 << "200 kHz" << 138;
        QTest::newRow("UMTS 1 UL number in the DL box") << "UMTS"
                                                        << "1" << false << ""
                                                        << "9612" << 10562 << 9612 << "2112.40"
                                                        << "1922.40"
                                                        << "200 kHz" << 0;
        // The spacing caption stays that of the additional channel still shown.
        QTest::newRow("UMTS 2 below the general range") << "UMTS"
                                                        << "2" << false << ""
                                                        << "9661" << 412 << 12 << "1932.50"
                                                        << "1852.50"
                                                        << "5 MHz" << 0;
        QTest::newRow("P-GSM 900 channel 0") << "GSM/EDGE"
                                             << "P-GSM 900" << false << ""
                                             << "0" << 1 << -1 << "935.20"
                                             << "890.20"
                                             << "200 kHz" << 0;
        QTest::newRow("BC3 JTACS between blocks") << "C2K/1xEV-DO"
                                                  << "BC3 JTACS" << false << ""
                                                  << "1040" << 1041 << -1 << "832.0125"
                                                  << "887.0125"
                                                  << "12.5 kHz" << 0;
        QTest::newRow("BC5 after a 20 kHz channel") << "C2K/1xEV-DO"
                                                    << "BC5 450MHz NMT" << false << "1039"
                                                    << "1000" << 1039 << -1 << "461.310"
                                                    << "451.310"
                                                    << "20 kHz" << 400;
        QTest::newRow("BC16 below the band") << "C2K/1xEV-DO"
                                             << "BC16 2.5GHz" << false << ""
                                             << "139" << 140 << -1 << "2624.00"
                                             << "2502.00"
                                             << "50 kHz" << 0;
        QTest::newRow("BC6.A between UL steps") << "WiMAX"
                                                << "BC6.A" << true << "35350"
                                                << "35352" << 43350 << 35350 << "2167.50"
                                                << "1767.50"
                                                << "100 kHz" << 550;
        QTest::newRow("BC1 between steps") << "WiMAX"
                                           << "BC1" << false << ""
                                           << "46051" << 46050 << 46050 << "2302.50"
                                           << "2302.50"
                                           << "250 kHz" << 0;
        // 10 lies inside a rule's range, 186 between listed channels.
        for (const char* text : {"10", "186"}) {
            QTest::addRow("WLAN 5 GHz %s", text)
                << "WLAN"
                << "5 GHz (a/h/j/n)" << false << "" << text << 183 << -1 << "4915.00"
                << "4915.00"
                << "5 MHz" << 0;
        }
    }
    void refusedChannel() {
        QFETCH(QString, format);
        QFETCH(QString, band);
        QFETCH(bool, ulBox);
        QFETCH(QString, before);
        QFETCH(QString, text);
        QFETCH(int, dl);
        QFETCH(int, ul);
        QFETCH(QString, dlFreq);
        QFETCH(QString, ulFreq);
        QFETCH(QString, spacing);
        QFETCH(int, position);
        Select(*w, format, band);
        if (ulBox) {
            QTest::mouseClick(w->txtULChan, Qt::LeftButton);
        }
        if (!before.isEmpty()) {
            TypeChannel(box(ulBox), before);
        }
        modals->expectWarnings();
        TypeChannel(box(ulBox), text);
        QCOMPARE(modals->warnings, QStringList{kWarning});
        expectShown(dl, ul, dlFreq, ulFreq);
        QCOMPARE(w->lblChSpc_val->text(), spacing);
        QCOMPARE(w->sbChannel->value(), position);
        QCOMPARE(w->focusWidget(), box(ulBox));
        QCOMPARE(box(ulBox)->selectedText(), box(ulBox)->text());
    }

    // Low and high are the list's ends; the middle is found by frequency, whichever box was
    // clicked last.
    void frequencyViewRows_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QStringList>("rows"); // an empty second middle row: single layout
        QTest::newRow("UMTS 1")
            << "UMTS"
            << "1"
            << QStringList{"L : 2112.40  (10562)", "M: 2140.00  (10700)", "", "H: 2167.60  (10838)",
                           "L : 1922.40  (9612)",  "M: 1950.00  (9750)",  "", "H: 1977.60  (9888)"};
        // The additional channels come first in the list but the middle is general.
        QTest::newRow("UMTS 2") << "UMTS"
                                << "2"
                                << QStringList{"L : 1932.50  (412)",   "M  : 1960.00  (9800)",
                                               "M  : 1960.20  (9801)", "H: 1987.60  (9938)",
                                               "L : 1852.50  (12)",    "M  : 1880.00  (9400)",
                                               "M  : 1880.20  (9401)", "H: 1907.60  (9538)"};
        // The UL column carries the DL channel numbers.
        QTest::newRow("GSM 450")
            << "GSM/EDGE"
            << "GSM 450"
            << QStringList{"L : 460.60  (259)", "M: 464.00  (276)", "", "H: 467.40  (293)",
                           "L : 450.60  (259)", "M: 454.00  (276)", "", "H: 457.40  (293)"};
        QTest::newRow("E-GSM 900")
            << "GSM/EDGE"
            << "E-GSM 900"
            << QStringList{"L : 925.20  (975)", "M  : 942.40  (37)", "M  : 942.60  (38)",
                           "H: 959.80  (124)",  "L : 880.20  (975)", "M  : 897.40  (37)",
                           "M  : 897.60  (38)", "H: 914.80  (124)"};
        // Listed out of frequency order: the pair are neighbours in the list.
        QTest::newRow("BC3 JTACS")
            << "C2K/1xEV-DO"
            << "BC3 JTACS"
            << QStringList{"L : 832.0125  (1041)", "M  : 845.9875  (1039)", "M  : 860.0125  (1)",
                           "H: 869.9875  (799)",   "L : 887.0125  (1041)",  "M  : 900.9875  (1039)",
                           "M  : 915.0125  (1)",   "H: 924.9875  (799)"};
        QTest::newRow("WiMAX BC7.C")
            << "WiMAX"
            << "BC7.C"
            << QStringList{"L : 760.50  (15210)", "M: 760.50  (15210)", "", "H: 760.50  (15210)",
                           "L : 790.50  (15810)", "M: 790.50  (15810)", "", "H: 790.50  (15810)"};
        QTest::newRow("WLAN 5 GHz")
            << "WLAN"
            << "5 GHz (a/h/j/n)"
            << QStringList{"L : 4915.00  (183)",  "M  : 5320.00  (64)", "M  : 5500.00  (100)",
                           "H: 5825.00  (165)",   "L : 4915.00  (183)", "M  : 5320.00  (64)",
                           "M  : 5500.00  (100)", "H: 5825.00  (165)"};
        QTest::newRow("ZigBee 868")
            << "ZigBee"
            << "868 MHz Band"
            << QStringList{"L : 868.30  (0)", "M: 868.30  (0)", "", "H: 868.30  (0)",
                           "L : 868.30  (0)", "M: 868.30  (0)", "", "H: 868.30  (0)"};
    }
    void frequencyViewRows() {
        QFETCH(QString, format);
        QFETCH(QString, band);
        QFETCH(QStringList, rows);
        const bool pair = !rows[2].isEmpty();
        auto check = [&] {
            const QStringList shown = Rows(*w);
            for (int i = 0; i < 8; ++i) {
                if (!rows[i].isEmpty()) {
                    QCOMPARE(shown[i], rows[i]);
                }
            }
            const bool paired = w->state().DLFreq != w->state().ULFreq;
            for (QWidget* second : {w->lblDLmid2, w->lblDLMidLsub, w->lblDLMidHsub}) {
                QCOMPARE(second->isVisible(), pair);
            }
            for (QWidget* second : {w->lblULmid2, w->lblULMidLsub, w->lblULMidHsub}) {
                QCOMPARE(second->isVisible(), pair && paired);
            }
            QCOMPARE(TopTwips(w->lblDLhigh), pair ? 600.0 : 420.0);
            QCOMPARE(TopTwips(w->lblULhigh), pair ? 600.0 : 420.0);
            QCOMPARE(w->sbChannel->value(), 0);
            QCOMPARE(w->txtChan->text(), rows[0].section('(', 1).chopped(1));
        };
        Select(*w, format, band);
        check();
        if (QTest::currentTestFailed()) {
            return;
        }
        if (w->txtULChan->isVisible()) {
            // From the UL side, away from the first position, the view comes out the same.
            QTest::mouseClick(w->txtULChan, Qt::LeftButton);
            QTest::keyClick(w->txtULChan, Qt::Key_T);
            w->cmdFreq->click();
            check();
            QCOMPARE(w->state().ULEntry, std::int16_t(1));
            QCOMPARE(w->focusWidget(), w->txtULChan);
        }
    }

    void lastPositionByTopKey_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("dlFreq");
        QTest::addColumn<QString>("ulFreq");
        QTest::newRow("E-GSM 900") << "GSM/EDGE"
                                   << "E-GSM 900" << 173 << 124 << "959.80"
                                   << "914.80";
        QTest::newRow("BC3 JTACS") << "C2K/1xEV-DO"
                                   << "BC3 JTACS" << 1596 << 799 << "869.9875"
                                   << "924.9875";
        QTest::newRow("WLAN 5 GHz") << "WLAN"
                                    << "5 GHz (a/h/j/n)" << 41 << 165 << "5825.00"
                                    << "5825.00";
    }
    void lastPositionByTopKey() {
        QFETCH(QString, format);
        QFETCH(QString, band);
        QFETCH(int, position);
        QFETCH(int, channel);
        QFETCH(QString, dlFreq);
        QFETCH(QString, ulFreq);
        Select(*w, format, band);
        TypeChar(w->txtChan, 'T');
        QCOMPARE(w->sbChannel->value(), position);
        QCOMPARE(w->sbChannel->maximum(), position);
        expectShown(channel, -1, dlFreq, ulFreq);
        TypeChar(w->txtChan, '+');
        QCOMPARE(w->sbChannel->value(), position);
        QCOMPARE(w->state().DLChannel, channel);
    }

    void fiveGhzListOrder() {
        Select(*w, "WLAN", "5 GHz (a/h/j/n)");
        QStringList channels{w->txtChan->text()};
        QStringList freqs{w->lblFwdFreq->text()};
        while (w->sbChannel->value() < w->sbChannel->maximum()) {
            w->sbChannel->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            channels << w->txtChan->text();
            freqs << w->lblFwdFreq->text();
        }
        QCOMPARE(channels.join(','), QStringLiteral("183,184,185,187,188,189,192,196,7,8,9,11,12,"
                                                    "16,34,36,38,40,42,44,46,48,52,56,60,64,100,"
                                                    "104,108,112,116,120,124,128,132,136,140,149,"
                                                    "153,157,161,165"));
        QCOMPARE(freqs[0], "4915.00");
        QCOMPARE(freqs[7], "4980.00");
        QCOMPARE(freqs[8], "5035.00");
        QCOMPARE(freqs[41], "5825.00");
        QCOMPARE(w->lblChSpc_val->text(), "5 MHz");
    }

    // A band of one channel: everything shows that channel and the keys have nowhere to go.
    void oneChannelBand_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("dlFreq");
        QTest::addColumn<QString>("ulFreq");
        QTest::newRow("WiMAX BC7.C") << "WiMAX"
                                     << "BC7.C"
                                     << "760.50"
                                     << "790.50";
        QTest::newRow("ZigBee 868") << "ZigBee"
                                    << "868 MHz Band"
                                    << "868.30"
                                    << "868.30";
    }
    void oneChannelBand() {
        QFETCH(QString, format);
        QFETCH(QString, band);
        QFETCH(QString, dlFreq);
        QFETCH(QString, ulFreq);
        Select(*w, format, band);
        QCOMPARE(w->sbChannel->minimum(), 0);
        QCOMPARE(w->sbChannel->maximum(), 0);
        QCOMPARE(w->lblChSpc_val->text(), "variable");
        const auto channel = w->state().DLChannel;
        const auto ul = w->state().ULChannel;
        for (QChar key : QStringLiteral("+-=TB")) {
            TypeChar(w->txtChan, key);
            QCOMPARE(w->sbChannel->value(), 0);
            QCOMPARE(w->state().DLChannel, channel);
            QCOMPARE(w->state().ULChannel, ul);
            QCOMPARE(w->txtChan->text(), QString::number(channel));
            QCOMPARE(w->lblFwdFreq->text(), dlFreq);
            QCOMPARE(w->lblRevFreq->text(), ulFreq);
        }
        QVERIFY(modals->warnings.isEmpty());
    }

    // One carrier per channel: the TDD heading and no UL column; the UL box stays wherever
    // the format numbers its UL channels.
    void oneCarrierDisplay_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("band");
        QTest::addColumn<bool>("ulBox");
        QTest::newRow("WiMAX BC1") << "WiMAX"
                                   << "BC1" << true;
        QTest::newRow("TD-SCDMA 1") << "TD-SCDMA"
                                    << "Band 1" << true;
        QTest::newRow("WLAN 2.4 GHz") << "WLAN"
                                      << "2.4 GHz (b/g/n)" << false;
        QTest::newRow("ZigBee 868") << "ZigBee"
                                    << "868 MHz Band" << false;
    }
    void oneCarrierDisplay() {
        QFETCH(QString, format);
        QFETCH(QString, band);
        QFETCH(bool, ulBox);
        Select(*w, format, band);
        QCOMPARE(w->lblDownlink->text(), "TDD Freq");
        for (QWidget* hidden :
             {static_cast<QWidget*>(w->lblUplink), static_cast<QWidget*>(w->lblRevFreq),
              static_cast<QWidget*>(w->lblULChan), static_cast<QWidget*>(w->lblULlow),
              static_cast<QWidget*>(w->lblULmid1), static_cast<QWidget*>(w->lblULmid2),
              static_cast<QWidget*>(w->lblULhigh)}) {
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        }
        QVERIFY(!w->Shape5->Visible());
        QCOMPARE(w->lblFDD->text(), "TDD");
        QCOMPARE(w->mnuCopyDLFreq->text(), "Copy TDD Freq");
        QCOMPARE(w->txtULChan->isVisible(), ulBox);
        QCOMPARE(w->lblUL->isVisible(), ulBox);
        QCOMPARE(w->lblDL->text(), ulBox ? "DL Channel" : "Channel");
        if (ulBox) {
            QCOMPARE(w->txtULChan->text(), w->txtChan->text());
        }
    }

    // A format with one channel box takes the DL side, even when the UL box of the band
    // before was the last one clicked.
    void gsmTakesTheDLSide() {
        Select(*w, "UMTS", "1");
        QTest::mouseClick(w->txtULChan, Qt::LeftButton);
        TypeChannel(w->txtULChan, "9750");
        QCOMPARE(w->sbChannel->value(), 138);
        Select(*w, "GSM/EDGE");
        QCOMPARE(w->cmbBand->currentText(), "P-GSM 900");
        QCOMPARE(w->state().ULEntry, std::int16_t(0));
        expectShown(1, -1, "935.20", "890.20");
        QCOMPARE(w->lblDL->text(), "Channel");
        QCOMPARE(LeftTwips(w->lblDL), 600.0);
        QCOMPARE(LeftTwips(w->txtChan), 600.0);
        QVERIFY(!w->txtULChan->isVisible());
        QVERIFY(!w->lblUL->isVisible());
        QCOMPARE(w->lblDownlink->text(), "BTS TX (Fwd/DL)");
        QCOMPARE(w->lblFDD->text(), " 45 MHz ");
        QCOMPARE(w->lblChSpc_val->text(), "200 kHz");
        QCOMPARE(w->sbChannel->value(), 0);
        QCOMPARE(w->focusWidget(), w->txtChan);
        TypeChannel(w->txtChan, "124");
        expectShown(124, -1, "959.80", "914.80");
        QCOMPARE(w->sbChannel->value(), 123);
    }

    void duplexLabel_data() {
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("before"); // a band selected first, when not empty
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("points");
        QTest::addColumn<double>("below"); // twips below the top of the detail bar
        QTest::newRow("BC5 450MHz NMT") << "BC5 450MHz NMT"
                                        << ""
                                        << " 10 MHz " << 6.0 << 60.0;
        QTest::newRow("BC11 400MHz PAMR") << "BC11 400MHz PAMR"
                                          << ""
                                          << " 10 MHz " << 6.0 << 60.0;
        QTest::newRow("BC2 TACS after BC5") << "BC2 TACS"
                                            << "BC5 450MHz NMT"
                                            << " 45 MHz " << 8.0 << 30.0;
        QTest::newRow("BC3 JTACS") << "BC3 JTACS"
                                   << ""
                                   << " 55 MHz " << 8.0 << 30.0;
    }
    void duplexLabel() {
        QFETCH(QString, band);
        QFETCH(QString, before);
        QFETCH(QString, caption);
        QFETCH(double, points);
        QFETCH(double, below);
        if (!before.isEmpty()) {
            Select(*w, "C2K/1xEV-DO", before);
        }
        Select(*w, "C2K/1xEV-DO", band);
        QCOMPARE(w->lblFDD->text(), caption);
        QCOMPARE(w->lblFDD->font().pointSizeF(), points);
        QCOMPARE(TopTwips(w->lblFDD), w->shpFreqScale2->Top() + below);
    }

    // The six-character limit counts what the box will hold once the key has replaced the
    // selection, so a six-digit channel can be typed over the six digits shown.
    void sixDigitsTypedOverTheSelection_data() {
        QTest::addColumn<bool>("ulBox");
        QTest::newRow("DL box") << false;
        QTest::newRow("UL box") << true;
    }
    void sixDigitsTypedOverTheSelection() {
        QFETCH(bool, ulBox);
        Select(*w, "WiMAX", "BC10.A");
        if (ulBox) {
            QTest::mouseClick(w->txtULChan, Qt::LeftButton);
        }
        QCOMPARE(box(ulBox)->selectedText(), "100050");
        QTest::keyClicks(box(ulBox), "102950");
        QCOMPARE(box(ulBox)->text(), "102950");
        QTest::keyClick(box(ulBox), Qt::Key_Return);
        QVERIFY(modals->warnings.isEmpty());
        expectShown(102950, 102950, "5147.50", "5147.50");
        QCOMPARE(w->sbChannel->value(), 580);
        // Without a selection a seventh digit is still refused.
        box(ulBox)->end(false);
        QTest::keyClicks(box(ulBox), "5");
        QCOMPARE(box(ulBox)->text(), "102950");
    }
};

TARNVEL_GUI_TEST_MAIN(TstBandFamilies)
#include "tst_band_families.moc"
