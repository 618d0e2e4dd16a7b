#pragma once
// One pack of the endless treasure's chain column: its reward icons, the collect button (a free
// pack's label or the store price), the padlock of a locked entry and the finished mark.
#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Sequence.h"
#include "events/treasure/EndlessTreasureCofigData.h"

namespace DrelkGame {

class ItemIcon;

class TreasureItem : public Engine::MonoBehaviour {
  public:
    // design names
    float AnimaSpeed = 0.6f;
    bool IsLock = false;
    bool IsFree = false;
    std::function<void(TreasureItem*)> OnClikPurchase;
    std::vector<ItemIcon*> Icons;
    std::string iconUnlock = "atlas/Treasure:lock_open";

    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void Init(const EndlessTreasureItemData& itemData, int index);
    void SetLock(bool locked);
    void SetBorder(const std::string& sprite);
    void ClickPurchase();
    int Index() const { return m_Index; }

    Engine::Sequence DoDisapearAnima();
    Engine::Sequence DoAppearAnima();
    Engine::Sequence DoUnLockAnima();
    void DoClickLockAnima();
    void DoMoveUpY(float spacing);

  private:
    Engine::GameObject* Obj(const char* path) const;
    int m_Index = 0;
};

}  // namespace DrelkGame
