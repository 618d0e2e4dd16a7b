#pragma once

namespace DrelkGame {

// The endless treasure's dialog, chain entry and home entrance, by their template names.
void RegisterEndlessTreasureComponents();

}  // namespace DrelkGame
