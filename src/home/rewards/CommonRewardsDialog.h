#pragma once
// The reward list dialog: a title, a subtitle and the reward grid. It grants nothing itself (its
// callers have paid); the claim button closes it, optionally after flying the rewards to their
// counters.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class CommonRewardsData;
class ItemCells;

class CommonRewardsDialog : public BaseDialog {
  public:
    static constexpr float kExitSeconds = 1.2f;

    // design names; paths below the dialog
    std::string panel = "Panel";
    std::string title = "Panel/Title";
    std::string titleCopy = "Panel/TitleCopy";
    std::string subTitle = "Panel/SubTitle";
    std::string bg = "Bg";
    std::string itemCells = "Panel/ItemCells";
    std::string itemEffectRoot = "Panel/ItemEffectRoot";
    std::string getButton = "Panel/BtnGet";
    std::string coinCellIcon = "Targets/Coin";
    std::string diamondCellIcon = "Targets/Diamond";
    std::string liveCellIcon = "Targets/Live";

    void Awake() override;
    bool WantsUpdates() const override { return false; }
    void OnGetClick();
    const std::vector<Engine::GameObject*>& ItemEffects() const { return m_ItemEffects; }

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    Engine::GameObject* Obj(const std::string& path) const;
    Engine::Coroutine ShowParticleBgs();
    void ReturnParticleBgs();
    // Flies every cell that can fly; true when at least one flight started.
    bool FlyRewards();
    void Finish(std::function<void()> closeAction);

    ItemCells* m_Cells = nullptr;
    std::vector<Engine::GameObject*> m_ItemEffects;
    std::shared_ptr<CommonRewardsData> m_Data;
};

}  // namespace DrelkGame
