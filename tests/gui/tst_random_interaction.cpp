// A long seeded run of random user actions over every band and both views. After every action
// the window must show the truth: a channel of the band and its conversion, the previous
// channels equal to what is shown, the band key of the two lists, the controls of the view and
// format, and no modal window left open.
//   TARNVEL_SEED=n TARNVEL_EVENTS=m tst_random_interaction   replays or extends a run.
// The test function's time limit grows with m (a run of a million events is allowed over half an
// hour), unless QTEST_FUNCTION_TIMEOUT sets one.
#include "gui_fixture.h"

#include "core/band_lists.h"
#include "core/band_plan.h"
#include "core/number_text.h"
#include "core/power_tables.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>

#include <algorithm>
#include <deque>
#include <limits>
#include <random>

using namespace guitest;

namespace {

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

unsigned Seed() {
    return qEnvironmentVariableIsSet("TARNVEL_SEED")
               ? unsigned(qEnvironmentVariableIntValue("TARNVEL_SEED"))
               : 20261222u;
}

int Events() {
    return qEnvironmentVariableIsSet("TARNVEL_EVENTS")
               ? qEnvironmentVariableIntValue("TARNVEL_EVENTS")
               : 20000;
}

// Qt Test stops a test function after five minutes, which a long run needs far more than. A
// run takes a fraction of a millisecond per event, under the sanitizers too; the limit allows
// several times that, so that only a run that hangs reaches it.
void AllowTheRunItsTime() {
    if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        return;
    }
    constexpr qint64 kDefaultMs = 5 * 60 * 1000;
    constexpr qint64 kPerEventMs = 2;
    const qint64 limit = std::clamp<qint64>(qint64(Events()) * kPerEventMs, kDefaultMs,
                                            std::numeric_limits<int>::max());
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(limit));
}

class Run {
public:
    Run(frmTarnvel& w, ModalWatcher& modals, unsigned seed)
        : w_(w), modals_(modals), random_(seed) {}

    // One random action, described for the failure report.
    QString act() {
        switch (pick(14)) {
        case 0:
            return selectFormat();
        case 1:
        case 2:
            return selectBand();
        case 3:
            return switchView();
        case 4:
            return clickClass();
        case 5:
            return clickBox();
        case 6:
            return paste();
        case 7:
            return scroll();
        case 8:
            return drag();
        case 9:
            return copyMenu();
        default:
            return typeKey();
        }
    }

    // Every promise of the display; the first one broken is returned, empty if none.
    QString check() const {
        if (QApplication::activeModalWidget() != nullptr) {
            return "a modal window is still open";
        }
        if (QApplication::activePopupWidget() != nullptr) {
            return "a pop-up menu is still open";
        }
        const auto& s = w_.state();
        const std::string format = w_.cmbRadioFormat->currentText().toStdString();
        if (s.RadioFormat != w_.cmbRadioFormat->currentText()) {
            return "RadioFormat does not match the format list";
        }
        if (s.BandKey != Q(tarnvel::MakeBandKey(format, w_.cmbBand->currentText().toStdString()))) {
            return "BandKey does not match the lists";
        }
        const bool frequencyView = w_.optFreq->isChecked();
        if (frequencyView != !w_.optPower->isChecked() ||
            w_.frmFreq->isHidden() != !frequencyView || w_.frmPower->isHidden() == !frequencyView ||
            w_.frmChan->isHidden() != !frequencyView ||
            w_.frmPwrClass->isHidden() == !frequencyView ||
            w_.txtChan->isEnabled() != frequencyView) {
            return "the controls do not match the view";
        }
        const bool gsm = format == "GSM/EDGE";
        if (!frequencyView) {
            if (w_.lblPCLdBm[0]->isHidden() == gsm || w_.lblMaxPwr->isHidden() != gsm) {
                return "the power headings do not match the format";
            }
            QString selected;
            for (auto* option : w_.optPC) {
                if (option->isChecked()) {
                    selected = option->text();
                    break;
                }
            }
            const auto power = tarnvel::ComputeMaxOutputPower(format, s.BandKey.toStdString(),
                                                              selected.toStdString());
            if (!gsm && w_.lblMaxPwr->text() != Q(power.maxPwr)) {
                return "the power line is not that of the selected class";
            }
            return {};
        }
        const auto& dl = s.DLChannels;
        const auto it = std::find(dl.begin(), dl.end(), s.DLChannel);
        if (it == dl.end()) {
            return "the shown DL channel is not in the list";
        }
        const auto position = std::size_t(it - dl.begin());
        if (w_.sbChannel->value() != int(position)) {
            return "the scroll bar is not on the shown channel";
        }
        const bool ulNumbering = tarnvel::HasULNumbering(format);
        if (ulNumbering &&
            (position >= s.ULChannels.size() || s.ULChannels[position] != s.ULChannel)) {
            return "the shown UL channel is not the partner";
        }
        if (w_.txtULChan->isHidden() == ulNumbering || (!ulNumbering && s.ULEntry != 0)) {
            return "the channel boxes do not match the format";
        }
        const auto* row = tarnvel::FindBandRowByKey(s.BandKey.toStdString());
        const auto c = tarnvel::ConvertChannel(*row, s.DLChannel, tarnvel::ChannelSide::DL);
        if (w_.lblFwdFreq->text() != Q(tarnvel::FormatFrequency(c.dlFreq, row->displayFormat)) ||
            w_.lblRevFreq->text() != Q(tarnvel::FormatFrequency(c.ulFreq, row->displayFormat))) {
            return "the frequencies are not those of the shown channel";
        }
        if (w_.lblRevFreq->isHidden() != (c.dlFreq == c.ulFreq)) {
            return "the UL column does not match the carrier mode";
        }
        if (w_.lblDLChan->text() != "Ch: " + QString::number(s.DLChannel)) {
            return "the DL channel label is not the shown channel";
        }
        if (s.PrevDLChannel != s.DLChannel || s.PrevULChannel != s.ULChannel) {
            return "the previous channels are not what is shown";
        }
        return {};
    }

private:
    unsigned pick(unsigned n) { return unsigned(random_() % n); }

    QString selectFormat() {
        const auto formats = tarnvel::RadioFormats();
        const QString f = Q(formats[pick(unsigned(formats.size()))]);
        w_.cmbRadioFormat->setCurrentText(f);
        return "format " + f;
    }
    QString selectBand() {
        const int i = int(pick(unsigned(w_.cmbBand->count())));
        w_.cmbBand->setCurrentIndex(i);
        return "band " + w_.cmbBand->itemText(i);
    }
    QString switchView() {
        switch (pick(4)) {
        case 0:
            w_.cmdFreq->click();
            return "Frequency button";
        case 1:
            w_.cmdPower->click();
            return "UE Power button";
        case 2:
            w_.optFreq->click();
            return "frequency mark";
        default:
            w_.optPower->click();
            return "power mark";
        }
    }
    QString clickClass() {
        auto* option = w_.optPC[pick(9)];
        if (!option->isVisible()) {
            return "class click skipped";
        }
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        return "class " + option->text();
    }
    ChannelBox* activeBox() const { return w_.state().ULEntry != 0 ? w_.txtULChan : w_.txtChan; }
    QString clickBox() {
        ChannelBox* box = pick(2) ? w_.txtULChan : w_.txtChan;
        if (!box->isVisible() || !box->isEnabled()) {
            return "box click skipped";
        }
        QTest::mouseClick(box, Qt::LeftButton);
        return "click " + box->objectName();
    }
    QString typeKey() {
        ChannelBox* box = activeBox();
        if (!box->isVisible() || !box->isEnabled()) {
            return "key skipped";
        }
        const unsigned k = pick(10);
        if (k == 0) {
            QTest::keyClick(box, Qt::Key_Return);
            return "Enter";
        }
        if (k == 1) {
            QTest::keyClick(box, Qt::Key_Backspace);
            return "Backspace";
        }
        static const QString keys = QStringLiteral("0123456789+=-TtHhBbLlxQ ,./;'!?\u00e9\u0663");
        const QChar c = keys[qsizetype(pick(unsigned(keys.size())))];
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        return QStringLiteral("key '%1'").arg(c);
    }
    QString paste() {
        ChannelBox* box = activeBox();
        if (!box->isVisible() || !box->isEnabled()) {
            return "paste skipped";
        }
        QString text;
        switch (pick(5)) {
        case 0:
            text = QString::number(
                w_.state().DLChannels.empty()
                    ? 0
                    : w_.state().DLChannels[pick(unsigned(w_.state().DLChannels.size()))]);
            break;
        case 1:
            text = QString::number(random_());
            break;
        case 2:
            text = QString(int(1 + pick(40)), QChar('9'));
            break;
        case 3:
            text = QStringLiteral(" \t%1 ").arg(pick(50000));
            break;
        default:
            for (unsigned i = 0, n = pick(12); i < n; ++i) {
                text += QChar(char16_t(0x20 + pick(0x250)));
            }
        }
        QGuiApplication::clipboard()->setText(text);
        if (pick(2)) {
            box->selectAll();
        }
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Return);
        return "paste '" + text.left(30) + "' + Enter";
    }
    QString scroll() {
        if (!w_.sbChannel->isEnabled()) {
            return "scroll skipped";
        }
        static const QAbstractSlider::SliderAction actions[] = {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
            QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
        if (pick(3) == 0) {
            const int v = int(pick(unsigned(w_.sbChannel->maximum() + 1)));
            w_.sbChannel->setValue(v);
            return QStringLiteral("scroll to %1").arg(v);
        }
        const auto action = actions[pick(6)];
        w_.sbChannel->triggerAction(action);
        return QStringLiteral("scroll action %1").arg(int(action));
    }
    QString drag() {
        if (!w_.sbChannel->isEnabled()) {
            return "drag skipped";
        }
        w_.sbChannel->setSliderDown(true);
        for (unsigned i = 0, n = 1 + pick(6); i < n; ++i) {
            w_.sbChannel->setSliderPosition(int(pick(unsigned(w_.sbChannel->maximum() + 1))));
        }
        w_.sbChannel->setSliderDown(false);
        return "drag";
    }
    QString copyMenu() {
        QLabel* label = pick(2) ? w_.lblRevFreq : w_.lblFwdFreq;
        if (!label->isVisible()) {
            return "copy skipped";
        }
        const Qt::MouseButton button = pick(2) ? Qt::RightButton : Qt::LeftButton;
        QTest::mouseRelease(label, button, {}, label->rect().center());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return "copy menu did not open";
        }
        if (pick(2)) {
            menu->actions().front()->trigger();
            menu->close();
            if (QGuiApplication::clipboard()->text() != label->text()) {
                failure_ = "the clipboard does not hold the copied caption";
            }
            return "copy " + label->objectName();
        }
        menu->close();
        return "copy menu closed";
    }

public:
    QString failure_;

private:
    frmTarnvel& w_;
    ModalWatcher& modals_;
    std::mt19937 random_;
};

} // namespace

class TstRandomInteraction : public QObject {
    Q_OBJECT
private slots:
    void everyActionKeepsTheDisplayTrue() {
        const unsigned seed = Seed();
        const int events = Events();
        ModalWatcher modals;
        modals.expectWarnings();
        auto w = StartWindow();
        Run run(*w, modals, seed);
        std::deque<QString> last;
        for (int e = 0; e < events; ++e) {
            last.push_back(run.act());
            if (last.size() > 12) {
                last.pop_front();
            }
            QString broken = run.check();
            if (broken.isEmpty()) {
                broken = run.failure_;
            }
            if (!broken.isEmpty() || !modals.unexpected.isEmpty()) {
                QStringList trail(last.begin(), last.end());
                QFAIL(qPrintable(QStringLiteral("%1 after event %2 (replay: TARNVEL_SEED=%3 "
                                                "TARNVEL_EVENTS=%4); last events: %5")
                                     .arg(broken.isEmpty() ? modals.unexpected.join(", ") : broken)
                                     .arg(e)
                                     .arg(seed)
                                     .arg(e + 1)
                                     .arg(trail.join(" | "))));
            }
        }
    }
};

TARNVEL_GUI_TEST_MAIN_PREPARED(TstRandomInteraction, AllowTheRunItsTime)
#include "tst_random_interaction.moc"
