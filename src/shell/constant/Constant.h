#pragma once
// The shared constants live with the foundations, the lowest game folder, so that every folder
// can read them. This header keeps the older include path working.
#include "foundations/constant/Constant.h"
