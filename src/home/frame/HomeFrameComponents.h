#pragma once
// Registers the template types of the home frame: the tab bar and its tabs, the background, the
// gain animation and the top promotion bar's marker.
namespace DrelkGame {

void RegisterHomeFrameComponents();

}  // namespace DrelkGame
