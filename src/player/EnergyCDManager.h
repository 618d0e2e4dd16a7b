#pragma once
// The lives countdown lives in player/lives; this path stays for the code that includes it here.
#include "player/lives/EnergyCDManager.h"
