#pragma once
// The coin and diamond reward dialog: shows the amounts, and one tap flies them to the counters
// that are on screen. The amounts are granted and saved when it is asked for, so a game closed before
// the tap or the landing keeps them; the landing only moves the counters.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class CommonRewardDialog : public BaseDialog {
  public:
    struct Data {
        int32_t diamondNum = 0;
        int32_t coinNum = 0;
        std::function<void()> CloseAction;
        std::string source;
        bool granted = false;  // paid by the caller already: the dialog only shows and flies it
    };

    static constexpr float kHideSeconds = 0.4f;
    static constexpr float kCloseSeconds = 2.2f;

    // design names; paths below the dialog
    std::string Background = "Background";
    std::string Panel = "Panel";
    std::string DiamondImage = "Panel/DiamondImage";
    std::string CoinImage = "Panel/CoinImage";
    std::string TitleImg = "Panel/TitleImg";
    std::string CoinBgLight = "Panel/CoinBgLight";
    std::string DiamondBgLight = "Panel/DiamondBgLight";
    std::string TxtTapToContinue = "Panel/TxtTapToContinue";
    std::string TxtDiamondCount = "Panel/DiamondImage/TxtDiamondCount";
    std::string TxtCoinCount = "Panel/CoinImage/TxtCoinCount";
    std::string valueBar = "ValueBar";
    std::string coinCell = "ValueBar/CoinCell";
    std::string diamondCell = "ValueBar/DiamondCell";
    std::string coinCellIcon = "ValueBar/CoinCell/Icon";
    std::string diamondCellIcon = "ValueBar/DiamondCell/Icon";
    Engine::Vector3 leftRayPos{-220, 60, 0}, rightRayPos{220, 60, 0}, midRayPos{0, 60, 0};
    Engine::Vector2 leftRewardPos{-220, 60}, rightRewardPos{220, 60}, midRewardPos{0, 60};

    // Queued behind a showing mutex dialog unless `jumpTheQueue`.
    static void ShowDialog(int32_t diamondNum, int32_t coinNum, const std::string& source,
                           std::function<void()> closeAction = {}, bool jumpTheQueue = false);
    // The same for amounts the caller has granted and saved itself (in one save with what paid
    // for them): nothing is added again.
    static void ShowGranted(int32_t diamondNum, int32_t coinNum, const std::string& source,
                            std::function<void()> closeAction = {}, bool jumpTheQueue = false);

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    bool WantsUpdates() const override { return false; }
    void OnTapToContinue();

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    Engine::GameObject* Obj(const std::string& path) const;
    static void Grant(const Data& data);
    // The dialog's own counters: the balance before this reward, or the balance once it landed.
    void RefreshBar(bool coin, bool landed);
    // The counter a flight ends at, or null: the shop's bar, else the home page's top bar, else
    // the dialog's own bar in a level, in the story or without the home page.
    Engine::GameObject* Target(bool coin) const;
    void Fly(bool coin);

    bool m_ClickDisable = false;
    std::shared_ptr<Data> data;
    bool shopOpen = false;
};

}  // namespace DrelkGame
