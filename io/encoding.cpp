// (being written)
#include "io/encoding.h"
