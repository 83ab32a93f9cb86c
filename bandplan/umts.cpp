#include "band_plan.h"

namespace tarnvel {

std::vector<BandPlanRow> UmtsRows() {
    return {};
}

} // namespace tarnvel
