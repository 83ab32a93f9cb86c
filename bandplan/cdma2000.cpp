#include "band_plan.h"

namespace tarnvel {

std::vector<BandPlanRow> Cdma2000Rows() {
    return {};
}

} // namespace tarnvel
