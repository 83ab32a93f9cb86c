#include "core/band_plan.h"

#include <QtTest>

#include <algorithm>

using namespace tarnvel;

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

ChannelSide SideOf(bool fromUL) {
    return fromUL ? ChannelSide::UL : ChannelSide::DL;
}

const BandPlanRow& RowOf(const QString& key) {
    const BandPlanRow* row = FindBandRowByKey(key.toStdString());
    if (row == nullptr) {
        qFatal("no row for %s", qPrintable(key));
    }
    return *row;
}

} // namespace

class TstBandPlanC2kWimaxOther : public QObject {
    Q_OBJECT
private slots:
    // Every band of the four families: list shape, text, edges and display format, and both
    // ends of the list converted from each side the band numbers.
    void rows_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("dlFirst");
        QTest::addColumn<int>("dlLast");
        QTest::addColumn<bool>("hasUL");
        QTest::addColumn<int>("ulFirst");
        QTest::addColumn<int>("ulLast");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("firstDL");
        QTest::addColumn<QString>("firstUL");
        QTest::addColumn<QString>("lastDL");
        QTest::addColumn<QString>("lastUL");
        QTest::addColumn<QString>("spacing");

        // CDMA2000: one number per duplex pair, no uplink list.
        auto c2k = [](const char* key, const char* text, int count, int first, int last,
                      double start, double stop, int decimals, const char* fDL, const char* fUL,
                      const char* lDL, const char* lUL, const char* spacing) {
            QTest::newRow(key) << "C2K/1xEV-DO" << key << text << count << first << last << false
                               << 0 << 0 << start << stop << decimals << fDL << fUL << lDL << lUL
                               << spacing;
        };
        // WiMAX frequency-division classes: a parallel uplink list.
        auto fdd = [](const char* key, const char* text, int count, int dlFirst, int dlLast,
                      int ulFirst, int ulLast, double start, double stop, const char* fDL,
                      const char* fUL, const char* lDL, const char* lUL, const char* spacing) {
            QTest::newRow(key) << "WiMAX" << key << text << count << dlFirst << dlLast << true
                               << ulFirst << ulLast << start << stop << 2 << fDL << fUL << lDL
                               << lUL << spacing;
        };
        // One carrier per channel; uplink list equal to the downlink list where there is one.
        auto single = [](const char* format, const char* key, const char* text, int count,
                         int first, int last, bool hasUL, double start, double stop,
                         const char* firstFreq, const char* lastFreq, const char* spacing) {
            QTest::newRow(key) << format << key << text << count << first << last << hasUL << first
                               << last << start << stop << 2 << firstFreq << firstFreq << lastFreq
                               << lastFreq << spacing;
        };

        c2k("BC0 800MHz", "1-799, 991-1323", 1132, 1024, 799, 815.04, 893.97, 2, "860.04", "815.04",
            "893.97", "848.97", "30 kHz");
        c2k("BC1 1900MHz", "0-1199", 1200, 0, 1199, 1850.0, 1989.95, 2, "1930", "1850", "1989.95",
            "1909.95", "50 kHz");
        c2k("BC2 TACS", "0-1000, 1329-2108", 1781, 2048, 1000, 804.0, 959.9875, 4, "849", "804",
            "959.9875", "914.9875", "25 kHz");
        c2k("BC3 JTACS", "1-799, 801-1039, 1041-1199, 1201-1600", 1597, 1041, 799, 832.0125,
            924.9875, 4, "832.0125", "887.0125", "869.9875", "924.9875", "12.5 kHz");
        c2k("BC4 Korea PCS", "0-599", 600, 0, 599, 1750.0, 1869.95, 2, "1840", "1750", "1869.95",
            "1779.95", "50 kHz");
        c2k("BC5 450MHz NMT", "1-400, 472-871, 1039-1473, 1536-1715, 1792-2016", 1640, 472, 2016,
            410.0, 493.48, 3, "420", "410", "493.48", "483.48", "25 kHz");
        c2k("BC6 2GHz IMT2000", "0-1199", 1200, 0, 1199, 1920.0, 2169.95, 2, "2110", "1920",
            "2169.95", "1979.95", "50 kHz");
        c2k("BC7 700MHz (U)", "0-240", 241, 0, 240, 746.0, 788.0, 2, "746", "776", "758", "788",
            "50 kHz");
        c2k("BC8 1800MHz", "0-1499", 1500, 0, 1499, 1710.0, 1879.95, 2, "1805", "1710", "1879.95",
            "1784.95", "50 kHz");
        c2k("BC9 900MHz", "0-699", 700, 0, 699, 880.0, 959.95, 2, "925", "880", "959.95", "914.95",
            "50 kHz");
        c2k("BC10 Sec 800MHz", "0-919", 920, 0, 919, 806.0, 939.975, 3, "851", "806", "939.975",
            "900.975", "25 kHz");
        c2k("BC11 400MHz PAMR", "1-400, 472-871, 1536-1715", 980, 472, 1715, 410.0, 493.475, 3,
            "420", "410", "493.475", "483.475", "25 kHz");
        c2k("BC12 800MHz PAMR", "0-239", 240, 0, 239, 870.0125, 920.9875, 4, "915.0125", "870.0125",
            "920.9875", "875.9875", "25 kHz");
        c2k("BC13 2.5GHz IMT2000", "0-1399", 1400, 0, 1399, 2500.0, 2689.95, 2, "2620", "2500",
            "2689.95", "2569.95", "50 kHz");
        c2k("BC14 US PCS", "0-1299", 1300, 0, 1299, 1850.0, 1994.95, 2, "1930", "1850", "1994.95",
            "1914.95", "50 kHz");
        c2k("BC15 AWS", "0-899", 900, 0, 899, 1710.0, 2154.95, 2, "2110", "1710", "2154.95",
            "1754.95", "50 kHz");
        c2k("BC16 2.5GHz", "140-1459", 1320, 140, 1459, 2502.0, 2689.95, 2, "2624", "2502",
            "2689.95", "2567.95", "50 kHz");
        c2k("BC18 Public Safety", "0-240", 241, 0, 240, 757.0, 799.0, 2, "757", "787", "769", "799",
            "50 kHz");
        c2k("BC19 700MHz (L)", "0-360", 361, 0, 360, 698.0, 746.0, 2, "728", "698", "746", "716",
            "50 kHz");

        const char* w = "WiMAX";
        single(w, "BC1", "46050-47950 [step 5]", 381, 46050, 47950, true, 2302.5, 2397.5, "2302.5",
               "2397.5", "250 kHz");
        single(w, "BC2.D", "46135-46365 [step 5], 46935-47165 [step 5]", 94, 46135, 47165, true,
               2306.75, 2358.25, "2306.75", "2358.25", "250 kHz");
        fdd("BC2.E", "DL: 46135-46365 [step 2]     UL: 46935-47165 [step 2]", 116, 46135, 46365,
            46935, 47165, 2306.75, 2358.25, "2306.75", "2346.75", "2318.25", "2358.25", "100 kHz");
        single(w, "BC3.A", "49970-53750 [step 5]", 757, 49970, 53750, true, 2498.5, 2687.5,
               "2498.5", "2687.5", "250 kHz");
        fdd("BC3.B", "DL: 52330-53750 [step 2]     UL: 49970-51390 [step 2]", 711, 52330, 53750,
            49970, 51390, 2498.5, 2687.5, "2616.5", "2498.5", "2687.5", "2569.5", "100 kHz");
        single(w, "BC4", "66050-67950 [step 5]", 381, 66050, 67950, true, 3302.5, 3397.5, "3302.5",
               "3397.5", "250 kHz");
        single(w, "BC5L", "68050-71950 [step 5]", 781, 68050, 71950, true, 3402.5, 3597.5, "3402.5",
               "3597.5", "250 kHz");
        fdd("BC5.D", "DL: 70050-71950 [step 2]     UL: 68050-69950 [step 2]", 951, 70050, 71950,
            68050, 69950, 3402.5, 3597.5, "3502.5", "3402.5", "3597.5", "3497.5", "100 kHz");
        single(w, "BC5H", "72050-75950 [step 5]", 781, 72050, 75950, true, 3602.5, 3797.5, "3602.5",
               "3797.5", "250 kHz");
        fdd("BC6.A", "DL: 42250-43350 [step 2]     UL: 34250-35350 [step 2]", 551, 42250, 43350,
            34250, 35350, 1712.5, 2167.5, "2112.5", "1712.5", "2167.5", "1767.5", "100 kHz");
        fdd("BC6.B", "DL: 42250-43350 [step 2]     UL: 38450-39550 [step 2]", 551, 42250, 43350,
            38450, 39550, 1922.5, 2167.5, "2112.5", "1922.5", "2167.5", "1977.5", "100 kHz");
        single(w, "BC7.A", "14010-17190 [step 5]", 637, 14010, 17190, true, 700.5, 859.5, "700.5",
               "859.5", "250 kHz");
        fdd("BC7.B", "DL: 14970-15090 [step 2]     UL: 15570-15690 [step 2]", 61, 14970, 15090,
            15570, 15690, 748.5, 784.5, "748.5", "778.5", "754.5", "784.5", "100 kHz");
        fdd("BC7.C", "DL: 15210     UL: 15810", 1, 15210, 15210, 15810, 15810, 760.5, 790.5,
            "760.5", "790.5", "760.5", "790.5", "variable");
        fdd("BC7.D", "DL: 15310     UL: 15910", 1, 15310, 15310, 15910, 15910, 765.5, 795.5,
            "765.5", "795.5", "765.5", "795.5", "variable");
        fdd("BC7.E (5MHz FDD)", "DL: 15260     UL: 15860", 1, 15260, 15260, 15860, 15860, 763.0,
            793.0, "763", "793", "763", "793", "variable");
        single(w, "BC7.E (TDD)", "14010-17190 [step 2]", 1591, 14010, 17190, true, 700.5, 859.5,
               "700.5", "859.5", "100 kHz");
        single(w, "BC8.A", "35750-36050, 37650-38550, 40250-40450 [step 2]", 703, 35750, 40450,
               true, 1787.5, 2022.5, "1787.5", "2022.5", "100 kHz");
        single(w, "BC8.G", "36050-36550 [step 5]", 101, 36050, 36550, true, 1802.5, 1827.5,
               "1802.5", "1827.5", "250 kHz");
        single(w, "BC9.D", "3450-4000 [step 5]", 111, 3450, 4000, true, 172.5, 200.0, "172.5",
               "200", "250 kHz");
        single(w, "BC10.A", "100050-102950 [step 5]", 581, 100050, 102950, true, 5002.5, 5147.5,
               "5002.5", "5147.5", "250 kHz");

        single("TD-SCDMA", "Band 1", "9400-9600", 201, 9400, 9600, true, 1880.0, 1920.0, "1880",
               "1920", "200 kHz");
        single("TD-SCDMA", "Band 2", "10050-10125", 76, 10050, 10125, true, 2010.0, 2025.0, "2010",
               "2025", "200 kHz");
        single("TD-SCDMA", "Band 3", "11500-12000", 501, 11500, 12000, true, 2300.0, 2400.0, "2300",
               "2400", "200 kHz");
        single("WLAN", "2.4 GHz (b/g/n)", "1-14", 14, 1, 14, false, 2412.0, 2484.0, "2412", "2484",
               "5 MHz");
        single("WLAN", "5 GHz (a/h/j/n)",
               "183-185,187-189,192,196,7-9,11,12,16,34-48 [step 2],52-64 [step 4],100-140 "
               "[step 4],149-165 [step 4]",
               42, 183, 165, false, 4915.0, 5825.0, "4915", "5825", "5 MHz");
        single("Bluetooth", "2.4 GHz Band", "1-79", 79, 1, 79, false, 2402.0, 2480.0, "2402",
               "2480", "1 MHz");
        single("ZigBee", "868 MHz Band", "0", 1, 0, 0, false, 868.29, 868.31, "868.3", "868.3",
               "variable");
        single("ZigBee", "915 MHz Band", "1-10", 10, 1, 10, false, 906.0, 924.0, "906", "924",
               "2 MHz");
        single("ZigBee", "2400 MHz Band", "11-26", 16, 11, 26, false, 2405.0, 2480.0, "2405",
               "2480", "5 MHz");
    }
    void rows() {
        QFETCH(QString, format);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(int, dlFirst);
        QFETCH(int, dlLast);
        QFETCH(bool, hasUL);
        QFETCH(int, ulFirst);
        QFETCH(int, ulLast);
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(int, decimals);
        QFETCH(QString, firstDL);
        QFETCH(QString, firstUL);
        QFETCH(QString, lastDL);
        QFETCH(QString, lastUL);
        QFETCH(QString, spacing);

        const BandPlanRow* row = FindBandRow(format.toStdString(), key.toStdString());
        QVERIFY(row != nullptr);
        QCOMPARE(FindBandRowByKey(key.toStdString()), row);
        QCOMPARE(Q(row->validChannelsText), text);
        QCOMPARE(row->bandStart, start);
        QCOMPARE(row->bandStop, stop);
        QCOMPARE(DecimalsOf(row->displayFormat), decimals);

        const auto dl = BuildDLChannels(*row);
        QCOMPARE(int(dl.size()), count);
        QCOMPARE(dl.front(), dlFirst);
        QCOMPARE(dl.back(), dlLast);
        QCOMPARE(row->hasULList, hasUL);
        const auto ul = BuildULChannels(*row);
        if (hasUL) {
            QCOMPARE(int(ul.size()), count);
            QCOMPARE(ul.front(), ulFirst);
            QCOMPARE(ul.back(), ulLast);
        } else {
            QVERIFY(ul.empty());
        }

        struct End {
            int dlChannel;
            int ulChannel;
            QString dlFreq;
            QString ulFreq;
        };
        for (const End& end :
             {End{dlFirst, ulFirst, firstDL, firstUL}, End{dlLast, ulLast, lastDL, lastUL}}) {
            const auto fromDL = ConvertChannel(*row, end.dlChannel, ChannelSide::DL);
            QVERIFY(fromDL.converted);
            QCOMPARE(Q(FormatGeneral(fromDL.dlFreq)), end.dlFreq);
            QCOMPARE(Q(FormatGeneral(fromDL.ulFreq)), end.ulFreq);
            if (!hasUL) {
                continue;
            }
            QCOMPARE(fromDL.ulChannel, end.ulChannel);
            const auto fromUL = ConvertChannel(*row, end.ulChannel, ChannelSide::UL);
            QVERIFY(fromUL.converted);
            QCOMPARE(fromUL.dlChannel, end.dlChannel);
            QCOMPARE(Q(FormatGeneral(fromUL.dlFreq)), end.dlFreq);
            QCOMPARE(Q(FormatGeneral(fromUL.ulFreq)), end.ulFreq);
            QCOMPARE(Q(SpacingText(fromUL.spacingKHz)), Q(SpacingText(fromDL.spacingKHz)));
        }
        QCOMPARE(Q(SpacingText(ConvertChannel(*row, dlFirst, ChannelSide::DL).spacingKHz)),
                 spacing);
    }

    // The first and last channel of every block or run, with its spacing, and single
    // conversions worth pinning down.
    void conversions_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("fromUL");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("dl");
        QTest::addColumn<QString>("ul");
        QTest::addColumn<int>("partner"); // checked only where the band numbers its uplink
        QTest::addColumn<QString>("spacing");
        // Bands without uplink numbering: one channel number for both carriers.
        auto noUL = [](const char* key, int ch, const char* dl, const char* ul,
                       const char* spacing) {
            QTest::addRow("%s %d", key, ch) << key << false << ch << dl << ul << 0 << spacing;
        };
        auto fromDL = [](const char* key, int ch, const char* dl, const char* ul, int partner,
                         const char* spacing) {
            QTest::addRow("%s DL %d", key, ch)
                << key << false << ch << dl << ul << partner << spacing;
        };
        auto fromUL = [](const char* key, int ch, const char* dl, const char* ul, int partner,
                         const char* spacing) {
            QTest::addRow("%s UL %d", key, ch)
                << key << true << ch << dl << ul << partner << spacing;
        };

        noUL("BC0 800MHz", 1024, "860.04", "815.04", "30 kHz");
        noUL("BC0 800MHz", 1323, "869.01", "824.01", "30 kHz");
        noUL("BC0 800MHz", 991, "869.04", "824.04", "30 kHz");
        noUL("BC0 800MHz", 1023, "870", "825", "30 kHz");
        noUL("BC0 800MHz", 1, "870.03", "825.03", "30 kHz");
        noUL("BC0 800MHz", 799, "893.97", "848.97", "30 kHz");

        noUL("BC2 TACS", 2048, "849", "804", "25 kHz");
        noUL("BC2 TACS", 2108, "850.5", "805.5", "25 kHz");
        noUL("BC2 TACS", 1329, "917.0125", "872.0125", "25 kHz");
        noUL("BC2 TACS", 2047, "934.9625", "889.9625", "25 kHz");
        noUL("BC2 TACS", 0, "934.9875", "889.9875", "25 kHz");
        noUL("BC2 TACS", 1000, "959.9875", "914.9875", "25 kHz");

        noUL("BC3 JTACS", 1041, "832.0125", "887.0125", "12.5 kHz");
        noUL("BC3 JTACS", 1199, "833.9875", "888.9875", "12.5 kHz");
        noUL("BC3 JTACS", 1201, "838.0125", "893.0125", "12.5 kHz");
        noUL("BC3 JTACS", 1600, "843", "898", "12.5 kHz");
        noUL("BC3 JTACS", 801, "843.0125", "898.0125", "12.5 kHz");
        noUL("BC3 JTACS", 1039, "845.9875", "900.9875", "12.5 kHz");
        noUL("BC3 JTACS", 1, "860.0125", "915.0125", "12.5 kHz");
        noUL("BC3 JTACS", 799, "869.9875", "924.9875", "12.5 kHz");

        noUL("BC5 450MHz NMT", 472, "420", "410", "25 kHz");
        noUL("BC5 450MHz NMT", 871, "429.975", "419.975", "25 kHz");
        noUL("BC5 450MHz NMT", 1039, "461.31", "451.31", "20 kHz");
        noUL("BC5 450MHz NMT", 1473, "469.99", "459.99", "20 kHz");
        noUL("BC5 450MHz NMT", 1, "460", "450", "25 kHz");
        noUL("BC5 450MHz NMT", 400, "469.975", "459.975", "25 kHz");
        noUL("BC5 450MHz NMT", 1536, "489", "479", "25 kHz");
        noUL("BC5 450MHz NMT", 1715, "493.475", "483.475", "25 kHz");
        noUL("BC5 450MHz NMT", 1792, "489", "479", "20 kHz");
        noUL("BC5 450MHz NMT", 2016, "493.48", "483.48", "20 kHz");

        noUL("BC10 Sec 800MHz", 0, "851", "806", "25 kHz");
        noUL("BC10 Sec 800MHz", 719, "868.975", "823.975", "25 kHz");
        noUL("BC10 Sec 800MHz", 720, "935", "896", "25 kHz");
        noUL("BC10 Sec 800MHz", 919, "939.975", "900.975", "25 kHz");

        noUL("BC11 400MHz PAMR", 472, "420", "410", "25 kHz");
        noUL("BC11 400MHz PAMR", 871, "429.975", "419.975", "25 kHz");
        noUL("BC11 400MHz PAMR", 1, "460", "450", "25 kHz");
        noUL("BC11 400MHz PAMR", 400, "469.975", "459.975", "25 kHz");
        noUL("BC11 400MHz PAMR", 1536, "489", "479", "25 kHz");
        noUL("BC11 400MHz PAMR", 1715, "493.475", "483.475", "25 kHz");

        fromDL("BC2.D", 46135, "2306.75", "2306.75", 46135, "250 kHz");
        fromDL("BC2.D", 46365, "2318.25", "2318.25", 46365, "250 kHz");
        fromDL("BC2.D", 46935, "2346.75", "2346.75", 46935, "250 kHz");
        fromUL("BC2.D", 47165, "2358.25", "2358.25", 47165, "250 kHz");
        fromDL("BC8.A", 35750, "1787.5", "1787.5", 35750, "100 kHz");
        fromDL("BC8.A", 36050, "1802.5", "1802.5", 36050, "100 kHz");
        fromDL("BC8.A", 37650, "1882.5", "1882.5", 37650, "100 kHz");
        fromUL("BC8.A", 38550, "1927.5", "1927.5", 38550, "100 kHz");
        fromDL("BC8.A", 40250, "2012.5", "2012.5", 40250, "100 kHz");
        fromUL("BC8.A", 40450, "2022.5", "2022.5", 40450, "100 kHz");
        fromUL("BC4", 66055, "3302.75", "3302.75", 66055, "250 kHz");
        fromDL("BC2.E", 46137, "2306.85", "2346.85", 46937, "100 kHz");
        fromUL("BC6.A", 34252, "2112.6", "1712.6", 42252, "100 kHz");

        fromDL("Band 1", 9401, "1880.2", "1880.2", 9401, "200 kHz");
        fromUL("Band 1", 9500, "1900", "1900", 9500, "200 kHz");

        noUL("2.4 GHz (b/g/n)", 13, "2472", "2472", "5 MHz");
        noUL("2.4 GHz (b/g/n)", 14, "2484", "2484", "5 MHz");
        noUL("5 GHz (a/h/j/n)", 196, "4980", "4980", "5 MHz");
        noUL("5 GHz (a/h/j/n)", 7, "5035", "5035", "5 MHz");
        noUL("5 GHz (a/h/j/n)", 16, "5080", "5080", "5 MHz");
        noUL("5 GHz (a/h/j/n)", 34, "5170", "5170", "5 MHz");
        noUL("5 GHz (a/h/j/n)", 36, "5180", "5180", "5 MHz");
        noUL("5 GHz (a/h/j/n)", 48, "5240", "5240", "5 MHz");
        noUL("5 GHz (a/h/j/n)", 52, "5260", "5260", "5 MHz");
        noUL("5 GHz (a/h/j/n)", 64, "5320", "5320", "5 MHz");
        noUL("5 GHz (a/h/j/n)", 100, "5500", "5500", "5 MHz");
        noUL("5 GHz (a/h/j/n)", 140, "5700", "5700", "5 MHz");
        noUL("5 GHz (a/h/j/n)", 149, "5745", "5745", "5 MHz");
        noUL("2400 MHz Band", 12, "2410", "2410", "5 MHz");
    }
    void conversions() {
        QFETCH(QString, key);
        QFETCH(bool, fromUL);
        QFETCH(int, channel);
        QFETCH(QString, dl);
        QFETCH(QString, ul);
        QFETCH(int, partner);
        QFETCH(QString, spacing);
        const BandPlanRow& row = RowOf(key);
        const auto c = ConvertChannel(row, channel, SideOf(fromUL));
        QVERIFY(c.converted);
        QCOMPARE(Q(FormatGeneral(c.dlFreq)), dl);
        QCOMPARE(Q(FormatGeneral(c.ulFreq)), ul);
        QCOMPARE(Q(SpacingText(c.spacingKHz)), spacing);
        if (row.hasULList) {
            QCOMPARE(fromUL ? c.ulChannel : c.dlChannel, channel);
            QCOMPARE(fromUL ? c.dlChannel : c.ulChannel, partner);
        }
    }

    // Where one block or run of the list hands over to the next.
    void listOrder_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("channel");
        auto at = [](const char* key, int position, int channel) {
            QTest::addRow("%s [%d]", key, position) << key << position << channel;
        };
        at("BC0 800MHz", 299, 1323);
        at("BC0 800MHz", 300, 991);
        at("BC0 800MHz", 332, 1023);
        at("BC0 800MHz", 333, 1);
        at("BC2 TACS", 60, 2108);
        at("BC2 TACS", 61, 1329);
        at("BC2 TACS", 779, 2047);
        at("BC2 TACS", 780, 0);
        at("BC3 JTACS", 158, 1199);
        at("BC3 JTACS", 159, 1201);
        at("BC3 JTACS", 558, 1600);
        at("BC3 JTACS", 559, 801);
        at("BC3 JTACS", 797, 1039);
        at("BC3 JTACS", 798, 1);
        at("BC5 450MHz NMT", 399, 871);
        at("BC5 450MHz NMT", 400, 1039);
        at("BC5 450MHz NMT", 834, 1473);
        at("BC5 450MHz NMT", 835, 1);
        at("BC5 450MHz NMT", 1234, 400);
        at("BC5 450MHz NMT", 1235, 1536);
        at("BC5 450MHz NMT", 1414, 1715);
        at("BC5 450MHz NMT", 1415, 1792);
        at("BC11 400MHz PAMR", 399, 871);
        at("BC11 400MHz PAMR", 400, 1);
        at("BC11 400MHz PAMR", 799, 400);
        at("BC11 400MHz PAMR", 800, 1536);
        at("BC1", 1, 46055);
        at("BC2.D", 46, 46365);
        at("BC2.D", 47, 46935);
        at("BC2.E", 1, 46137);
        at("BC7.E (TDD)", 1, 14012);
        at("BC8.A", 150, 36050);
        at("BC8.A", 151, 37650);
        at("BC8.A", 601, 38550);
        at("BC8.A", 602, 40250);
        at("5 GHz (a/h/j/n)", 2, 185);
        at("5 GHz (a/h/j/n)", 3, 187);
        at("5 GHz (a/h/j/n)", 7, 196);
        at("5 GHz (a/h/j/n)", 8, 7);
        at("5 GHz (a/h/j/n)", 10, 9);
        at("5 GHz (a/h/j/n)", 11, 11);
        at("5 GHz (a/h/j/n)", 13, 16);
        at("5 GHz (a/h/j/n)", 14, 34);
        at("5 GHz (a/h/j/n)", 15, 36);
        at("5 GHz (a/h/j/n)", 21, 48);
        at("5 GHz (a/h/j/n)", 22, 52);
        at("5 GHz (a/h/j/n)", 25, 64);
        at("5 GHz (a/h/j/n)", 26, 100);
        at("5 GHz (a/h/j/n)", 36, 140);
        at("5 GHz (a/h/j/n)", 37, 149);
        at("5 GHz (a/h/j/n)", 38, 153);
    }
    void listOrder() {
        QFETCH(QString, key);
        QFETCH(int, position);
        QFETCH(int, channel);
        const auto dl = BuildDLChannels(RowOf(key));
        QVERIFY(position < int(dl.size()));
        QCOMPARE(dl[std::size_t(position)], channel);
    }

    // Numbers in the gaps between blocks and between the steps of a run are not offered,
    // even where a rule would cover them.
    void notListed_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("fromUL");
        QTest::addColumn<int>("channel");
        auto dl = [](const char* key, int ch) {
            QTest::addRow("%s DL %d", key, ch) << key << false << ch;
        };
        auto ul = [](const char* key, int ch) {
            QTest::addRow("%s UL %d", key, ch) << key << true << ch;
        };
        dl("BC0 800MHz", 0);
        dl("BC0 800MHz", 800);
        dl("BC0 800MHz", 990);
        dl("BC3 JTACS", 800);
        dl("BC3 JTACS", 1040);
        dl("BC3 JTACS", 1200);
        dl("BC5 450MHz NMT", 1024);
        dl("BC16 2.5GHz", 139);
        dl("BC1", 46051);
        dl("BC2.D", 46370);
        dl("BC6.A", 35350);
        ul("BC6.A", 35352);
        ul("BC6.A", 42250);
        dl("BC8.A", 36052);
        dl("5 GHz (a/h/j/n)", 10);
        dl("5 GHz (a/h/j/n)", 186);
        dl("5 GHz (a/h/j/n)", 35);
        dl("2.4 GHz Band", 0);
        dl("2.4 GHz (b/g/n)", 15);
        ul("Band 1", 9399);
    }
    void notListed() {
        QFETCH(QString, key);
        QFETCH(bool, fromUL);
        QFETCH(int, channel);
        const BandPlanRow& row = RowOf(key);
        const auto list = fromUL ? BuildULChannels(row) : BuildDLChannels(row);
        QVERIFY(!list.empty());
        QVERIFY(std::find(list.begin(), list.end(), channel) == list.end());
    }

    // A CDMA2000 block rule holds for its own block only: a gap number converts to nothing.
    void blockGapsConvertNothing_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("channel");
        QTest::newRow("BC0 0") << "BC0 800MHz" << 0;
        QTest::newRow("BC0 800") << "BC0 800MHz" << 800;
        QTest::newRow("BC0 990") << "BC0 800MHz" << 990;
        QTest::newRow("BC3 1040") << "BC3 JTACS" << 1040;
        QTest::newRow("BC5 1024") << "BC5 450MHz NMT" << 1024;
        QTest::newRow("BC10 920") << "BC10 Sec 800MHz" << 920;
        QTest::newRow("BC16 139") << "BC16 2.5GHz" << 139;
    }
    void blockGapsConvertNothing() {
        QFETCH(QString, key);
        QFETCH(int, channel);
        QVERIFY(!ConvertChannel(RowOf(key), channel, ChannelSide::DL).converted);
    }

    // The picture the frequency view shows for a carrier, with the band's own decimals.
    void shownFrequency_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("text");
        QTest::newRow("BC2 1000") << "BC2 TACS" << 1000 << "959.9875";
        QTest::newRow("BC3 1600") << "BC3 JTACS" << 1600 << "843.0000";
        QTest::newRow("BC5 2016") << "BC5 450MHz NMT" << 2016 << "493.480";
        QTest::newRow("BC10 719") << "BC10 Sec 800MHz" << 719 << "868.975";
        QTest::newRow("BC0 1024") << "BC0 800MHz" << 1024 << "860.04";
        QTest::newRow("BC9.D 4000") << "BC9.D" << 4000 << "200.00";
        QTest::newRow("868 MHz") << "868 MHz Band" << 0 << "868.30";
    }
    void shownFrequency() {
        QFETCH(QString, key);
        QFETCH(int, channel);
        QFETCH(QString, text);
        const BandPlanRow& row = RowOf(key);
        const auto c = ConvertChannel(row, channel, ChannelSide::DL);
        QVERIFY(c.converted);
        QCOMPARE(Q(FormatFrequency(c.dlFreq, row.displayFormat)), text);
    }

    // Formats without uplink numbering work from the downlink channel whatever side is asked.
    void singleNumberingIgnoresTheSide_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("channel");
        QTest::newRow("BC7 0") << "BC7 700MHz (U)" << 0;
        QTest::newRow("WLAN 14") << "2.4 GHz (b/g/n)" << 14;
        QTest::newRow("ZigBee 868") << "868 MHz Band" << 0;
    }
    void singleNumberingIgnoresTheSide() {
        QFETCH(QString, key);
        QFETCH(int, channel);
        const BandPlanRow& row = RowOf(key);
        const auto dl = ConvertChannel(row, channel, ChannelSide::DL);
        const auto ul = ConvertChannel(row, channel, ChannelSide::UL);
        QVERIFY(ul.converted);
        QCOMPARE(ul.dlChannel, channel);
        QCOMPARE(ul.dlFreq, dl.dlFreq);
        QCOMPARE(ul.ulFreq, dl.ulFreq);
    }
};

QTEST_GUILESS_MAIN(TstBandPlanC2kWimaxOther)
#include "tst_band_plan_c2k_wimax_other.moc"
