// The low, middle and high rows of a band: the cases people check by hand, every band against
// the plain downward scan, and a plan that breaks the ordering the search relies on.
#include "core/band_plan.h"
#include "core/band_summary.h"
#include "core/number_text.h"
#include "core/radio_format.h"

#include <QtTest>

using namespace tarnvel;

namespace {

// "2139.90 (299)" for the DL side of a row, with the band's decimals.
QString Dl(const SummaryRow& row, DisplayFormat format) {
    return QString::fromStdString(FormatFrequency(row.dlMHz, format)) +
           QStringLiteral(" (%1)").arg(row.dlChannel);
}
QString Ul(const SummaryRow& row, DisplayFormat format) {
    return QString::fromStdString(FormatFrequency(row.ulMHz, format)) +
           QStringLiteral(" (%1)").arg(row.ulChannel);
}

const BandPlanRow& Row(const QString& key) {
    const BandPlanRow* row = FindBandRowByKey(key.toStdString());
    if (row == nullptr) {
        qFatal("no row %s", qPrintable(key));
    }
    return *row;
}

} // namespace

class TstBandSummary : public QObject {
    Q_OBJECT
private slots:
    // Columns low, middle, upper middle and high: DL text, then UL text. An empty upper
    // middle is the single case.
    void knownBands_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("dl");
        QTest::addColumn<QStringList>("ul");
        QTest::newRow("mean between two channels")
            << "LTE Band 1"
            << QStringList{"2110.00 (0)", "2139.90 (299)", "2140.00 (300)", "2169.90 (599)"}
            << QStringList{"1920.00 (18000)", "1949.90 (18299)", "1950.00 (18300)",
                           "1979.90 (18599)"};
        // The UL column repeats the DL numbers where the format has no UL numbering.
        QTest::newRow("a channel on the mean")
            << "GSM 450" << QStringList{"460.60 (259)", "464.00 (276)", "", "467.40 (293)"}
            << QStringList{"450.60 (259)", "454.00 (276)", "", "457.40 (293)"};
        // Low and high are the list's ends, not the lowest and highest carriers.
        QTest::newRow("list out of frequency order")
            << "BC3 JTACS"
            << QStringList{"832.0125 (1041)", "845.9875 (1039)", "860.0125 (1)", "869.9875 (799)"}
            << QStringList{"887.0125 (1041)", "900.9875 (1039)", "915.0125 (1)", "924.9875 (799)"};
        QTest::newRow("one channel")
            << "BC7.C" << QStringList{"760.50 (15210)", "760.50 (15210)", "", "760.50 (15210)"}
            << QStringList{"790.50 (15810)", "790.50 (15810)", "", "790.50 (15810)"};
    }
    void knownBands() {
        QFETCH(QString, key);
        QFETCH(QStringList, dl);
        QFETCH(QStringList, ul);
        const auto summary = SummariseBand(Row(key));
        QVERIFY(summary.has_value());
        const auto f = summary->displayFormat;
        QCOMPARE(summary->pair, !dl[2].isEmpty());
        const QString upperDL = summary->pair ? Dl(summary->upperMiddle, f) : QString();
        const QString upperUL = summary->pair ? Ul(summary->upperMiddle, f) : QString();
        QCOMPARE((QStringList{Dl(summary->low, f), Dl(summary->middle, f), upperDL,
                              Dl(summary->high, f)}),
                 dl);
        QCOMPARE((QStringList{Ul(summary->low, f), Ul(summary->middle, f), upperUL,
                              Ul(summary->high, f)}),
                 ul);
    }

    void everyBand_data() {
        QTest::addColumn<QString>("key");
        for (const auto& row : BandCatalogue()) {
            QTest::newRow(row.key.c_str()) << QString::fromStdString(row.key);
        }
    }
    // The rows are those of converting position after position from the top of the list.
    void everyBand() {
        QFETCH(QString, key);
        const BandPlanRow& row = Row(key);
        const auto channels = BuildDLChannels(row);
        std::vector<ChannelConversion> c;
        for (const auto n : channels) {
            c.push_back(ConvertChannel(row, n, ChannelSide::DL));
        }
        const std::size_t last = c.size() - 1;
        const double meanDL = (c[0].dlFreq + c[last].dlFreq) / 2;
        const double meanUL = (c[0].ulFreq + c[last].ulFreq) / 2;
        std::size_t i = last;
        while (c[i].dlFreq - meanDL >= 0.001) {
            QVERIFY(i > 0);
            --i;
        }
        const bool single = std::fabs(c[i].dlFreq - meanDL) < 0.001;

        const auto summary = SummariseBand(row);
        QVERIFY(summary.has_value());
        QCOMPARE(summary->displayFormat, row.displayFormat);
        QCOMPARE(summary->low.position, std::size_t(0));
        QCOMPARE(summary->low.dlChannel, channels[0]);
        QCOMPARE(summary->low.dlMHz, c[0].dlFreq);
        QCOMPARE(summary->high.position, last);
        QCOMPARE(summary->high.dlMHz, c[last].dlFreq);
        QCOMPARE(summary->high.ulMHz, c[last].ulFreq);
        QCOMPARE(summary->pair, !single);
        QCOMPARE(summary->middle.position, i);
        QCOMPARE(summary->middle.dlChannel, channels[i]);
        const auto ulNumber = [&](std::size_t p) {
            return row.hasULList ? c[p].ulChannel : channels[p];
        };
        QCOMPARE(summary->middle.ulChannel, ulNumber(i));
        if (single) {
            QCOMPARE(summary->middle.dlMHz, meanDL);
            QCOMPARE(summary->middle.ulMHz, meanUL);
        } else {
            QVERIFY(i < last);
            QCOMPARE(summary->middle.dlMHz, c[i].dlFreq);
            QCOMPARE(summary->middle.ulMHz, c[i].ulFreq);
            QCOMPARE(summary->upperMiddle.position, i + 1);
            QCOMPARE(summary->upperMiddle.dlChannel, channels[i + 1]);
            QCOMPARE(summary->upperMiddle.ulChannel, ulNumber(i + 1));
            QCOMPARE(summary->upperMiddle.dlMHz, c[i + 1].dlFreq);
            QCOMPARE(summary->upperMiddle.ulMHz, c[i + 1].ulFreq);
        }
    }

    // Carriers that fall along the list: the search stops at once on the last position, and
    // with no position after it the pair is that channel twice.
    void planAgainstTheOrdering() {
        BandPlanRow row;
        row.format = radio_format::kGsm;
        row.key = "falling";
        row.dlRuns = {{1, 3}};
        row.dlRules = {{1, 3, RuleForm::Linear, 100, -1, 1, 10, 200}};
        const auto summary = SummariseBand(row);
        QVERIFY(summary.has_value());
        QVERIFY(summary->pair);
        QCOMPARE(summary->middle.position, std::size_t(2));
        QCOMPARE(summary->upperMiddle.position, std::size_t(2));
        QCOMPARE(summary->upperMiddle.dlChannel, 3);
        QCOMPARE(summary->upperMiddle.dlMHz, 98.0);
        QCOMPARE(summary->upperMiddle.ulMHz, 88.0);
    }

    void emptyList() {
        BandPlanRow row;
        row.format = radio_format::kGsm;
        row.key = "empty";
        QVERIFY(!SummariseBand(row).has_value());
    }
};

QTEST_GUILESS_MAIN(TstBandSummary)
#include "tst_band_summary.moc"
