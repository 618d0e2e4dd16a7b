#pragma once
// The row classes the lowest game folders read live in foundations/tables; this header keeps the
// older include path working.
#include "foundations/tables/DataRowColumns.h"
