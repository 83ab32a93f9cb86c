// Power classes, maximum output power texts and the GSM power-control-level table.
#pragma once

namespace tarnvel {} // namespace tarnvel
