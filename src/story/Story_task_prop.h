#pragma once
// The task rewards are saved with the player state, so they live in player/model; this header
// keeps the older include path working.
#include "player/model/Story_task_prop.h"
