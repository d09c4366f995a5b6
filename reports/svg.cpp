// (being written)
#include "reports/svg.h"
