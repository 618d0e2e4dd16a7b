#pragma once
// The endless treasure (form 10195): the progress bar with its three milestone gift packs and the
// next three packs of the chain, only the top one open. A collected pack finishes the top entry,
// moves the column up, brings in the new third entry and opens the new top one; taps and the
// close wait while that runs.
#include <any>
#include <array>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "events/treasure/EndlessTreasureCofigData.h"
#include "player/item/RewardItem.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class GiftPackIcon;
class TreasureItem;

class EndlessTreasureDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10195;
    static constexpr float AnimaSpeed = 0.6f;

    // design names
    EndlessTreasureCofigData ConfigData;
    std::vector<TreasureItem*> treasureItems;
    std::array<std::string, 3> spriteBorders{"atlas/Treasure:frame_gold", "atlas/Treasure:frame_silver",
                                             "atlas/Treasure:frame_silver"};
    std::array<Engine::Vector2, 3> processlimit{Engine::Vector2{0.0f, 0.34f}, Engine::Vector2{0.34f, 0.66f},
                                                Engine::Vector2{0.67f, 0.99f}};
    Engine::Sequence AnimaSequence;
    bool isAnimating = false;

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    bool WantsUpdates() const override { return true; }
    void Update() override;

    void SetView();
    void RefreshGiftPack();
    void OnClickkPurchase(TreasureItem* item);
    void OnclickGiftPack(GiftPackIcon* icon);
    void HideTips();
    void OnCloseClick();
    float GetProcessFillAmount() const;
    const std::string& LastTip() const { return m_LastTip; }

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    Engine::GameObject* Obj(const std::string& path) const;
    TreasureItem* CreateTreasureItem(int slot);
    void DoRoundNextAnima();
    void SetLayout(bool on);
    // The tips bubble at a point of the panel: a text, or a row of rewards.
    void ShowTip(const std::string& text, const std::vector<RewardItem>* rewards, Engine::Vector2 at);
    Engine::Vector2 PanelPoint(Engine::GameObject* target, Engine::Vector2 offset) const;

    std::string m_LastTip;
};

}  // namespace DrelkGame
