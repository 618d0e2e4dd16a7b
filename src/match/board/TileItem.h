#pragma once
// One tile of the board: its face, layer and level coordinates, its look (face, body, cover
// shade, gold marks), its draw order, whether it can be tapped, and its own moves (the flight
// into the slot bar, the clear, the gold collectible's flight to the counter).
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/world/TriggerHandler2D.h"
#include "match/board/TileStateRecord.h"

namespace Engine {
class SpriteRenderer;
class GameObject;
}  // namespace Engine

namespace DrelkGame {

class TileItem : public Engine::MonoBehaviour, public Engine::ITriggerHandler2D {
  public:
    static constexpr const char* kGoldAtlas = "3TileTexture/Gold";
    static constexpr int kMaxGoldLayer = 4;

    // Builds a tile object with its renderers and collider (the pool's template).
    static TileItem* Create(Engine::Transform* parent);
    void Awake() override;
    bool WantsUpdates() const override { return false; }

    bool goldTile = false;                    // design name
    int goldLayer = 1;                        // design name
    int maxGoldLayer = kMaxGoldLayer;         // design name
    int curlayer = 0;                         // design name
    bool canResponse = true;                  // design name
    int tileType = 0;                         // design name; face id
    bool isRecycle = false;                   // design name
    int xPos = 0, yPos = 0;                   // design name
    bool isMatch = false;                     // design name
    bool isReach = false;                     // design name
    bool hasEnterRollBackBar = false;         // design name
    Engine::Vector3 originalPos;              // design name
    std::function<void(TileItem*)> onFlyEnd;  // design name
    Engine::Tween flyTween;                   // design name
    std::function<void()> onFlyTopEnd;        // design name
    // Editor state: the higher tiles touching this one, its record, its nudges in half cells.
    int coverCount = 0;                              // design name
    TileStateRecord tileInfo;                        // design name
    Engine::Vector2 tileDir;                         // design name
    Engine::SpriteRenderer* selectSprite = nullptr;  // design name
    // Half the editor's cell size in world units (the editor sets it).
    static inline float editorHalfCell = 0.725f;

    // design names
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

    // Editor set-up: sprites, draw orders by the editor's rule (a = ly / 100 + 20 * layer on the
    // tile, a + 1 on the face, a + 2 on the mask), placed at (x, y, 1), with a new record.
    void UpdateData(int layer, float x, float y, int type, int lx, int ly);
    void Reset();
    bool CanMove(NudgeDirection info) const;
    void UpdateOffsetData(int offsetX, int offsetY);
    void ShowSelect(bool state);
    void ShowText(const std::string& str);
    // The editor counts covers from trigger contacts with higher tiles; the tile game does not.
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;

    // Where a cleared tile goes (the scene's pool); without one it is deactivated.
    std::function<void(TileItem*)> returnToPool;
    void ReturnObject();

  private:
    void LoadSprites();
    void SetOrders(int bg, int collect, int face);
};

}  // namespace DrelkGame
