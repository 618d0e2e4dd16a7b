#pragma once
// One tile of the board: its face, layer and level coordinates, its look (face, body, cover
// shade, gold marks), its draw order, whether it can be tapped, and its own moves (the flight
// into the slot bar, the clear, the gold collectible's flight to the counter).
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace Engine {
class SpriteRenderer;
class GameObject;
}  // namespace Engine

namespace DrelkGame {

class TileItem : public Engine::MonoBehaviour {
  public:
    static constexpr const char* kGoldAtlas = "3TileTexture/Gold";
    static constexpr int kMaxGoldLayer = 4;

    // Builds a tile object with its renderers and collider (the pool's template).
    static TileItem* Create(Engine::Transform* parent);
    // The theme the tile sprites come from ("3TileTexture/<id>").
    static void SetThemeId(int id);
    static int ThemeId();

    void Awake() override;
    bool WantsUpdates() const override { return false; }

    bool goldTile = false;
    int goldLayer = 1;
    int maxGoldLayer = kMaxGoldLayer;
    int curlayer = 0;
    bool canResponse = true;
    int tileType = 0;  // face id
    bool isRecycle = false;
    int xPos = 0, yPos = 0;
    bool isMatch = false;
    bool isReach = false;
    bool hasEnterRollBackBar = false;
    Engine::Vector3 originalPos;
    std::function<void(TileItem*)> onFlyEnd;
    Engine::Tween flyTween;
    std::function<void()> onFlyTopEnd;

    Engine::SpriteRenderer* mainSprite = nullptr;
    Engine::SpriteRenderer* showSprite = nullptr;
    Engine::SpriteRenderer* maskSprite = nullptr;
    Engine::SpriteRenderer* collectSprite = nullptr;
    Engine::SpriteRenderer* growSprite = nullptr;
    Engine::GameObject* trailEffect = nullptr;

    // Set-up for the tile game: resets, then layer, face and coordinates, sprites and draw order.
    void UpdateData(int layer, int type, int x, int y);
    void ResetItem();
    void UpdateType(int type);

    void UpdateTileState(bool over);
    void ForceHideMask(bool hide);
    void RiseLayer();
    void DeclineLayer();
    void ForceAddLayer(int layer);
    void PutInRollBackBar();

    void FlyToRecycleBin(std::function<void(TileItem*)> action, Engine::Vector3 dst, bool fromRollbackBar);
    void ChangePath(Engine::Vector3 pos);
    void FinishFly();
    // The clear: the face and body fade in 0.18 s, then the tile goes back to its pool (through
    // `returnToPool`) and the action runs.
    void RecycleMc(std::function<void()> action);
    void ShowTrailFx(bool show);

    void UpdateGoldTile(bool state, int layer, bool effect);
    void ResetGold();
    bool NeedFlyTop();
    void UpdateGoldInfo(bool gold);
    void FlyToTop(std::function<void()> action, Engine::Vector3 dst);

    // Where a cleared tile goes (the scene's pool); without one it is deactivated.
    std::function<void(TileItem*)> returnToPool;
    void ReturnObject();

  private:
    void LoadSprites();
    void SetOrders(int bg, int collect, int face);
};

}  // namespace DrelkGame
