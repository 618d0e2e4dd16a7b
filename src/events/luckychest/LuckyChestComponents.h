#pragma once

namespace DrelkGame {

// The lucky chest's form, by the name its template gives.
void RegisterLuckyChestComponents();

}  // namespace DrelkGame
