// Properties every band of the catalogue must have, whatever its family: the band lists and
// the rows agree, the lists are well formed, and every listed channel converts to carriers
// within the band's edges. Each data row is one band, tagged with its key.
#include "core/band_lists.h"
#include "core/band_plan.h"

#include <QtTest>

#include <algorithm>
#include <set>

using namespace tarnvel;

namespace {

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

bool HasDuplicate(const std::vector<std::int32_t>& list) {
    return std::set<std::int32_t>(list.begin(), list.end()).size() != list.size();
}

// Compared as the calculator shows them, so that binary noise of the last bit does not count.
double Rounded(double value) {
    return ParseGeneral(FormatGeneral(value)).value();
}

bool Inside(double frequency, const BandPlanRow& row) {
    const double f = Rounded(frequency);
    return f >= Rounded(row.bandStart) && f <= Rounded(row.bandStop);
}

QByteArray Describe(const BandPlanRow& row, const char* side, std::int32_t channel,
                    const ChannelConversion& c) {
    return (Q(row.key) + ": " + side + " channel " + QString::number(channel) + " gives DL " +
            Q(FormatGeneral(c.dlFreq)) + ", UL " + Q(FormatGeneral(c.ulFreq)) + ", edges " +
            Q(FormatGeneral(row.bandStart)) + ".." + Q(FormatGeneral(row.bandStop)))
        .toUtf8();
}

// Its general carriers lie 0.1 MHz outside the edges the band states for itself.
bool EdgesExempt(const std::string& key) {
    return key == "UMTS Band 25";
}

} // namespace

class TstCatalogueIntegrity : public QObject {
    Q_OBJECT
private slots:
    void everyOfferedBand_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("entry");
        for (const auto format : RadioFormats()) {
            for (const auto entry : BandListOf(format)) {
                QTest::newRow(MakeBandKey(format, entry).c_str()) << Q(format) << Q(entry);
            }
        }
    }
    void everyOfferedBand() {
        QFETCH(QString, format);
        QFETCH(QString, entry);
        const std::string formatName = format.toStdString();
        const std::string key = MakeBandKey(formatName, entry.toStdString());
        const BandPlanRow* row = FindBandRow(formatName, key);
        QVERIFY2(row != nullptr, qPrintable("no row for " + Q(key)));
        QVERIFY2(FindBandRowByKey(key) == row,
                 qPrintable(Q(key) + ": the key alone selects another row"));
        QCOMPARE(row->hasULList, HasULNumbering(formatName));

        const auto dl = BuildDLChannels(*row);
        const auto ul = BuildULChannels(*row);
        QVERIFY2(!dl.empty(), qPrintable(Q(key) + ": empty DL list"));
        QVERIFY2(!HasDuplicate(dl), qPrintable(Q(key) + ": a DL channel is listed twice"));
        if (row->hasULList) {
            QVERIFY2(ul.size() == dl.size(), qPrintable(Q(key) + ": UL list of another length"));
            for (std::size_t i = 0; i < dl.size(); ++i) {
                QVERIFY2(ul[i] == dl[i] - row->channelOffset,
                         qPrintable(Q(key) + ": UL entry " + QString::number(i) +
                                    " is not its DL entry less the channel offset"));
            }
            QVERIFY2(!HasDuplicate(ul), qPrintable(Q(key) + ": a UL channel is listed twice"));
        } else {
            QVERIFY(ul.empty());
        }

        const bool checkEdges = !EdgesExempt(key);
        for (std::size_t i = 0; i < dl.size(); ++i) {
            const auto c = ConvertChannel(*row, dl[i], ChannelSide::DL);
            QVERIFY2(c.converted, Describe(*row, "DL", dl[i], c).constData());
            QCOMPARE(c.dlChannel, dl[i]);
            if (checkEdges) {
                QVERIFY2(Inside(c.dlFreq, *row) && Inside(c.ulFreq, *row),
                         Describe(*row, "DL", dl[i], c).constData());
            }
            if (!row->hasULList) {
                continue;
            }
            QVERIFY2(c.ulChannel == ul[i], Describe(*row, "DL", dl[i], c).constData());
            const auto u = ConvertChannel(*row, ul[i], ChannelSide::UL);
            QVERIFY2(u.converted, Describe(*row, "UL", ul[i], u).constData());
            QVERIFY2(u.dlChannel == dl[i] && u.ulChannel == ul[i],
                     Describe(*row, "UL", ul[i], u).constData());
            if (checkEdges) {
                QVERIFY2(Inside(u.dlFreq, *row) && Inside(u.ulFreq, *row),
                         Describe(*row, "UL", ul[i], u).constData());
            }
        }

        const double first = ConvertChannel(*row, dl.front(), ChannelSide::DL).dlFreq;
        const double last = ConvertChannel(*row, dl.back(), ChannelSide::DL).dlFreq;
        QVERIFY2(Rounded(last) >= Rounded(first),
                 qPrintable(Q(key) + ": the list ends below the frequency it starts at"));
    }

    // The other way round: no row is out of reach of the band lists, and no key is shared.
    void everyRowIsOffered_data() {
        QTest::addColumn<int>("index");
        const auto catalogue = BandCatalogue();
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            QTest::newRow(catalogue[i].key.c_str()) << int(i);
        }
    }
    void everyRowIsOffered() {
        QFETCH(int, index);
        const BandPlanRow& row = BandCatalogue()[std::size_t(index)];
        const auto entries = BandListOf(row.format);
        const bool offered = std::any_of(entries.begin(), entries.end(), [&](auto entry) {
            return MakeBandKey(row.format, entry) == row.key;
        });
        QVERIFY2(offered, qPrintable(Q(row.key) + " is not in the band list of " + Q(row.format)));
        QVERIFY2(FindBandRowByKey(row.key) == &row,
                 qPrintable(Q(row.key) + ": another row has the same key"));
    }

    // The rows of one format, built on their own, are the catalogue's rows of that format.
    void formatRowsAreTheCatalogues() {
        for (const auto format : RadioFormats()) {
            const auto rows = FormatRows(format);
            std::vector<const BandPlanRow*> expected;
            for (const auto& row : BandCatalogue()) {
                if (row.format == format) {
                    expected.push_back(&row);
                }
            }
            QCOMPARE(rows.size(), expected.size());
            for (std::size_t i = 0; i < rows.size(); ++i) {
                QCOMPARE(Q(rows[i].key), Q(expected[i]->key));
                QCOMPARE(Q(rows[i].validChannelsText), Q(expected[i]->validChannelsText));
                QCOMPARE(BuildDLChannels(rows[i]), BuildDLChannels(*expected[i]));
                QCOMPARE(BuildULChannels(rows[i]), BuildULChannels(*expected[i]));
                for (const auto n : BuildDLChannels(rows[i])) {
                    const auto a = ConvertChannel(rows[i], n, ChannelSide::DL);
                    const auto b = ConvertChannel(*expected[i], n, ChannelSide::DL);
                    QCOMPARE(a.dlFreq, b.dlFreq);
                    QCOMPARE(a.ulFreq, b.ulFreq);
                    QCOMPARE(a.spacingKHz, b.spacingKHz);
                }
            }
        }
        QVERIFY(FormatRows("GSM").empty());
    }
};

QTEST_GUILESS_MAIN(TstCatalogueIntegrity)
#include "tst_catalogue_integrity.moc"
