#include "band_plan.h"

namespace tarnvel {

std::vector<BandPlanRow> OtherFormatRows() {
    return {};
}

} // namespace tarnvel
