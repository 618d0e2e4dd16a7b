#pragma once
// Moved; this header keeps the older include path working.
#include "player/model/DressUpChapterConfigModel.h"
