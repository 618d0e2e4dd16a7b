#pragma once
// Character state that the player model saves uses it, so it lives in player/model; this header
// keeps the older include path working.
#include "player/model/WardrobePart.h"
