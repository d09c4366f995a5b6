// (being written)
#include "reports/geometry.h"
