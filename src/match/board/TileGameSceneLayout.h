#pragma once
// The objects of the tile game scene that the layout would otherwise carry: the board, the slot
// bar with its anchors, the tray's backdrop, the booster effects and the HUD's board-side parts
// (level label, gold counter, booster buttons, banners), built in code and fitted to the camera.
#include "engine/math/Vector.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class TileGameScene;

class TileGameSceneLayout {
  public:
    static void Build(TileGameScene& scene);
    // The screen layer's own parts (mask, fly-in slots, test button) and its component.
    static void BuildScreenLayer(TileGameScene& scene, Engine::GameObject* hud);
    // The silver coin pop-up and the balloon gift box of the screen layer.
    static void BuildSliverCoinPopup(Engine::GameObject* hud);
    static void BuildBalloon(Engine::GameObject* hud);
    // Places the backdrop, the bar and the buttons for the camera's current size.
    static void FitToCamera(TileGameScene& scene);
    static void ShowHardTip(TileGameScene& scene, int position);
    static void ShowBanner(TileGameScene& scene, bool won);
    static Engine::Vector3 GoldIconWorld(TileGameScene& scene);

    static constexpr float kSlotSpacing = 1.34f;
};

}  // namespace DrelkGame
