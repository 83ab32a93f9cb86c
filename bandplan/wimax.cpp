#include "band_plan.h"

namespace tarnvel {

std::vector<BandPlanRow> WimaxRows() {
    return {};
}

} // namespace tarnvel
