#pragma once
// Registers the tile collect event's components under their template names.
namespace DrelkGame {

void RegisterCollectComponents();

}  // namespace DrelkGame
