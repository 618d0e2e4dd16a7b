#pragma once
// The login response is what the player state saves, so it lives in player/model; this header
// keeps the older include path working.
#include "player/model/UserLoginResponse.h"
