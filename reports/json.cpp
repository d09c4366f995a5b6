// (being written)
#include "reports/json.h"
