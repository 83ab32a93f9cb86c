/*
 * Checks the LTE part of the band plan: how channel ranges and spacings are worded, what each LTE
 * row holds, and how a channel number on one side converts to both carriers and to its partner
 * number. Qt Test runs each data function before the test of the same name, then calls that test
 * once per row, so the column names and types declared there must match the QFETCH lines. Rows are
 * found by key, and their channel lists and conversions are then compared with literal values.
 */
#include "core/band_plan.h"

#include <QtTest>

using namespace tarnvel;

namespace {
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
} // namespace

class TstBandPlanLte : public QObject {
    Q_OBJECT
private slots:
    // Identical DL and UL ranges collapse into one range marked TDD, while differing ranges are
    // printed side by side, separated by five spaces.
    void rangeText() {
        QCOMPARE(Q(RangeText(0, 599, 18000, 18599)), "DL: 0-599     UL: 18000-18599");
        QCOMPARE(Q(RangeText(36000, 36199, 36000, 36199)), "TDD: 36000-36199");
    }

    void spacingText_data() {
        QTest::addColumn<double>("kHz");
        QTest::addColumn<QString>("text");
        QTest::newRow("variable") << 0.0 << "variable";
        QTest::newRow("kHz") << 200.0 << "200 kHz";
        QTest::newRow("fraction of kHz") << 12.5 << "12.5 kHz";
        QTest::newRow("exactly 1 MHz") << 1000.0 << "1 MHz";
        QTest::newRow("MHz") << 5000.0 << "5 MHz";
    }
    // Zero stands for a variable spacing, and the unit changes from kHz to MHz at exactly 1000, so
    // 1000.0 must read "1 MHz" and not "1000 kHz".
    void spacingText() {
        QFETCH(double, kHz);
        QFETCH(QString, text);
        QCOMPARE(Q(SpacingText(kHz)), text);
    }

    // Every LTE row: key, count, first and last entries, edges and both ends converted.
    void rows_data() {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("dlFirst");
        QTest::addColumn<int>("dlLast");
        QTest::addColumn<bool>("paired");
        QTest::addColumn<double>("dlLow");
        QTest::addColumn<double>("ulLow");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        // Adds a paired band. The values must be streamed in the order of the addColumn calls,
        // because Qt matches them by position.
        auto p = [](int b, int f, int l, double dl, double ul, double s, double e) {
            QTest::addRow("LTE Band %d", b) << b << f << l << true << dl << ul << s << e;
        };
        // Adds an unpaired band, where both directions share one carrier, so the single low
        // frequency fills the dlLow and ulLow columns.
        auto u = [](int b, int f, int l, double low, double s, double e) {
            QTest::addRow("LTE Band %d", b) << b << f << l << false << low << low << s << e;
        };
        p(1, 0, 599, 2110, 1920, 1920, 2169.9);
        p(2, 600, 1199, 1930, 1850, 1850, 1989.9);
        p(3, 1200, 1949, 1805, 1710, 1710, 1879.9);
        p(4, 1950, 2399, 2110, 1710, 1710, 2154.9);
        p(5, 2400, 2649, 869, 824, 824, 893.9);
        p(6, 2650, 2749, 875, 830, 830, 884.9);
        p(7, 2750, 3449, 2620, 2500, 2500, 2689.9);
        p(8, 3450, 3799, 925, 880, 880, 959.9);
        p(9, 3800, 4149, 1844.9, 1749.9, 1749.9, 1879.8);
        p(10, 4150, 4749, 2110, 1710, 1710, 2169.9);
        p(11, 4750, 4949, 1475.9, 1427.9, 1427.9, 1495.8);
        p(12, 5010, 5179, 729, 699, 699, 745.9);
        // Here the uplink lies above the downlink, so the start comes from DL and the stop from
        // UL: 777 + (5279 - 5180) / 10 = 786.9.
        p(13, 5180, 5279, 746, 777, 746, 786.9);
        p(14, 5280, 5379, 758, 788, 758, 797.9);
        p(17, 5730, 5849, 734, 704, 704, 745.9);
        p(18, 5850, 5999, 860, 815, 815, 874.9);
        p(19, 6000, 6149, 875, 830, 830, 889.9);
        p(20, 6150, 6449, 791, 832, 791, 861.9);
        p(21, 6450, 6599, 1495.9, 1447.9, 1447.9, 1510.8);
        p(22, 6600, 7399, 3510, 3410, 3410, 3589.9);
        p(23, 7500, 7699, 2180, 2000, 2000, 2199.9);
        p(24, 7700, 8039, 1525, 1626.5, 1525, 1660.4);
        p(25, 8040, 8689, 1930, 1850, 1850, 1994.9);
        u(33, 36000, 36199, 1900, 1900, 1919.9);
        u(34, 36200, 36349, 2010, 2010, 2024.9);
        u(35, 36350, 36949, 1850, 1850, 1909.9);
        u(36, 36950, 37549, 1930, 1930, 1989.9);
        u(37, 37550, 37749, 1910, 1910, 1929.9);
        u(38, 37750, 38249, 2570, 2570, 2619.9);
        u(39, 38250, 38649, 1880, 1880, 1919.9);
        u(40, 38650, 39649, 2300, 2300, 2399.9);
        u(41, 39650, 41589, 2496, 2496, 2689.9);
        u(42, 41590, 43589, 3400, 3400, 3599.9);
        u(43, 43590, 45589, 3600, 3600, 3799.9);
    }
    void rows() {
        QFETCH(int, band);
        QFETCH(int, dlFirst);
        QFETCH(int, dlLast);
        QFETCH(bool, paired);
        QFETCH(double, dlLow);
        QFETCH(double, ulLow);
        QFETCH(double, start);
        QFETCH(double, stop);
        const std::string key = "LTE Band " + std::to_string(band);
        const BandPlanRow* row = FindBandRow("LTE", key);
        QVERIFY(row != nullptr);
        // Both lookups must return the same row object, since the pointers are compared and not
        // the contents.
        QCOMPARE(FindBandRowByKey(key), row);
        // Paired bands number the uplink 18000 above the downlink, so DL 599 pairs with UL 18599.
        // Unpaired bands use one number for both, yet still provide a UL list of equal length.
        const int ulOffset = paired ? 18000 : 0;
        const auto dl = BuildDLChannels(*row);
        const auto ul = BuildULChannels(*row);
        // The channels are consecutive, so the inclusive range gives the count: band 1 has 599 - 0
        // + 1 = 600.
        QCOMPARE(int(dl.size()), dlLast - dlFirst + 1);
        QCOMPARE(ul.size(), dl.size());
        QCOMPARE(dl.front(), dlFirst);
        QCOMPARE(dl.back(), dlLast);
        QCOMPARE(ul.front(), dlFirst + ulOffset);
        QCOMPARE(ul.back(), dlLast + ulOffset);
        QCOMPARE(Q(row->validChannelsText),
                 Q(RangeText(dlFirst, dlLast, dlFirst + ulOffset, dlLast + ulOffset)));
        QCOMPARE(row->bandStart, start);
        QCOMPARE(row->bandStop, stop);
        QCOMPARE(row->displayFormat, DisplayFormat::TwoDecimals);

        const auto low = ConvertChannel(*row, dlFirst, ChannelSide::DL);
        QVERIFY(low.converted);
        QCOMPARE(low.dlFreq, dlLow);
        QCOMPARE(low.ulChannel, dlFirst + ulOffset);
        QCOMPARE(low.spacingKHz, 100.0);
        QCOMPARE(paired, low.dlFreq != low.ulFreq);
        // The top end is entered from the UL side to exercise the reverse path. For band 1, UL
        // 18599 must give DL channel 599 and an uplink carrier of 1920 + 599 / 10 = 1979.9.
        const auto high = ConvertChannel(*row, dlLast + ulOffset, ChannelSide::UL);
        QVERIFY(high.converted);
        QCOMPARE(high.dlChannel, dlLast);
        QCOMPARE(high.ulFreq, ulLow + (dlLast - dlFirst) / 10.0);
        // The band edges are the extreme carriers over both directions.
        QCOMPARE(std::min({low.dlFreq, low.ulFreq}), start);
        // The upper edge is compared as formatted text, so a tiny floating-point difference
        // between the computed carrier and the stored edge does not matter.
        QCOMPARE(FormatGeneral(std::max({high.dlFreq, high.ulFreq})), FormatGeneral(stop));
    }

    void conversions_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("fromUL");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("dl");
        QTest::addColumn<QString>("ul");
        QTest::addColumn<int>("partner");
        QTest::newRow("band 1 DL 0") << "LTE Band 1" << false << 0 << "2110"
                                     << "1920" << 18000;
        QTest::newRow("band 13 uplink above") << "LTE Band 13" << false << 5180 << "746"
                                              << "777" << 23180;
        // UL 26039 is DL 8039 after removing 18000, which is 339 channels above 7700. At 0.1 MHz
        // each that adds 33.9 to both low edges, 1525 and 1626.5.
        QTest::newRow("band 24 from UL") << "LTE Band 24" << true << 26039 << "1558.9"
                                         << "1660.4" << 8039;
        QTest::newRow("band 20 from UL") << "LTE Band 20" << true << 24449 << "820.9"
                                         << "861.9" << 6449;
        QTest::newRow("band 33 from DL") << "LTE Band 33" << false << 36199 << "1919.9"
                                         << "1919.9" << 36199;
        QTest::newRow("band 33 from UL") << "LTE Band 33" << true << 36199 << "1919.9"
                                         << "1919.9" << 36199;
    }
    void conversions() {
        QFETCH(QString, key);
        QFETCH(bool, fromUL);
        QFETCH(int, channel);
        QFETCH(QString, dl);
        QFETCH(QString, ul);
        QFETCH(int, partner);
        const auto* row = FindBandRowByKey(key.toStdString());
        QVERIFY(row);
        const auto c = ConvertChannel(*row, channel, fromUL ? ChannelSide::UL : ChannelSide::DL);
        QCOMPARE(Q(FormatGeneral(c.dlFreq)), dl);
        QCOMPARE(Q(FormatGeneral(c.ulFreq)), ul);
        QCOMPARE(fromUL ? c.dlChannel : c.ulChannel, partner);
    }

    // A lookup yields null for a band number that is not in the plan, for a valid key under the
    // wrong format, and for a key whose letter case differs.
    void unknownKeysHaveNoRow() {
        QVERIFY(FindBandRow("LTE", "LTE Band 15") == nullptr);
        QVERIFY(FindBandRow("UMTS", "LTE Band 1") == nullptr);
        QVERIFY(FindBandRowByKey("lte band 1") == nullptr);
    }
};

// Starts the test with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstBandPlanLte)
#include "tst_band_plan_lte.moc"
