#pragma once
// Moved: include "tracking/reports/FailedReportStore.h".
#include "tracking/reports/FailedReportStore.h"
