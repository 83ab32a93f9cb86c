#include "power_tables.h"
