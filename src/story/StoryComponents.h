#pragma once
namespace DrelkGame {

// Registers the story player's components and its start-up hooks.
void RegisterStoryComponents();

}  // namespace DrelkGame
