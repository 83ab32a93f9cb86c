// Typing, scrolling and the command keys; the warning for a channel the band does not allow.
#include "gui_fixture.h"

#include "core/band_plan.h"
#include "core/number_text.h"

#include <QClipboard>

#include <random>

using namespace guitest;

namespace {
const QString kWarning =
    QStringLiteral("Invalid Channel|Please enter valid channel|%1").arg(int(QMessageBox::Warning));

// Sends one character the way a keyboard would, also outside ASCII.
void TypeChar(QWidget* box, QChar c) {
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
} // namespace

class TstChannelEntry : public WindowTest {
    Q_OBJECT

    void expectShown(std::int32_t dl, const QString& dlFreq, const QString& ulFreq) {
        QCOMPARE(w->state().DLChannel, dl);
        QCOMPARE(w->lblFwdFreq->text(), dlFreq);
        QCOMPARE(w->lblRevFreq->text(), ulFreq);
        QCOMPARE(w->txtChan->text(), QString::number(dl));
    }

private slots:
    void init() {
        StartSession(modals, w);
        Select(*w, "LTE", "1");
    }
    void cleanup() { EndSession(modals, w); }

    void typedChannelIsShown() {
        TypeChannel(w->txtChan, "300");
        expectShown(300, "2140.00", "1950.00");
        QCOMPARE(w->state().ULChannel, 18300);
        QCOMPARE(w->txtULChan->text(), "18300");
        QCOMPARE(w->sbChannel->value(), 300);
        QCOMPARE(w->txtChan->selectedText(), "300");
        QCOMPARE(QApplication::focusWidget(), w->txtChan);
    }

    void channelOutsideTheListIsRefused_data() {
        QTest::addColumn<bool>("ulBox");
        QTest::addColumn<QString>("text");
        QTest::newRow("UL number in the DL box") << false << "18000";
        QTest::newRow("DL number in the UL box") << true << "0";
        QTest::newRow("beyond the band") << false << "600";
    }
    void channelOutsideTheListIsRefused() {
        QFETCH(bool, ulBox);
        QFETCH(QString, text);
        TypeChannel(w->txtChan, "42");
        auto* box = ulBox ? w->txtULChan : w->txtChan;
        QTest::mouseClick(box, Qt::LeftButton);
        modals->expectWarnings();
        TypeChannel(box, text);
        QCOMPARE(modals->warnings, QStringList{kWarning});
        expectShown(42, "2114.20", "1924.20");
        QCOMPARE(w->state().ULChannel, 18042);
        QCOMPARE(box->text(), ulBox ? "18042" : "42");
        QCOMPARE(box->selectedText(), box->text());
        // The window's focus; it becomes the application's once the window is active again.
        QCOMPARE(w->focusWidget(), box);
        QCOMPARE(w->sbChannel->value(), 42);
        QCOMPARE(w->lblChSpc_val->text(), "100 kHz");
    }

    // Text can arrive by pasting; only a plain run of ASCII digits is a channel.
    void pastedText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("white space around") << " \t300 " << true;
        QTest::newRow("no-break space around") << QString(QChar(0xa0)) + "300" << true;
        QTest::newRow("inner space") << "3 00" << false;
        QTest::newRow("sign") << "+300" << false;
        QTest::newRow("negative") << "-1" << false;
        QTest::newRow("decimal point") << "300.0" << false;
        QTest::newRow("exponent") << "3e2" << false;
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("beyond 32 bits") << "4294967596" << false;
        QTest::newRow("huge") << QString(5000, '9') << false;
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0663\u0660\u0660") << false;
        QTest::newRow("fullwidth digits") << QString::fromUtf8("\uff13\uff10\uff10") << false;
    }
    void pastedText() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QGuiApplication::clipboard()->setText(text);
        w->txtChan->selectAll();
        QTest::keyClick(w->txtChan, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->txtChan->text(), text);
        modals->expectWarnings();
        QTest::keyClick(w->txtChan, Qt::Key_Return);
        if (accepted) {
            QVERIFY(modals->warnings.isEmpty());
            expectShown(300, "2140.00", "1950.00");
        } else {
            QCOMPARE(modals->warnings, QStringList{kWarning});
            expectShown(0, "2110.00", "1920.00");
            QCOMPARE(w->txtChan->selectedText(), "0");
            QCOMPARE(w->sbChannel->value(), 0);
            QCOMPARE(w->state().PrevDLChannel, 0);
        }
    }

    void enterOnAnEmptyBoxRefillsIt() {
        TypeChannel(w->txtChan, "17");
        w->txtChan->clear();
        QTest::keyClick(w->txtChan, Qt::Key_Return);
        QCOMPARE(w->txtChan->text(), "17");
        QCOMPARE(w->txtChan->selectedText(), "17");
        QVERIFY(modals->warnings.isEmpty());
    }

    void uplinkSide() {
        QTest::mouseClick(w->txtULChan, Qt::LeftButton);
        QCOMPARE(w->state().ULEntry, std::int16_t(1));
        QCOMPARE(w->txtULChan->selectedText(), "18000");
        TypeChannel(w->txtULChan, "18300");
        expectShown(300, "2140.00", "1950.00");
        QCOMPARE(w->sbChannel->value(), 300);
        QCOMPARE(QApplication::focusWidget(), w->txtULChan);
        // The bar walks the UL list, and both boxes show partners.
        QTest::keyClick(w->txtULChan, Qt::Key_Plus);
        QCOMPARE(w->state().ULChannel, 18301);
        QCOMPARE(w->txtChan->text(), "301");
        QCOMPARE(w->txtULChan->text(), "18301");
        w->sbChannel->setValue(10);
        QCOMPARE(w->txtULChan->text(), "18010");
        QCOMPARE(w->txtChan->text(), "10");
        QTest::mouseClick(w->txtChan, Qt::LeftButton);
        QCOMPARE(w->state().ULEntry, std::int16_t(0));
    }

    void commandKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("position");
        QTest::newRow("plus") << "+" << 1;
        QTest::newRow("equals") << "=" << 1;
        QTest::newRow("minus at the first position stays") << "-" << 0;
        QTest::newRow("plus then minus") << "++-" << 1;
        for (const char* top : {"T", "t", "H", "h"}) {
            QTest::addRow("top %s", top) << top << 599;
        }
        for (const char* bottom : {"B", "b", "L", "l"}) {
            QTest::addRow("bottom %s", bottom) << (QString("T") + bottom) << 0;
        }
        QTest::newRow("plus at the last position stays") << "T+" << 599;
        QTest::newRow("other letters and punctuation ignored") << "xZ ,.;/*!" << 0;
    }
    void commandKeys() {
        QFETCH(QString, keys);
        QFETCH(int, position);
        for (QChar c : keys) {
            TypeChar(w->txtChan, c);
        }
        QCOMPARE(w->sbChannel->value(), position);
        QCOMPARE(w->state().DLChannel, position);
        QCOMPARE(w->txtChan->text(), QString::number(position));
    }

    void topAndBottomDiscardUnenteredDigits() {
        w->txtChan->end(false);
        QTest::keyClicks(w->txtChan, "55");
        QCOMPARE(w->txtChan->text(), "055");
        QTest::keyClicks(w->txtChan, "b");
        QCOMPARE(w->txtChan->text(), "0");
    }

    void lengthLimit() {
        Select(*w, "LTE", "43");
        w->txtChan->clear();
        QTest::keyClicks(w->txtChan, "1234567");
        QCOMPARE(w->txtChan->text(), "123456");
        QTest::keyClick(w->txtChan, Qt::Key_Backspace);
        QCOMPARE(w->txtChan->text(), "12345");
        // Typing over a selected six-digit channel replaces it.
        TypeChannel(w->txtChan, "45589");
        QCOMPARE(w->txtChan->text(), "45589");
        w->txtChan->setText("123456");
        w->txtChan->selectAll();
        QTest::keyClicks(w->txtChan, "4");
        QCOMPARE(w->txtChan->text(), "4");
    }

    void nonAsciiCharactersNeverAppear() {
        w->txtChan->clear();
        for (QChar c : QString::fromUtf8("\u0663\uff11\u00e9\u0393")) {
            TypeChar(w->txtChan, c);
        }
        QCOMPARE(w->txtChan->text(), "");
    }

    // Text that an input method commits (dead keys, compose, full-width or CJK input) gets in
    // exactly as the same characters typed one by one would.
    void inputMethodText_data() {
        QTest::addColumn<QString>("before"); // the box's text, all of it selected
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("channel"); // shown once the text is in
        QTest::addColumn<int>("entered"); // shown after Enter; -1: Enter not pressed
        QTest::newRow("accented letter") << "" << QString::fromUtf8("\u00e9") << "" << 0 << -1;
        QTest::newRow("full-width digits")
            << "" << QString::fromUtf8("\uff11\uff12") << "" << 0 << -1;
        QTest::newRow("CJK numeral") << "" << QString::fromUtf8("\u4e00") << "" << 0 << -1;
        QTest::newRow("digits beyond six") << ""
                                           << "1234567"
                                           << "123456" << 0 << -1;
        QTest::newRow("digits replace the selection") << "0"
                                                      << "42"
                                                      << "42" << 0 << 42;
        QTest::newRow("digits among letters")
            << "" << QString::fromUtf8("3\u00e90a0") << "300" << 0 << 300;
        QTest::newRow("a command key steps on") << "0"
                                                << "+"
                                                << "1" << 1 << 1;
        QTest::newRow("top key") << "0"
                                 << "T"
                                 << "599" << 599 << 599;
    }
    void inputMethodText() {
        QFETCH(QString, before);
        QFETCH(QString, commit);
        QFETCH(QString, after);
        QFETCH(int, channel);
        QFETCH(int, entered);
        w->txtChan->setText(before);
        w->txtChan->selectAll();
        // A composition in progress changes nothing: what the box holds stays, selected.
        QInputMethodEvent composing(commit, {});
        QApplication::sendEvent(w->txtChan, &composing);
        QCOMPARE(w->txtChan->text(), before);
        QCOMPARE(w->txtChan->selectedText(), before);
        QInputMethodEvent committed;
        committed.setCommitString(commit);
        QApplication::sendEvent(w->txtChan, &committed);
        QCOMPARE(w->txtChan->text(), after);
        QCOMPARE(w->state().DLChannel, channel);
        if (entered >= 0) {
            modals->expectWarnings();
            QTest::keyClick(w->txtChan, Qt::Key_Return);
            QVERIFY(modals->warnings.isEmpty());
            QCOMPARE(w->state().DLChannel, entered);
        }
    }

    void tabIntoABoxSelectsItsSide() {
        QTest::mouseClick(w->txtChan, Qt::LeftButton);
        QTest::keyClick(w->txtChan, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->txtULChan);
        QCOMPARE(w->state().ULEntry, std::int16_t(1));
        QCOMPARE(w->txtULChan->selectedText(), "18000");
        QTest::keyClicks(w->txtULChan, "18005");
        QTest::keyClick(w->txtULChan, Qt::Key_Return);
        expectShown(5, "2110.50", "1920.50");
        QTest::keyClick(w->txtULChan, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w->txtChan);
        QCOMPARE(w->state().ULEntry, std::int16_t(0));
        // Focus that the program gives does not change the side.
        QTest::mouseClick(w->txtULChan, Qt::LeftButton);
        w->txtChan->setFocus(Qt::OtherFocusReason);
        QCOMPARE(w->state().ULEntry, std::int16_t(1));
    }

    // Whatever mouse button puts the focus into a box, the box's side is the one Enter reads.
    void anyMousePressSelectsTheSide_data() {
        QTest::addColumn<bool>("ulBox");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("dl");
        QTest::newRow("UL box, right button") << true << int(Qt::RightButton) << "9750" << 10700;
        QTest::newRow("UL box, middle button") << true << int(Qt::MiddleButton) << "9750" << 10700;
        QTest::newRow("DL box, right button") << false << int(Qt::RightButton) << "10700" << 10700;
        QTest::newRow("DL box, middle button")
            << false << int(Qt::MiddleButton) << "10600" << 10600;
    }
    void anyMousePressSelectsTheSide() {
        QFETCH(bool, ulBox);
        QFETCH(int, button);
        QFETCH(QString, typed);
        QFETCH(int, dl);
        Select(*w, "UMTS", "1");
        // Start from the other side, chosen with the left button.
        QTest::mouseClick(ulBox ? w->txtChan : w->txtULChan, Qt::LeftButton);
        auto* box = ulBox ? w->txtULChan : w->txtChan;
        QTest::mousePress(box, Qt::MouseButton(button));
        QTest::mouseRelease(box, Qt::MouseButton(button));
        if (QWidget* menu = QApplication::activePopupWidget()) {
            menu->close(); // the box's own edit menu, opened by the right button
        }
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(w->state().ULEntry, std::int16_t(ulBox ? 1 : 0));
        modals->expectWarnings();
        TypeChannel(box, typed);
        QVERIFY(modals->warnings.isEmpty());
        QCOMPARE(w->state().DLChannel, dl);
        QCOMPARE(box->text(), typed);
    }

    void dragShowsEveryPosition() {
        QStringList shown;
        connect(w->sbChannel, &QScrollBar::valueChanged, this,
                [&] { shown << w->lblFwdFreq->text(); });
        w->sbChannel->setSliderDown(true);
        for (int p = 1; p <= 4; ++p) {
            w->sbChannel->setSliderPosition(p);
        }
        w->sbChannel->setSliderDown(false);
        QCOMPARE(shown, QStringList({"2110.10", "2110.20", "2110.30", "2110.40"}));
        QCOMPARE(w->state().DLChannel, 4);
    }

    // Random keys, pastes, clicks and scrolls: whatever happens, what is shown is a channel of
    // the band and its conversion, and the previous channels are what is shown.
    void randomInteractionKeepsTheDisplayTrue() {
        const unsigned seed = qEnvironmentVariableIntValue("TARNVEL_SEED")
                                  ? unsigned(qEnvironmentVariableIntValue("TARNVEL_SEED"))
                                  : 20261222u;
        std::mt19937 random(seed);
        const QStringList bands = {"1", "13", "24", "33", "43"};
        const QString keys = QStringLiteral("0123456789+=-TtBbHhLlx .\b");
        QStringList pastes = {"12", " 300 ", "abc", "99999999999", "18001", "-4", "36100", ""};
        modals->expectWarnings();
        const int events = 2000;
        for (int e = 0; e < events; ++e) {
            const int kind = int(random() % 10);
            if (kind == 0) {
                Select(*w, "LTE", bands[int(random() % bands.size())]);
            } else if (kind == 1) {
                QTest::mouseClick(random() % 2 ? w->txtULChan : w->txtChan, Qt::LeftButton);
            } else if (kind == 2) {
                w->sbChannel->setValue(int(random() % unsigned(w->sbChannel->maximum() + 1)));
            } else if (kind == 3) {
                auto* box = w->state().ULEntry ? w->txtULChan : w->txtChan;
                box->setText(pastes[int(random() % pastes.size())]);
                QTest::keyClick(box, Qt::Key_Return);
            } else if (kind == 4) {
                auto* box = w->state().ULEntry ? w->txtULChan : w->txtChan;
                QTest::keyClick(box, Qt::Key_Return);
            } else {
                auto* box = w->state().ULEntry ? w->txtULChan : w->txtChan;
                const QChar c = keys[int(random() % keys.size())];
                if (c == '\b') {
                    QTest::keyClick(box, Qt::Key_Backspace);
                } else {
                    TypeChar(box, c);
                }
            }
            const auto& s = w->state();
            const auto position = std::find(s.DLChannels.begin(), s.DLChannels.end(), s.DLChannel);
            QVERIFY2(position != s.DLChannels.end(),
                     qPrintable(QString("seed %1 event %2").arg(seed).arg(e)));
            QCOMPARE(s.ULChannels[std::size_t(position - s.DLChannels.begin())], s.ULChannel);
            QCOMPARE(w->sbChannel->value(), int(position - s.DLChannels.begin()));
            const auto* row = tarnvel::FindBandRowByKey(s.BandKey.toStdString());
            const auto c = tarnvel::ConvertChannel(*row, s.DLChannel, tarnvel::ChannelSide::DL);
            QCOMPARE(w->lblFwdFreq->text(), QString::fromStdString(tarnvel::FormatFrequency(
                                                c.dlFreq, row->displayFormat)));
            QCOMPARE(w->lblRevFreq->text(), QString::fromStdString(tarnvel::FormatFrequency(
                                                c.ulFreq, row->displayFormat)));
            QCOMPARE(s.PrevDLChannel, s.DLChannel);
            QCOMPARE(s.PrevULChannel, s.ULChannel);
        }
        QVERIFY(!modals->warnings.isEmpty());
    }
};

TARNVEL_GUI_TEST_MAIN(TstChannelEntry)
#include "tst_channel_entry.moc"
