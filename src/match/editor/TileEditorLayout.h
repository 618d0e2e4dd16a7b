#pragma once
// The level editor's scene, built in code: its camera, the pools of tiles and grid cells, and a
// canvas with the controls on the right (level number and buttons, grid size, layer chooser,
// position, toggles, pile settings, generator settings, counts and messages, the palette, the
// random pool and the 30 layer toggles).
namespace DrelkGame {

class TileEditLevelManager;

class TileEditorLayout {
  public:
    // The editor in the active scene; its Start runs before the next frame's updates.
    static TileEditLevelManager* Build();
};

}  // namespace DrelkGame
