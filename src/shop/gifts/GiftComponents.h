#pragma once
// Registers the gift offers' components with the template reader.
namespace DrelkGame {

void RegisterGiftComponents();

}  // namespace DrelkGame
