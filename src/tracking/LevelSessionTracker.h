#pragma once
// Moved: include "tracking/reports/LevelSessionTracker.h".
#include "tracking/reports/LevelSessionTracker.h"
