// The search for the middle channel: bisection along the stretches of a band's list where its
// carriers rise, and the same stop as the plain downward scan for every band.
#include "core/band_plan.h"
#include "core/middle_search.h"

#include <QtTest>

using namespace tarnvel;

namespace {
std::vector<double> Carriers(const BandPlanRow& row) {
    std::vector<double> carriers;
    for (auto n : BuildDLChannels(row)) {
        carriers.push_back(ConvertChannel(row, n, ChannelSide::DL).dlFreq);
    }
    return carriers;
}
} // namespace

class TstMiddleSearch : public QObject {
    Q_OBJECT
private slots:
    void everyBand_data() {
        QTest::addColumn<QString>("key");
        for (const auto& row : BandCatalogue()) {
            QTest::newRow(row.key.c_str()) << QString::fromStdString(row.key);
        }
    }
    void everyBand() {
        QFETCH(QString, key);
        const BandPlanRow& row = *FindBandRowByKey(key.toStdString());
        const auto carriers = Carriers(row);
        const auto stretches = DLAscendingStretches(row);
        // The stretches cover the list in order, each one rising.
        std::size_t next = 0;
        for (const auto& stretch : stretches) {
            QCOMPARE(stretch.begin, next);
            QVERIFY(stretch.end > stretch.begin);
            QVERIFY(std::is_sorted(carriers.begin() + qsizetype(stretch.begin),
                                   carriers.begin() + qsizetype(stretch.end)));
            next = stretch.end;
        }
        QCOMPARE(next, carriers.size());
        // A list in frequency order is one stretch.
        QCOMPARE(stretches.size() == 1, std::is_sorted(carriers.begin(), carriers.end()));

        const double mean = (carriers.front() + carriers.back()) / 2;
        std::optional<std::size_t> scanned;
        for (std::size_t i = carriers.size(); i-- > 0;) {
            if (carriers[i] - mean < 0.001) {
                scanned = i;
                break;
            }
        }
        QVERIFY(scanned.has_value());
        int conversions = 0;
        const auto found = FindMiddleStop(stretches, mean, [&](std::size_t i) {
            ++conversions;
            return carriers[i];
        });
        QCOMPARE(found, scanned);
        // A few conversions per stretch, no longer one per position.
        QVERIFY(conversions <=
                int(stretches.size()) + 2 * int(std::log2(double(carriers.size()) + 1)) + 2);
    }

    void stretches_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("count");
        QTest::newRow("numbers out of order, carriers in order") << "BC3 JTACS" << 1;
        QTest::newRow("overlapping blocks") << "BC5 450MHz NMT" << 3;
        QTest::newRow("additional channels first") << "UMTS Band 13" << 2;
        QTest::newRow("high numbers first but low in frequency") << "E-GSM 900" << 1;
        QTest::newRow("5 GHz list") << "5 GHz (a/h/j/n)" << 1;
        QTest::newRow("one channel") << "868 MHz Band" << 1;
    }
    void stretches() {
        QFETCH(QString, key);
        QFETCH(int, count);
        QCOMPARE(int(DLAscendingStretches(*FindBandRowByKey(key.toStdString())).size()), count);
    }

    // Ties and steps the catalogue does not have: the stop is the last position below the
    // bound, as the scan finds it.
    void ties_data() {
        QTest::addColumn<QList<double>>("carriers");
        QTest::addColumn<double>("mean");
        QTest::newRow("equal carriers") << QList<double>{1, 2, 2, 2, 3} << 2.0;
        QTest::newRow("just under the bound") << QList<double>{1, 2.0009, 3} << 2.0;
        QTest::newRow("on the bound") << QList<double>{1, 2.001, 3} << 2.0;
        QTest::newRow("one entry") << QList<double>{5} << 5.0;
        QTest::newRow("two entries") << QList<double>{5, 6} << 5.5;
    }
    void ties() {
        QFETCH(QList<double>, carriers);
        QFETCH(double, mean);
        auto at = [&](std::size_t i) { return carriers[qsizetype(i)]; };
        const PositionStretch whole{0, std::size_t(carriers.size())};
        std::vector<PositionStretch> single;
        for (std::size_t i = 0; i < std::size_t(carriers.size()); ++i) {
            single.push_back({i, i + 1});
        }
        QCOMPARE(FindMiddleStop(std::span(&whole, 1), mean, at), FindMiddleStop(single, mean, at));
    }
};

QTEST_GUILESS_MAIN(TstMiddleSearch)
#include "tst_middle_search.moc"
