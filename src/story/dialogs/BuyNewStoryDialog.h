#pragma once
// Sells one locked story task (form 10053) for diamonds or for a rewarded ad; once paid it runs
// the unlock action of its opener (NewStoryData) and closes. Too few diamonds open the shop, and
// the payment goes on when the shop closes with enough.
//
// Template fields are paths below the dialog's root.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "shell/event/EventDelegate.h"
#include "shell/ui/BaseDialog.h"
#include "story/dialogs/NewStoryData.h"

namespace Engine {
class GameObject;
class Sprite;
class Text;
}  // namespace Engine

namespace DrelkGame {

class BuyNewStoryDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10053;
    static constexpr int ShopSource = 101;
    static constexpr const char* AdPlacement = "KZ_story_unlock";
    static constexpr const char* BgAtlas = "atlas/BuyNewStoryBg";

    // Opens the shop (form 10154) queued behind a showing exclusive dialog; `closed` runs when it
    // closes. The shop sits above the story, so the start-up fills this in.
    static inline std::function<void(int source, bool successDialogEnQueue, std::function<void()> closed)>
        OpenShop;

    std::string bgImage = "Panel/Card/Bg";                               // design name
    std::string noAdText = "Panel/NoAdText";                             // design name
    std::string diamondtext = "Panel/BtnDiamond/DiamondText";            // design name
    std::string title = "Panel/TextRoot/Title";                          // design name
    std::string introduction = "Panel/TextRoot/Introduction";            // design name
    std::string noAdMask = "Panel/BtnAd/NoAdMask";                       // design name
    std::string adButton = "Panel/BtnAd";                                // design name
    std::string contentSpace = "Panel/TextRoot/ContentSpace";            // design name
    std::string DiamondButton = "Panel/BtnDiamond";                      // design name
    std::string TopDiamondButton = "ValueArea/DiamondCurrentCell";       // design name
    std::string DiamondIcon = "Panel/BtnDiamond/DiamondIcon";            // design name
    std::string ToDiamondIcon = "ValueArea/DiamondCurrentCell/Diamond";  // design name
    std::string textRoot = "Panel/TextRoot";                             // design name
    std::string closeButton = "Panel/BtnClose";

    // design names
    int diamondCount = 0;
    NewStoryData storyData;
    // A diamond payment is under way.
    bool hasBuy = false;
    // Passed to the shop the diamond cell opens: a purchase success dialog then waits its turn.
    bool PurchaseSuccessDialogEnterMutexQueue = true;

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;

    void OnClickDiamondBtn();
    void OnClickAdBtn();
    void OnClickClose();
    void PayDiamond();
    void ShowDiamondAnimation(std::function<void()> completion);
    void ShowAdButton(bool show);
    void RefreshContentSizeFitter();

    Engine::GameObject* Find(const std::string& path) const;
    Engine::Text* TextAt(const std::string& path) const;

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    void Pay();
    void OnAdRewarded();
    void RefreshTopDiamonds(const EventArgs& = {});
    void SetActive(const std::string& path, bool active) const;
    // The page the current opening belongs to: replies of the shop or the ad to an earlier opening
    // find the dialog closed and do nothing.
    int m_Opening = 0;
    std::shared_ptr<Engine::Sprite> m_TemplateBg;
};

}  // namespace DrelkGame
