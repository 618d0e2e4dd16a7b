#pragma once
// The booster stock is player state (rewards and the lives countdown write it), so it lives in
// player/item; this header keeps the older include path working.
#include "player/item/BoosterStore.h"
