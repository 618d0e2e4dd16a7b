#pragma once
namespace DrelkGame {

// Registers the ads area's components by their type names, so templates can place them.
void RegisterAdsComponents();

}  // namespace DrelkGame
