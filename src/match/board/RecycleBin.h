#pragma once
// The slot bar: tapped tiles fly into its slots in order, equal faces side by side; three equal
// tiles that have landed next to each other clear. It tells whether the bar is full, owns the
// extra slot (the AddSlot booster and its unlimited variant) and the two temporary slots of a
// revive. It moves tiles but decides nothing: the scene's callbacks record undo steps, forget
// them and test for the win.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace Engine {
class SpriteRenderer;
class GameObject;
}  // namespace Engine

namespace DrelkGame {

class TileItem;
class BoosterBtn;

class RecycleBin : public Engine::MonoBehaviour {
  public:
    static constexpr int kBaseSlots = 7;
    static constexpr int kLayoutAnchors = 9;

    int MaxTileNum = kBaseSlots;                   // design name
    std::vector<Engine::Transform*> tilePos;       // design name
    Engine::Transform* extraPos = nullptr;         // design name
    std::vector<Engine::Transform*> posForRelive;  // design name
    std::vector<TileItem*> tileItems;              // design name
    Engine::Transform* addSlotTrans = nullptr;     // design name; carries the AddSlot BoosterBtn
    Engine::GameObject* addLine = nullptr;         // design name
    std::vector<std::string> sprites;              // design name; bar backgrounds 0..2, their top layers 3..5
    Engine::SpriteRenderer* bg = nullptr;          // design name
    Engine::SpriteRenderer* bgTop = nullptr;       // design name
    Engine::GameObject* useAddSlotEffect = nullptr;            // design name
    Engine::GameObject* addSlotLimitState = nullptr;           // design name
    std::function<void(const std::string&)> setLimitTimeText;  // txtAddSlotLimitTime
    float diffTime = 1.0f;                                     // design name
    Engine::GameObject* imgSliverVipIcon = nullptr;            // design name
    bool startWithSliverVip = false;                           // design name

    // The scene's side: undo steps, their end, and the win test once the bar is empty.
    std::function<void(TileItem*, Engine::Vector3)> addStepData;
    std::function<void()> clearStepDatas;
    std::function<void()> isGameEnd;

    void Update() override;

    void Init(int pos);
    // Sends a tile into the bar; false (nothing changes) when every anchor is taken. The
    // callback hears, once the tile has landed, whether a triple cleared.
    bool AddTile(TileItem* tileItem, bool fromRollbackBar, std::function<void(bool)> clearDoneCallback);
    // Whether another tile has an anchor to fly to.
    bool HasFreeAnchor() const { return tileItems.size() < tilePos.size(); }
    bool IsFull() const;
    // A tile is still on its way into the bar.
    bool HasFlyingTile() const;
    int GetRemainSlotCount() const { return MaxTileNum - static_cast<int>(tileItems.size()); }
    std::vector<TileItem*>& GetTileItems() { return tileItems; }
    Engine::Vector3 GetCurrentEmptyPos() const;
    void RemoveItem(TileItem* item);
    void UpdateTilePos();
    // Opens the eighth slot; false (nothing changes) when it is open already.
    bool AddRecycleSlot();
    void ForceExpendBinForRelive();  // design name
    void ResetBinTilePos();
    void UpdateTimeText();
    void ClickSliverIcon();  // design name
    void HideAddSlotEffect();
    // "1h1m", "1m", "45s": the badge text of the unlimited extra slot's remaining seconds.
    static std::string LimitTimeText(float seconds);
    // The index after which a tile of `face` goes: after the last tile of that face, else at the end.
    static size_t InsertIndex(const std::vector<int>& faces, int face);
    // Whether three neighbours share a face.
    static bool HasTriple(const std::vector<int>& faces);

  private:
    void CalcClearUp(TileItem* tileItem, const std::function<void(bool)>& clearDoneCallback);
    void MoveToAnchors(TileItem* except);
    BoosterBtn* AddSlotButton() const;
    int m_InitCount = 0;
};

}  // namespace DrelkGame
