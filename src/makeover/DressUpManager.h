#pragma once
// Moved; this header keeps the older include path working.
#include "makeover/tasks/DressUpManager.h"
