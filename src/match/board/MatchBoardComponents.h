#pragma once
// Registers the tile board's components by type name, so scene files can carry them.
namespace DrelkGame {

void RegisterMatchBoardComponents();

}  // namespace DrelkGame
