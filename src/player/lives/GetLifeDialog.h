#pragma once
// The get-life dialog (form 10014), opened whenever the player wants to play without a life or
// presses the add-life button. It shows the lives state and offers a refill for 500 diamonds (with
// 10 minutes of unlimited lives), a refill for a rewarded ad, or the lives offer of the shop; once
// lives are full or unlimited it shows a play button that runs the opener's play callback.
//
// Opened with a GetLifeDialog::Data, as a std::shared_ptr<Data> (kept by the dialog) or by value.
//
// Template fields: every object, text and image is a path below the dialog's root; the two
// pictures are sprite keys.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/coroutine/Coroutine.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Engine

namespace DrelkGame {

class DRShop;

class GetLifeDialog : public BaseDialog {
  public:
    class Data {
      public:
        // True when opened from a play action; the dialog does not read it.
        bool playAfterWatchAd = false;
        // The opener's number; only handed to the tracker's hook.
        int source_type = 0;  // design name
        // Runs after the dialog closes by its close button.
        std::function<void()> CloseAction;  // design name
        // Runs after the dialog closes by its play button.
        std::function<void()> PlayAction;  // design name
    };

    static constexpr int DiamondPrice = 500;
    static constexpr float NoConsumeSecondsAfterRefill = 600.0f;
    static constexpr const char* AdPlacement = "KZ_fill_live";
    static constexpr float RefreshPeriod = 0.3f;
    static constexpr float PanelHeightCountdown = 403.0f;
    static constexpr float PanelHeightFull = 372.0f;
    static constexpr float OfferPanelOffset = 81.0f;
    static constexpr const char* TextNoConsume = "30090";
    static constexpr const char* TextNotFull = "30034";
    static constexpr const char* TextFull = "30033";
    static constexpr const char* NoAdText = "30119";
    // Shows a short message to the player (the UI's toast, installed at start-up).
    static inline std::function<void(const std::string&)> toast;

    // Paths and sprite keys, from the template.
    std::string lifeText = "Panel/LifeImg/LifeText";          // design name
    std::string lifeImg = "Panel/LifeImg";                    // design name
    std::string normalLiveSprite;                             // design name
    std::string NoConsumeSprite;                              // design name
    std::string cdObj = "Panel/CD";                           // design name
    std::string cdText = "Panel/CD/CDText";                   // design name
    std::string descText = "Panel/Desc";                      // design name
    std::string DiamondText = "Panel/BtnRefill/DiamondText";  // design name
    std::string refillButton = "Panel/BtnRefill";             // design name
    std::string adButton = "Panel/BtnAd";                     // design name
    std::string playButton = "Panel/BtnPlay";                 // design name
    std::string closeButton = "Panel/BtnClose";
    std::string DiamondIcon = "Panel/BtnRefill/DiamondIcon";          // design name
    std::string valueArea = "ValueArea";                              // design name
    std::string DiamondCurrentCell = "ValueArea/DiamondCurrentCell";  // design name
    std::string adHintAdd1Life = "Panel/BtnAd/HintAdd1Life";          // design name
    std::string adHint15Min = "Panel/BtnAd/Hint15Min";                // design name
    std::string panel = "Panel";                                      // design name
    std::string adSliverCoin = "Panel/BtnAd/SliverCoin";              // design name
    std::string addSliverCoinAnim = "AddSliverCoinAnim";              // design name
    // The home page's diamond icon, where the refill's diamonds start while the page is open.
    static constexpr const char* HomeDiamondIcon = "ValueArea/DiamondCurrentCell/Diamond";
    std::string adFull = "Panel/BtnAd/Full";    // design name
    std::string shopItemCell = "ShopItemCell";  // design name

    // A diamond flight is running.
    bool ShowingAnimation = false;         // design name
    int DiamondNeedAmount = DiamondPrice;  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;

    void OnCloseClick();
    void OnPlayClick();
    void OnRefillClick();
    void OnAdClick();
    // What a watched ad pays: lives up to the cap and a fresh refill interval.
    void OnAdRewarded();

    void UpdateLiveValue(const EventArgs& args = {});
    void UpdateLiveCDType(const EventArgs& args = {});
    void UpdateContent();

    const std::shared_ptr<Data>& OpenData() const { return data; }
    Engine::GameObject* Find(const std::string& path) const;
    Engine::Text* TextAt(const std::string& path) const;

  protected:
    void OnOpen(const std::any& userData) override;
    void BeforeScaleAnimation(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    Engine::Coroutine Highlight();
    // The home page's life and diamond bar when the home page is open.
    static class ILiveAndDiamondBar* HomeBar();
    void showDiamondAnimation(std::function<void()> completion);  // design name
    void Refill();
    void RefreshShopItemCell();
    void SetActive(const std::string& path, bool active) const;
    void SetPanelHeight(float height) const;
    // The lives offer: the first coin-pack row without a purchase limit.
    static const DRShop* LivesOfferRow();
    static bool HomePageOpen();

    std::shared_ptr<Data> data;  // design name
    float updateCDTime = 0.0f;   // design name
    std::shared_ptr<Engine::Sprite> m_NormalSprite;
    std::shared_ptr<Engine::Sprite> m_NoConsumeSprite;
};

}  // namespace DrelkGame
