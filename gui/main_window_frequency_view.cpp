// The frequency view: the band's low, middle and high channels, then its first channel.
#include "gui/main_window.h"

#include "core/band_lists.h"
#include "core/band_plan.h"
#include "core/middle_search.h"
#include "core/number_text.h"
#include "gui/channel_box.h"
#include "gui/twips_items.h"

#include <QLabel>
#include <QScrollBar>

#include <cmath>

namespace {

QString Number(std::int32_t n) {
    return QString::number(n);
}

} // namespace

void frmTarnvel::ShowFrequencyView() {
    LoadBandPlan();
    if (s_.DLChannels.empty()) {
        // No band plan to show: blank every number rather than keep the last band's.
        for (auto* label :
             {lblDLlow, lblDLmid1, lblDLmid2, lblDLhigh, lblULlow, lblULmid1, lblULmid2, lblULhigh,
              lblFwdFreq, lblRevFreq, lblDLChan, lblULChan, lblChSpc_val}) {
            label->clear();
        }
        txtChan->clear();
        txtULChan->clear();
        return;
    }
    const bool ulNumbering = tarnvel::HasULNumbering(s_.RadioFormat.toStdString());
    const auto last = s_.DLChannels.size() - 1;
    auto probe = [this](std::size_t position) {
        s_.DLChannel = s_.DLChannels[position];
        CalcChannelFrequency(ConversionInput::DLProbe, static_cast<int>(position));
    };
    auto ulNumber = [&] { return ulNumbering ? s_.ULChannel : s_.DLChannel; };

    probe(last);
    const double highDL = s_.DLFreq;
    const double highUL = s_.ULFreq;
    const std::int32_t highDLNumber = s_.DLChannel;
    const std::int32_t highULNumber = ulNumber();

    probe(0);
    const double lowDL = s_.DLFreq;
    const double lowUL = s_.ULFreq;
    const std::int32_t lowDLNumber = s_.DLChannel;
    const std::int32_t lowULNumber = ulNumber();

    double meanUL = (highUL + lowUL) / 2;
    double meanDL = (lowDL + highDL) / 2;

    bool pair = false;
    QString midDLText;
    QString midULText;
    double upperDL = 0;
    double upperUL = 0;
    QString upperDLText;
    QString upperULText;
    const auto stop = tarnvel::FindMiddleStop(dlStretches_, meanDL, [&](std::size_t i) {
        probe(i);
        return s_.DLFreq;
    });
    if (stop) {
        const std::size_t i = *stop;
        probe(i);
        const double d = s_.DLFreq - meanDL;
        if (std::fabs(d) < 0.001) {
            midDLText = Number(s_.DLChannel);
            midULText = Number(ulNumber());
        } else {
            pair = true;
            meanDL = s_.DLFreq;
            meanUL = s_.ULFreq;
            midDLText = Number(s_.DLChannels[i]);
            // The list ordering guarantees a position above; a plan that broke it would end
            // here at the top position, shown as a pair of one channel with itself.
            const std::size_t above = std::min(i + 1, last);
            probe(above);
            upperDL = s_.DLFreq;
            upperUL = s_.ULFreq;
            upperDLText = Number(s_.DLChannels[above]);
            if (ulNumbering) {
                midULText = Number(s_.ULChannels[i]);
                upperULText = Number(s_.ULChannels[above]);
            } else {
                midULText = midDLText;
                upperULText = upperDLText;
            }
        }
    }

    probe(0);

    const auto* row = bandRow_.ForKey(s_.BandKey);
    const auto format = row != nullptr ? row->displayFormat : tarnvel::DisplayFormat::TwoDecimals;
    auto F = [format](double x) {
        return QString::fromStdString(tarnvel::FormatFrequency(x, format));
    };
    auto rowText = [&F](const char* head, double f, const QString& number) {
        return QString::fromLatin1(head) + F(f) + QStringLiteral("  (") + number + QLatin1Char(')');
    };

    lblDLlow->setText(rowText("L : ", lowDL, Number(lowDLNumber)));
    lblULlow->setText(rowText("L : ", lowUL, Number(lowULNumber)));
    lblDLhigh->setText(rowText("H: ", highDL, Number(highDLNumber)));
    lblULhigh->setText(rowText("H: ", highUL, Number(highULNumber)));

    for (auto* label :
         {lblDLmid2, lblULmid2, lblDLMidLsub, lblDLMidHsub, lblULMidLsub, lblULMidHsub}) {
        label->setVisible(pair);
    }
    SetTopTwips(lblDLhigh, pair ? 600 : 420);
    SetTopTwips(lblULhigh, pair ? 600 : 420);
    if (pair) {
        lblDLmid1->setText(rowText("M  : ", meanDL, midDLText));
        lblULmid1->setText(rowText("M  : ", meanUL, midULText));
        lblDLmid2->setText(rowText("M  : ", upperDL, upperDLText));
        lblULmid2->setText(rowText("M  : ", upperUL, upperULText));
    } else {
        lblDLmid1->setText(rowText("M: ", meanDL, midDLText));
        lblULmid1->setText(rowText("M: ", meanUL, midULText));
    }

    ShowChannelFrequency(s_.DLFreq, s_.ULFreq);
    ShowScrollPosition(FindChannelIndex());
    DrawBandOnScale();
}
