#pragma once

namespace DrelkGame {

// Registers the wardrobe's components by their template names.
void RegisterWardrobeComponents();

}  // namespace DrelkGame
