#pragma once
// Common base of the game's scene-placed managers; it adds nothing of its own.
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class Manager : public Engine::MonoBehaviour {};

}  // namespace DrelkGame
