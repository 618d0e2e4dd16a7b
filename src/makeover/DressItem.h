#pragma once
// Moved; this header keeps the older include path working.
#include "makeover/wardrobe/DressItem.h"
