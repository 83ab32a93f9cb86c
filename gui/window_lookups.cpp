#include "gui/window_lookups.h"

#include "core/band_plan.h"

const tarnvel::BandPlanRow* BandRowMemo::LookUp(const QString& key) {
    if (!known_ || key != key_) {
        // The catalogue never changes, so a row once found stays the row of its key.
        row_ = tarnvel::FindBandRowByKey(key.toStdString());
        known_ = true;
    }
    // An equal key is made to share its text, so that the next question is answered inline.
    key_ = key;
    return row_;
}

const QString& SpacingCaptionMemo::Format(double spacingKHz) {
    caption_ = QString::fromStdString(tarnvel::SpacingText(spacingKHz));
    spacingKHz_ = spacingKHz;
    known_ = true;
    return caption_;
}
