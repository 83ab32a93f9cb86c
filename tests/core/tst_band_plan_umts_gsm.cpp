/*
 * Checks the UMTS and GSM/EDGE parts of the band plan against literal tables of channels,
 * carriers, edges and texts. Rows are looked up by key, expanded into channel lists, and converted
 * from the DL or UL side. UMTS rows carry two parallel lists in which equal positions form a pair,
 * and some put a group of additional channels before the general ones. GSM rows have a single list
 * in frequency order whose numbers serve both directions. Data functions feed the test of the same
 * name, one call per row, and most frequencies are compared as formatted text.
 */
#include "core/band_lists.h"
#include "core/band_plan.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

using namespace tarnvel;

namespace {

// QCOMPARE prints QString values when a comparison fails, so converting first makes mismatches
// readable.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Comparing carriers through their formatted text hides differences in the last binary digits and
// drops trailing zeros: 479.0 becomes "479", so the expected strings must be written that way.
QString F(double value) {
    return Q(FormatGeneral(value));
}

// The result is null for an unknown key, so callers check it with QVERIFY before dereferencing it.
const BandPlanRow* Row(const QString& key) {
    return FindBandRowByKey(key.toStdString());
}

bool Contains(const std::vector<std::int32_t>& list, int channel) {
    return std::find(list.begin(), list.end(), channel) != list.end();
}

ChannelSide Side(bool fromUL) {
    return fromUL ? ChannelSide::UL : ChannelSide::DL;
}

} // namespace

class TstBandPlanUmtsGsm : public QObject {
    Q_OBJECT
private slots:
    // Both formats' rows stand in the order of their band lists, reachable by either lookup.
    void rowsFollowTheBandList_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("UMTS") << "UMTS";
        QTest::newRow("GSM/EDGE") << "GSM/EDGE";
    }
    // Guards the link between two separately kept sequences: the plan rows and the band list
    // entries must agree in length and in order, since they are matched here by index alone.
    void rowsFollowTheBandList() {
        QFETCH(QString, format);
        const std::string name = format.toStdString();
        const auto rows = name == "UMTS" ? UmtsRows() : GsmRows();
        const auto entries = BandListOf(name);
        // The sizes are compared before the loop because a failed QCOMPARE returns from the test,
        // which keeps entries[i] within bounds.
        QCOMPARE(rows.size(), entries.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string key = MakeBandKey(name, entries[i]);
            QCOMPARE(Q(rows[i].key), Q(key));
            QCOMPARE(Q(rows[i].format), format);
            const BandPlanRow* found = FindBandRow(name, key);
            QVERIFY(found != nullptr);
            // Looking up by format and key or by key alone must reach the same row object, so a
            // key may not be claimed by a row of another format.
            QCOMPARE(FindBandRowByKey(key), found);
        }
    }

    // Every UMTS row: list ends, text, edges, and its first and last channels from both sides.
    void umtsRows_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("dlFront");
        QTest::addColumn<int>("dlBack");
        QTest::addColumn<int>("ulFront");
        QTest::addColumn<int>("ulBack");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<QString>("frontDL");
        QTest::addColumn<QString>("frontUL");
        QTest::addColumn<QString>("backDL");
        QTest::addColumn<QString>("backUL");
        QTest::addColumn<bool>("edgesAreExtremes");
        // The trailing flag says whether the stored edges equal the lowest and highest carriers of
        // the row. It defaults to true, and band 25 is the one row that passes false.
        auto add = [](int band, int n, int dlf, int dlb, int ulf, int ulb, const char* text,
                      double start, double stop, const char* fdl, const char* ful, const char* bdl,
                      const char* bul, bool extremes = true) {
            QTest::addRow("UMTS Band %d", band)
                << QString("UMTS Band %1").arg(band) << n << dlf << dlb << ulf << ulb
                << QString(text) << start << stop << QString(fdl) << QString(ful) << QString(bdl)
                << QString(bul) << extremes;
        };
        // clang-format off
        add(1, 277, 10562, 10838, 9612, 9888, "DL: 10562-10838     UL: 9612-9888",
            1922.4, 2167.6, "2112.4", "1922.4", "2167.6", "1977.6");
        // The count joins two groups: 412 to 687 in steps of 25 gives 12 additional channels, and
        // 9662 to 9938 gives 277 general ones, 289 in all. The front is therefore an additional
        // channel and the back a general one.
        add(2, 289, 412, 9938, 12, 9538,
            "DL: 412-687 [step 25], 9662-9938     UL: 12-287 [step 25], 9262-9538",
            1852.4, 1987.6, "1932.5", "1852.5", "1987.6", "1907.6");
        add(3, 352, 1162, 1513, 937, 1288, "DL: 1162-1513     UL: 937-1288",
            1712.4, 1877.6, "1807.4", "1712.4", "1877.6", "1782.6");
        // The last entry, 1738, is smaller than the first, 1887, because the additional group
        // comes first in the list whatever its numbers are. Front and back must not be read as
        // minimum and maximum.
        add(4, 211, 1887, 1738, 1662, 1513,
            "DL: 1887-2087 [step 25], 1537-1738     UL: 1662-1862 [step 25], 1312-1513",
            1712.4, 2152.6, "2112.5", "1712.5", "2152.6", "1752.6");
        add(5, 108, 1007, 4458, 782, 4233,
            "DL: 1007-1087 [step var.], 4357-4458     UL: 782-862 [step var.], 4132-4233",
            826.4, 891.6, "871.5", "826.5", "891.6", "846.6");
        add(6, 29, 1037, 4413, 812, 4188,
            "DL: 1037, 1062, 4387-4413     UL: 812, 837, 4162-4188",
            832.4, 882.6, "877.5", "832.5", "882.6", "837.6");
        add(7, 341, 2587, 2563, 2362, 2338,
            "DL: 2587-2912 [step 25], 2237-2563     UL: 2362-2687 [step 25], 2012-2338",
            2502.4, 2687.6, "2622.5", "2502.5", "2687.6", "2567.6");
        add(8, 152, 2937, 3088, 2712, 2863, "DL: 2937-3088     UL: 2712-2863",
            882.4, 957.6, "927.4", "882.4", "957.6", "912.6");
        add(9, 151, 9237, 9387, 8762, 8912, "DL: 9237-9387     UL: 8762-8912",
            1752.4, 1877.4, "1847.4", "1752.4", "1877.4", "1782.4");
        add(10, 289, 3412, 3388, 3187, 3163,
            "DL: 3412-3687 [step 25], 3112-3388     UL: 3187-3462 [step 25], 2887-3163",
            1712.4, 2167.6, "2112.5", "1712.5", "2167.6", "1767.6");
        add(11, 101, 3712, 3812, 3487, 3587, "DL: 3712-3812     UL: 3487-3587",
            1430.4, 1498.4, "1478.4", "1430.4", "1498.4", "1450.4");
        add(12, 73, 3927, 3903, 3702, 3678,
            "DL: 3927-3992 [step 5,25], 3837-3903     UL: 3702-3767 [step 5,25], 3612-3678",
            700.4, 743.6, "730.5", "700.5", "743.6", "713.6");
        // The uplink lies above the downlink here, so the lower edge, 748.4, is a DL carrier and
        // the upper edge, 784.6, is a UL carrier.
        add(13, 29, 4067, 4043, 3842, 3818,
            "DL: 4067, 4092, 4017-4043     UL: 3842, 3867, 3792-3818",
            748.4, 784.6, "748.5", "779.5", "753.6", "784.6");
        add(14, 29, 4167, 4143, 3942, 3918,
            "DL: 4167, 4192, 4117-4143     UL: 3942, 3967, 3892-3918",
            760.4, 795.6, "760.5", "790.5", "765.6", "795.6");
        add(19, 55, 787, 763, 387, 363,
            "DL: 787, 812, 837, 712-763     UL: 387, 412, 437, 312-363",
            832.4, 887.6, "877.5", "832.5", "887.6", "842.6");
        add(20, 127, 4512, 4638, 4287, 4413, "DL: 4512-4638     UL: 4287-4413",
            793.4, 859.6, "793.4", "834.4", "818.6", "859.6");
        add(21, 51, 862, 912, 462, 512, "DL: 862-912     UL: 462-512",
            1450.4, 1508.4, "1498.4", "1450.4", "1508.4", "1460.4");
        add(22, 377, 4662, 5038, 4437, 4813, "DL: 4662-5038     UL: 4437-4813",
            3412.4, 3587.6, "3512.4", "3412.4", "3587.6", "3487.6");
        // The edges follow the additional channels, 1852.5 and 1992.5, while the general carriers
        // reach 0.1 MHz further on both ends, 1852.4 and 1992.6. Hence the false flag, which skips
        // the comparison with the extremes.
        add(25, 315, 6292, 5413, 6067, 5188,
            "DL: 6292-6592 [step 25], 5112-5413     UL: 6067-6367 [step 25], 4887-5188",
            1852.5, 1992.5, "1932.5", "1852.5", "1992.6", "1912.6", false);
        // clang-format on
    }
    // Works from the outside in: stored fields first, then list sizes and ends, then the
    // conversion of both ends, and last a sweep over the full lists. The later steps index both
    // lists together and rely on the earlier size checks.
    void umtsRows() {
        QFETCH(QString, key);
        QFETCH(int, entries);
        QFETCH(int, dlFront);
        QFETCH(int, dlBack);
        QFETCH(int, ulFront);
        QFETCH(int, ulBack);
        QFETCH(QString, text);
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(QString, frontDL);
        QFETCH(QString, frontUL);
        QFETCH(QString, backDL);
        QFETCH(QString, backUL);
        QFETCH(bool, edgesAreExtremes);
        const BandPlanRow* row = FindBandRow("UMTS", key.toStdString());
        QVERIFY(row != nullptr);
        // UMTS numbers its two directions separately, so the row must provide a UL list of its
        // own, unlike the GSM rows.
        QVERIFY(row->hasULList);
        QCOMPARE(Q(row->validChannelsText), text);
        QCOMPARE(row->bandStart, start);
        QCOMPARE(row->bandStop, stop);
        QCOMPARE(row->displayFormat, DisplayFormat::TwoDecimals);

        const auto dl = BuildDLChannels(*row);
        const auto ul = BuildULChannels(*row);
        QCOMPARE(int(dl.size()), entries);
        QCOMPARE(ul.size(), dl.size());
        QCOMPARE(dl.front(), dlFront);
        QCOMPARE(dl.back(), dlBack);
        QCOMPARE(ul.front(), ulFront);
        QCOMPARE(ul.back(), ulBack);
        // A set drops duplicates, so equal sizes prove that no number occurs twice within one
        // side. A repeated number could not be traced back to a single position. The same number
        // may still occur once on each side, as 1662 does in band 4.
        QCOMPARE(std::set<std::int32_t>(dl.begin(), dl.end()).size(), dl.size());
        QCOMPARE(std::set<std::int32_t>(ul.begin(), ul.end()).size(), ul.size());

        // Groups the two channel numbers and two carriers expected at one end of the lists, so
        // that the front and back pairs go through the same checks.
        struct End {
            int dlChannel;
            int ulChannel;
            QString dlFreq;
            QString ulFreq;
        };
        for (const End& end :
             {End{dlFront, ulFront, frontDL, frontUL}, End{dlBack, ulBack, backDL, backUL}}) {
            // Each end is entered once by its DL number and once by its UL number. Both calls must
            // give the same two carriers, and each must report the other side's number as the
            // partner.
            const auto fromDL = ConvertChannel(*row, end.dlChannel, ChannelSide::DL);
            QVERIFY(fromDL.converted);
            QCOMPARE(F(fromDL.dlFreq), end.dlFreq);
            QCOMPARE(F(fromDL.ulFreq), end.ulFreq);
            QCOMPARE(fromDL.ulChannel, end.ulChannel);
            const auto fromUL = ConvertChannel(*row, end.ulChannel, ChannelSide::UL);
            QVERIFY(fromUL.converted);
            QCOMPARE(F(fromUL.dlFreq), end.dlFreq);
            QCOMPARE(F(fromUL.ulFreq), end.ulFreq);
            QCOMPARE(fromUL.dlChannel, end.dlChannel);
        }
        // The list ends on a general channel.
        QCOMPARE(Q(SpacingText(ConvertChannel(*row, dlBack, ChannelSide::DL).spacingKHz)),
                 "200 kHz");

        // Every position converts from either box to the same pair and lands its partner on
        // the same position; the extreme carriers over both directions are the band edges.
        double lowest = std::numeric_limits<double>::infinity();
        double highest = -lowest;
        for (std::size_t i = 0; i < dl.size(); ++i) {
            const auto fromDL = ConvertChannel(*row, dl[i], ChannelSide::DL);
            const auto fromUL = ConvertChannel(*row, ul[i], ChannelSide::UL);
            QVERIFY(fromDL.converted);
            QVERIFY(fromUL.converted);
            // The partner is compared with the entry at the same index, which ties the converter
            // to the order of the built lists. Reordering one list without the other would fail
            // here.
            QCOMPARE(fromDL.ulChannel, ul[i]);
            QCOMPARE(fromUL.dlChannel, dl[i]);
            QCOMPARE(F(fromUL.dlFreq), F(fromDL.dlFreq));
            QCOMPARE(F(fromUL.ulFreq), F(fromDL.ulFreq));
            // Spacing must agree too, so a pair cannot count as additional from one side and as
            // general from the other.
            QCOMPARE(fromUL.spacingKHz, fromDL.spacingKHz);
            QVERIFY(fromDL.dlFreq != fromDL.ulFreq);
            // Both directions feed the same extremes because either may hold an edge: band 1
            // starts on its uplink, band 20 on its downlink.
            lowest = std::min({lowest, fromDL.dlFreq, fromDL.ulFreq});
            highest = std::max({highest, fromDL.dlFreq, fromDL.ulFreq});
        }
        // Skipped for band 25, whose lowest carrier is 1852.4 against a stored start of 1852.5. A
        // separate test at the end of the class covers those edges.
        if (edgesAreExtremes) {
            QCOMPARE(F(lowest), F(start));
            QCOMPARE(F(highest), F(stop));
        }
    }

    // The first channel of each group of a band with additional channels, and the last
    // additional position of band 2, which the general channels follow at position 12.
    void umtsGroups_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("dlChannel");
        QTest::addColumn<int>("ulChannel");
        QTest::addColumn<QString>("dlFreq");
        QTest::addColumn<QString>("ulFreq");
        QTest::addColumn<QString>("spacing");
        // The position is a zero-based index into the built list, so for a general group's first
        // channel it equals the number of additional channels before it.
        auto add = [](const char* name, int band, int pos, int dl, int ul, const char* dlf,
                      const char* ulf, const char* spacing) {
            QTest::addRow("UMTS Band %d %s", band, name)
                << QString("UMTS Band %1").arg(band) << pos << dl << ul << QString(dlf)
                << QString(ulf) << QString(spacing);
        };
        // clang-format off
        add("additional", 2, 0, 412, 12, "1932.5", "1852.5", "5 MHz");
        // The twelfth additional channel is 412 + 11 * 25 = 687. Its carrier is 11 steps of 5 MHz
        // above the first: 1932.5 + 55 = 1987.5.
        add("last additional", 2, 11, 687, 287, "1987.5", "1907.5", "5 MHz");
        // The carrier falls from 1987.5 back to 1932.4 at this position, so a UMTS list with two
        // groups is not in frequency order.
        add("general", 2, 12, 9662, 9262, "1932.4", "1852.4", "200 kHz");
        add("additional", 4, 0, 1887, 1662, "2112.5", "1712.5", "5 MHz");
        add("general", 4, 9, 1537, 1312, "2112.4", "1712.4", "200 kHz");
        add("additional", 5, 0, 1007, 782, "871.5", "826.5", "variable");
        add("general", 5, 6, 4357, 4132, "871.4", "826.4", "200 kHz");
        add("additional", 6, 0, 1037, 812, "877.5", "832.5", "5 MHz");
        add("general", 6, 2, 4387, 4162, "877.4", "832.4", "200 kHz");
        add("additional", 7, 0, 2587, 2362, "2622.5", "2502.5", "5 MHz");
        // The general group begins at 14 because 2587 to 2912 in steps of 25 holds 325 / 25 + 1 =
        // 14 channels.
        add("general", 7, 14, 2237, 2012, "2622.4", "2502.4", "200 kHz");
        add("additional", 10, 0, 3412, 3187, "2112.5", "1712.5", "5 MHz");
        add("general", 10, 12, 3112, 2887, "2112.4", "1712.4", "200 kHz");
        add("additional", 12, 0, 3927, 3702, "730.5", "700.5", "variable");
        add("general", 12, 6, 3837, 3612, "730.4", "700.4", "200 kHz");
        add("additional", 13, 0, 4067, 3842, "748.5", "779.5", "5 MHz");
        add("general", 13, 2, 4017, 3792, "748.4", "779.4", "200 kHz");
        add("additional", 14, 0, 4167, 3942, "760.5", "790.5", "5 MHz");
        add("general", 14, 2, 4117, 3892, "760.4", "790.4", "200 kHz");
        add("additional", 19, 0, 787, 387, "877.5", "832.5", "5 MHz");
        add("general", 19, 3, 712, 312, "877.4", "832.4", "200 kHz");
        add("additional", 25, 0, 6292, 6067, "1932.5", "1852.5", "5 MHz");
        add("general", 25, 13, 5112, 4887, "1932.4", "1852.4", "200 kHz");
        // clang-format on
    }
    // Checks the seam between the groups, where an index off by one would give a channel the
    // carrier offset or spacing of the wrong group.
    void umtsGroups() {
        QFETCH(QString, key);
        QFETCH(int, position);
        QFETCH(int, dlChannel);
        QFETCH(int, ulChannel);
        QFETCH(QString, dlFreq);
        QFETCH(QString, ulFreq);
        QFETCH(QString, spacing);
        const BandPlanRow* row = Row(key);
        QVERIFY(row != nullptr);
        // Using at() makes a list that is too short throw, where plain indexing would read past
        // its end.
        QCOMPARE(BuildDLChannels(*row).at(std::size_t(position)), dlChannel);
        QCOMPARE(BuildULChannels(*row).at(std::size_t(position)), ulChannel);
        for (const bool fromUL : {false, true}) {
            const auto c = ConvertChannel(*row, fromUL ? ulChannel : dlChannel, Side(fromUL));
            QVERIFY(c.converted);
            QCOMPARE(F(c.dlFreq), dlFreq);
            QCOMPARE(F(c.ulFreq), ulFreq);
            // The partner is the number on the side that was not entered, so both the field read
            // and the expected value swap with the direction.
            QCOMPARE(fromUL ? c.dlChannel : c.ulChannel, fromUL ? dlChannel : ulChannel);
            QCOMPARE(Q(SpacingText(c.spacingKHz)), spacing);
        }
    }

    // Conversions inside the lists of listed additional values, and a number that is a
    // general DL channel and an additional UL channel of the same band.
    void umtsConversions_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("fromUL");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("dl");
        QTest::addColumn<QString>("ul");
        QTest::addColumn<int>("partner");
        QTest::addColumn<QString>("spacing");
        // Channel 1012 is 5 above 1007, and each number is worth 0.2 MHz, so the carrier rises by
        // 1 MHz from 871.5 to 872.5. Its partner lies 225 lower, at 787.
        QTest::newRow("band 5 DL 1012") << "UMTS Band 5" << false << 1012 << "872.5"
                                        << "827.5" << 787 << "variable";
        QTest::newRow("band 5 DL 1087") << "UMTS Band 5" << false << 1087 << "887.5"
                                        << "842.5" << 862 << "variable";
        QTest::newRow("band 12 UL 3767") << "UMTS Band 12" << true << 3767 << "743.5"
                                         << "713.5" << 3992 << "variable";
        QTest::newRow("band 13 UL 3867") << "UMTS Band 13" << true << 3867 << "753.5"
                                         << "784.5" << 4092 << "5 MHz";
        QTest::newRow("band 19 DL 837") << "UMTS Band 19" << false << 837 << "887.5"
                                        << "842.5" << 437 << "5 MHz";
        // As a DL number, 1662 is 125 above the first general channel 1537, so its carrier is
        // 2112.4 + 125 * 0.2 = 2137.4 and its partner is 1312 + 125 = 1437.
        QTest::newRow("band 4 DL 1662 general") << "UMTS Band 4" << false << 1662 << "2137.4"
                                                << "1737.4" << 1437 << "200 kHz";
        // The same number entered as UL is the first additional channel, with other carriers,
        // another partner and another spacing. The side must therefore reach the converter along
        // with the number.
        QTest::newRow("band 4 UL 1662 additional") << "UMTS Band 4" << true << 1662 << "2112.5"
                                                   << "1712.5" << 1887 << "5 MHz";
    }
    void umtsConversions() {
        QFETCH(QString, key);
        QFETCH(bool, fromUL);
        QFETCH(int, channel);
        QFETCH(QString, dl);
        QFETCH(QString, ul);
        QFETCH(int, partner);
        QFETCH(QString, spacing);
        const BandPlanRow* row = Row(key);
        QVERIFY(row != nullptr);
        // Confirms first that the number is listed on the side it is entered from, so a mistyped
        // table row fails here and not in the conversion.
        QVERIFY(Contains(fromUL ? BuildULChannels(*row) : BuildDLChannels(*row), channel));
        const auto c = ConvertChannel(*row, channel, Side(fromUL));
        QVERIFY(c.converted);
        QCOMPARE(F(c.dlFreq), dl);
        QCOMPARE(F(c.ulFreq), ul);
        QCOMPARE(fromUL ? c.dlChannel : c.ulChannel, partner);
        QCOMPARE(Q(SpacingText(c.spacingKHz)), spacing);
    }

    // A channel typed into a box is accepted only when it is in that side's list.
    void listMembership_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("ulList");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("listed");
        // Uplink numbers are refused on the downlink side and the reverse, even though both belong
        // to the same band.
        QTest::newRow("UMTS 1 UL number in DL box") << "UMTS Band 1" << false << 9612 << false;
        QTest::newRow("UMTS 1 DL number in UL box") << "UMTS Band 1" << true << 10562 << false;
        QTest::newRow("UMTS 2 UL additional in DL box") << "UMTS Band 2" << false << 12 << false;
        // The additional group goes from 412 straight to 437, so 413 must be missing although it
        // lies within the printed range 412-687.
        QTest::newRow("UMTS 2 off the step of 25") << "UMTS Band 2" << false << 413 << false;
        QTest::newRow("UMTS 2 on the step of 25") << "UMTS Band 2" << false << 437 << true;
        // Channels 1007 and 1012 are listed and lie 5 apart, but 1017 is not. The additional
        // values of this band cannot be generated with a fixed step of 5.
        QTest::newRow("UMTS 5 between listed values") << "UMTS Band 5" << false << 1017 << false;
        QTest::newRow("UMTS 12 between listed values") << "UMTS Band 12" << true << 3712 << false;
        QTest::newRow("UMTS 4 UL additional is a DL general")
            << "UMTS Band 4" << false << 1662 << true;
        // The primary band runs from 1 to 124, so both neighbours of that range are refused.
        // Channel 0 belongs to the extended and railway bands tested below.
        QTest::newRow("P-GSM 0") << "P-GSM 900" << false << 0 << false;
        QTest::newRow("P-GSM 125") << "P-GSM 900" << false << 125 << false;
        QTest::newRow("E-GSM 0") << "E-GSM 900" << false << 0 << true;
        // Each upper block is probed one below its first channel: 974 under 975, and likewise 954
        // under 955 and 939 under 940.
        QTest::newRow("E-GSM 974") << "E-GSM 900" << false << 974 << false;
        QTest::newRow("R-GSM 0") << "R-GSM 900" << false << 0 << true;
        QTest::newRow("R-GSM 954") << "R-GSM 900" << false << 954 << false;
        QTest::newRow("ER-GSM 0") << "ER-GSM 900" << false << 0 << true;
        QTest::newRow("ER-GSM 939") << "ER-GSM 900" << false << 939 << false;
    }
    // Only the lists are tested here and nothing is converted, so the converter's treatment of
    // unlisted numbers is left open.
    void listMembership() {
        QFETCH(QString, key);
        QFETCH(bool, ulList);
        QFETCH(int, channel);
        QFETCH(bool, listed);
        const BandPlanRow* row = Row(key);
        QVERIFY(row != nullptr);
        QCOMPARE(Contains(ulList ? BuildULChannels(*row) : BuildDLChannels(*row), channel), listed);
    }

    // Every GSM row: list ends, text, edges, both ends converted, frequency order.
    void gsmRows_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("front");
        QTest::addColumn<int>("back");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<QString>("frontDL");
        QTest::addColumn<QString>("frontUL");
        QTest::addColumn<QString>("backDL");
        QTest::addColumn<QString>("backUL");
        // Front and back are given in list order, which is frequency order. The expected start is
        // the uplink carrier of the front channel and the expected stop is the downlink carrier of
        // the back channel.
        auto add = [](const char* key, const char* text, int n, int front, int back, double start,
                      double stop, const char* fdl, const char* ful, const char* bdl,
                      const char* bul) {
            QTest::newRow(key) << QString(key) << QString(text) << n << front << back << start
                               << stop << QString(fdl) << QString(ful) << QString(bdl)
                               << QString(bul);
        };
        // clang-format off
        add("P-GSM 900", "1-124", 124, 1, 124, 890.2, 959.8, "935.2", "890.2", "959.8", "914.8");
        // The text names the low block first, but the list begins with the upper one: 975 to 1023
        // gives 49 channels and 0 to 124 gives 125, 174 in all, with 975 at the front and 124 at
        // the back.
        add("E-GSM 900", "0-124, 975-1023", 174, 975, 124, 880.2, 959.8,
            "925.2", "880.2", "959.8", "914.8");
        add("DCS 1800", "512-885", 374, 512, 885, 1710.2, 1879.8,
            "1805.2", "1710.2", "1879.8", "1784.8");
        add("GSM 850", "128-251", 124, 128, 251, 824.2, 893.8, "869.2", "824.2", "893.8", "848.8");
        // These numbers overlap with DCS 1800: channel 512 is 1930.2 here but 1805.2 there. A GSM
        // channel number has a meaning only together with its row.
        add("PCS 1900", "512-810", 299, 512, 810, 1850.2, 1989.8,
            "1930.2", "1850.2", "1989.8", "1909.8");
        add("R-GSM 900", "0-124, 955-1023", 194, 955, 124, 876.2, 959.8,
            "921.2", "876.2", "959.8", "914.8");
        add("ER-GSM 900", "0-124, 940-1023", 209, 940, 124, 873.2, 959.8,
            "918.2", "873.2", "959.8", "914.8");
        add("GSM 750", "438-511", 74, 438, 511, 747.2, 791.8, "777.2", "747.2", "791.8", "761.8");
        add("GSM 450", "259-293", 35, 259, 293, 450.6, 467.4, "460.6", "450.6", "467.4", "457.4");
        add("GSM 480", "306-340", 35, 306, 340, 479.0, 495.8, "489", "479", "495.8", "485.8");
        // clang-format on
    }
    // Mirrors the UMTS row test for rows with one list, then walks that list to prove an even
    // carrier raster from edge to edge.
    void gsmRows() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, entries);
        QFETCH(int, front);
        QFETCH(int, back);
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(QString, frontDL);
        QFETCH(QString, frontUL);
        QFETCH(QString, backDL);
        QFETCH(QString, backUL);
        const BandPlanRow* row = FindBandRow("GSM/EDGE", key.toStdString());
        QVERIFY(row != nullptr);
        QVERIFY(!row->hasULList);
        // One number names both carriers, so the UL list must stay empty, and callers have to use
        // the DL list for either direction.
        QVERIFY(BuildULChannels(*row).empty());
        QCOMPARE(Q(row->validChannelsText), text);
        QCOMPARE(row->bandStart, start);
        QCOMPARE(row->bandStop, stop);
        QCOMPARE(row->displayFormat, DisplayFormat::TwoDecimals);

        const auto dl = BuildDLChannels(*row);
        QCOMPARE(int(dl.size()), entries);
        QCOMPARE(dl.front(), front);
        QCOMPARE(dl.back(), back);
        // Rejects repeated numbers, which could slip in where the upper block meets channel 0.
        QCOMPARE(std::set<std::int32_t>(dl.begin(), dl.end()).size(), dl.size());

        const auto first = ConvertChannel(*row, front, ChannelSide::DL);
        const auto last = ConvertChannel(*row, back, ChannelSide::DL);
        QVERIFY(first.converted);
        QVERIFY(last.converted);
        QCOMPARE(F(first.dlFreq), frontDL);
        QCOMPARE(F(first.ulFreq), frontUL);
        QCOMPARE(F(last.dlFreq), backDL);
        QCOMPARE(F(last.ulFreq), backUL);

        // List order is frequency order, 0.2 MHz a step, so the ends are the band edges; the
        // side asked for never matters and every channel shows 200 kHz.
        double previous = 0;
        for (std::size_t i = 0; i < dl.size(); ++i) {
            const auto c = ConvertChannel(*row, dl[i], ChannelSide::DL);
            QVERIFY(c.converted);
            QCOMPARE(c.dlChannel, dl[i]);
            QCOMPARE(Q(SpacingText(c.spacingKHz)), "200 kHz");
            // The uplink is below the downlink in each of the GSM bands, so the lower edge can be
            // taken from the uplink alone and the upper edge from the downlink.
            QVERIFY(c.ulFreq < c.dlFreq);
            // The check starts at the second entry, which also keeps dl[i - 1] valid. It covers
            // the join in the 900 MHz lists, where 1023 at 934.8 is followed by 0 at 935.
            if (i > 0) {
                // Steps of 0.2 have no exact binary form, so the difference is held to a small
                // tolerance and not to equality.
                QVERIFY2(std::abs(c.dlFreq - previous - 0.2) < 1e-9,
                         qPrintable(QString("after channel %1").arg(dl[i - 1])));
            }
            previous = c.dlFreq;
            // Asking from the UL side must return the same carriers and channel, because a shared
            // number leaves nothing for the side to select.
            const auto asUL = ConvertChannel(*row, dl[i], ChannelSide::UL);
            QCOMPARE(asUL.dlFreq, c.dlFreq);
            QCOMPARE(asUL.ulFreq, c.ulFreq);
            QCOMPARE(asUL.dlChannel, dl[i]);
        }
        QCOMPARE(F(first.ulFreq), F(start));
        QCOMPARE(F(last.dlFreq), F(stop));
    }

    // Channel 0 of the extended 900 MHz bands sits right after their high channel numbers.
    void gsmChannelZero_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("position");
        // The position equals the size of the upper block: 1024 - 975 = 49, and in the same way
        // 1024 - 955 = 69 and 1024 - 940 = 84.
        QTest::newRow("E-GSM 900") << "E-GSM 900" << 49;
        QTest::newRow("R-GSM 900") << "R-GSM 900" << 69;
        QTest::newRow("ER-GSM 900") << "ER-GSM 900" << 84;
    }
    // Checks both the neighbour and the carriers of channel 0. Sorting the list by number would
    // move 0 to the front and break the frequency order the row test relies on.
    void gsmChannelZero() {
        QFETCH(QString, key);
        QFETCH(int, position);
        const BandPlanRow* row = Row(key);
        QVERIFY(row != nullptr);
        const auto dl = BuildDLChannels(*row);
        QCOMPARE(dl.at(std::size_t(position)), 0);
        QCOMPARE(dl.at(std::size_t(position - 1)), 1023);
        const auto c = ConvertChannel(*row, 0, ChannelSide::DL);
        QVERIFY(c.converted);
        QCOMPARE(F(c.dlFreq), "935");
        QCOMPARE(F(c.ulFreq), "890");
    }

    // E-GSM counts its upper channels from 975, the railway bands back from 1024: the
    // carriers agree on every shared channel.
    void gsmUpperChannelsAgree() {
        const BandPlanRow* extended = Row("E-GSM 900");
        QVERIFY(extended != nullptr);
        for (const char* key : {"R-GSM 900", "ER-GSM 900"}) {
            const BandPlanRow* railway = Row(key);
            QVERIFY(railway != nullptr);
            // Stays within 975 to 1023, the upper channels common to the three bands. The railway
            // bands start lower, at 955 and 940, where the extended band has no listed channel.
            for (std::int32_t n = 975; n <= 1023; ++n) {
                const auto a = ConvertChannel(*extended, n, ChannelSide::DL);
                const auto b = ConvertChannel(*railway, n, ChannelSide::DL);
                QVERIFY(a.converted && b.converted);
                // The two counts may round differently in the last digits, so the carriers are
                // compared as text.
                QCOMPARE(F(b.dlFreq), F(a.dlFreq));
                QCOMPARE(F(b.ulFreq), F(a.ulFreq));
            }
        }
    }

    // Makes up for the edge comparison that the row test skips for this band. The last additional
    // downlink, 6592, is 300 numbers above 6292, which gives 1932.5 + 300 * 0.2 = 1992.5, the
    // stored stop.
    void umtsBand25EdgesAreItsAdditionalExtremes() {
        const BandPlanRow* row = Row("UMTS Band 25");
        QVERIFY(row != nullptr);
        QCOMPARE(F(ConvertChannel(*row, 6067, ChannelSide::UL).ulFreq), F(row->bandStart));
        QCOMPARE(F(ConvertChannel(*row, 6592, ChannelSide::DL).dlFreq), F(row->bandStop));
        // The general channels extend 0.1 MHz beyond the stored edges at both ends. Fixing their
        // values here means that widening the edges to the true extremes, or trimming the general
        // group, shows up as a failure.
        QCOMPARE(F(ConvertChannel(*row, 4887, ChannelSide::UL).ulFreq), "1852.4");
        QCOMPARE(F(ConvertChannel(*row, 5413, ChannelSide::DL).dlFreq), "1992.6");
    }
};

// No display is needed, because this main function creates only a QCoreApplication. The moc
// include must stay after the class definition, as the generated code refers to the class.
QTEST_GUILESS_MAIN(TstBandPlanUmtsGsm)
#include "tst_band_plan_umts_gsm.moc"
