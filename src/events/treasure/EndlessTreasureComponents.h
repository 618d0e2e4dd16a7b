#pragma once

namespace DrelkGame {

// The endless treasure's dialog, chain entry and home entrance, and the oops apology, by their
// template names.
void RegisterEndlessTreasureComponents();

}  // namespace DrelkGame
