#pragma once
// The bounds of outside JSON moved to the engine, where the framework and the services use them too.
#include "engine/core/JsonBounds.h"

namespace DrelkGame {
using Engine::JsonBounds;
}  // namespace DrelkGame
