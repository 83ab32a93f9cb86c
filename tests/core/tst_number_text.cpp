#include "core/number_text.h"

#include <QtTest>

using namespace tarnvel;

class TstNumberText : public QObject {
    Q_OBJECT
private slots:
    void general_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << 1920.0 << "1920";
        QTest::newRow("one decimal") << 1922.4 << "1922.4";
        QTest::newRow("kHz") << 12.5 << "12.5";
        QTest::newRow("sum of tenths") << 2110 + 599 / 10.0 << "2169.9";
        QTest::newRow("15 digits hide binary noise") << 0.1 + 0.2 << "0.3";
        QTest::newRow("negative") << -101.5 << "-101.5";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("four decimals") << 959.9875 << "959.9875";
    }
    void general() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(FormatGeneral(value)), text);
        QCOMPARE(ParseGeneral(FormatGeneral(value)).value(), std::stod(FormatGeneral(value)));
    }

    void fixed_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("two") << 2112.4 << 2 << "2112.40";
        QTest::newRow("half away from zero") << 2.125 << 2 << "2.13";
        QTest::newRow("binary below half rounds on decimal form") << 1.005 << 2 << "1.01";
        QTest::newRow("four") << 934.9875 << 4 << "934.9875";
        QTest::newRow("three") << 493.48 << 3 << "493.480";
        QTest::newRow("carry into a new digit") << 999.995 << 2 << "1000.00";
        QTest::newRow("rounds down") << 845.98749 << 4 << "845.9875";
        QTest::newRow("no leading zero") << 0.5 << 2 << ".50";
        QTest::newRow("zero") << 0.0 << 2 << ".00";
        QTest::newRow("negative") << -30.125 << 2 << "-30.13";
        QTest::newRow("sum noise") << 2110 + 2999 / 10.0 << 2 << "2409.90";
        QTest::newRow("GSM product") << 935.0 + 0.2 * 124 << 2 << "959.80";
    }
    void fixed() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(FormatFixed(value, decimals)), text);
    }

    void frequencyPictures() {
        QCOMPARE(FormatFrequency(860.0125, DisplayFormat::FourDecimals), "860.0125");
        QCOMPARE(FormatFrequency(868.975, DisplayFormat::ThreeDecimals), "868.975");
        QCOMPARE(FormatFrequency(1920, DisplayFormat::TwoDecimals), "1920.00");
    }

    void parseGeneralRejectsForeignText() {
        QVERIFY(!ParseGeneral("").has_value());
        QVERIFY(!ParseGeneral("1,5").has_value());
        QVERIFY(!ParseGeneral("12 ").has_value());
        QCOMPARE(ParseGeneral("1922.4").value(), 1922.4);
    }

    void channelText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << QByteArray("10700") << true << 10700;
        QTest::newRow("zero") << QByteArray("0") << true << 0;
        QTest::newRow("leading zeros") << QByteArray("007") << true << 7;
        QTest::newRow("white space around") << QByteArray(" \t 42\r\n") << true << 42;
        QTest::newRow("int32 max") << QByteArray("2147483647") << true << 2147483647;
        QTest::newRow("beyond int32") << QByteArray("2147483648") << false << 0;
        QTest::newRow("huge") << QByteArray(400, '9') << false << 0;
        QTest::newRow("empty") << QByteArray("") << false << 0;
        QTest::newRow("only spaces") << QByteArray("   ") << false << 0;
        QTest::newRow("inner space") << QByteArray("10 700") << false << 0;
        QTest::newRow("sign") << QByteArray("+5") << false << 0;
        QTest::newRow("minus") << QByteArray("-5") << false << 0;
        QTest::newRow("decimal point") << QByteArray("5.0") << false << 0;
        QTest::newRow("exponent") << QByteArray("1e3") << false << 0;
        QTest::newRow("hex") << QByteArray("0x10") << false << 0;
        QTest::newRow("letters") << QByteArray("abc") << false << 0;
        QTest::newRow("arabic-indic digit") << QByteArray("\xd9\xa3") << false << 0;
        QTest::newRow("fullwidth digit") << QByteArray("\xef\xbc\x91") << false << 0;
    }
    void channelText() {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        auto parsed = ParseChannelText(std::string_view(text.constData(), text.size()));
        QCOMPARE(parsed.has_value(), valid);
        if (valid) {
            QCOMPARE(*parsed, value);
        }
    }
};

QTEST_GUILESS_MAIN(TstNumberText)
#include "tst_number_text.moc"
