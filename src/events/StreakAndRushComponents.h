#pragma once
namespace DrelkGame {

// Registers the component types of the streak win, the coin rush and the consecutive gift.
void RegisterStreakAndRushComponents();

}  // namespace DrelkGame
