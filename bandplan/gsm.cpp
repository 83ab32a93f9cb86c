#include "band_plan.h"

namespace tarnvel {

std::vector<BandPlanRow> GsmRows() {
    return {};
}

} // namespace tarnvel
