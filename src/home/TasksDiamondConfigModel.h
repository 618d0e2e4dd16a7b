#pragma once
// The task diamond settings are saved with the player state, so they live in player/model; this
// header keeps the older include path working.
#include "player/model/TasksDiamondConfigModel.h"
