// The frequency view and tarnvel-cli agree on every band: the low, middle and high rows the
// window shows are those that "tarnvel-cli band FORMAT BAND --json" prints, in the layout
// (single or pair) it names.
#include "gui_fixture.h"

#include "core/band_lists.h"
#include "core/number_text.h"

#include <nlohmann/json.hpp>

#include <QProcess>

using namespace guitest;

namespace {

nlohmann::json BandFromCli(const QString& format, const QString& band) {
    QProcess process;
    process.start(QStringLiteral(TARNVEL_CLI), {"band", format, band, "--json"});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning("tarnvel-cli band %s %s: %s", qPrintable(format), qPrintable(band),
                 process.readAllStandardError().constData());
        return nullptr;
    }
    return nlohmann::json::parse(process.readAllStandardOutput().toStdString(), nullptr, false);
}

// A row caption as the view writes it, from the numbers the command line printed.
QString Caption(const char* head, const nlohmann::json& row, const char* side, int decimals) {
    const std::string mhz = std::string(side) + "_mhz";
    const std::string channel = std::string(side) + "_channel";
    return QString::fromLatin1(head) +
           QString::fromStdString(tarnvel::FormatFixed(row.at(mhz).get<double>(), decimals)) +
           QStringLiteral("  (") + QString::number(row.at(channel).get<int>()) + QLatin1Char(')');
}

} // namespace

class TstFrequencyViewRows : public WindowTest {
    Q_OBJECT
private slots:
    void everyBand_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("band");
        int bands = 0;
        for (const auto format : tarnvel::RadioFormats()) {
            for (const auto entry : tarnvel::BandListOf(format)) {
                const QString f = QString::fromUtf8(format.data(), qsizetype(format.size()));
                const QString b = QString::fromUtf8(entry.data(), qsizetype(entry.size()));
                QTest::newRow(qPrintable(f + ' ' + b)) << f << b;
                ++bands;
            }
        }
        QCOMPARE(bands, 112);
    }
    void everyBand() {
        QFETCH(QString, format);
        QFETCH(QString, band);
        const auto cli = BandFromCli(format, band);
        QVERIFY(cli.is_object());
        const int decimals = cli.at("decimals").get<int>();
        const bool pair = cli.at("middle") == "pair";
        const auto& rows = cli.at("rows");
        QCOMPARE(rows.size(), pair ? std::size_t(4) : std::size_t(3));

        Select(*w, format, band);
        const char* middle = pair ? "M  : " : "M: ";
        QCOMPARE(w->lblDLlow->text(), Caption("L : ", rows.front(), "dl", decimals));
        QCOMPARE(w->lblULlow->text(), Caption("L : ", rows.front(), "ul", decimals));
        QCOMPARE(w->lblDLmid1->text(), Caption(middle, rows[1], "dl", decimals));
        QCOMPARE(w->lblULmid1->text(), Caption(middle, rows[1], "ul", decimals));
        if (pair) {
            QCOMPARE(w->lblDLmid2->text(), Caption(middle, rows[2], "dl", decimals));
            QCOMPARE(w->lblULmid2->text(), Caption(middle, rows[2], "ul", decimals));
        }
        QCOMPARE(w->lblDLhigh->text(), Caption("H: ", rows.back(), "dl", decimals));
        QCOMPARE(w->lblULhigh->text(), Caption("H: ", rows.back(), "ul", decimals));
        QCOMPARE(!w->lblDLmid2->isHidden(), pair);
        QCOMPARE(TopTwips(w->lblDLhigh), pair ? 600.0 : 420.0);
        // The command line's other texts are the view's as well.
        QCOMPARE(w->lblValidChannels->text(),
                 "Valid Channels: " + QString::fromStdString(cli.at("valid_channels")));
        QCOMPARE(w->lblChSpc_val->text(), QString::fromStdString(cli.at("spacing")));
    }
};

TARNVEL_GUI_TEST_MAIN(TstFrequencyViewRows)
#include "tst_frequency_view_rows.moc"
