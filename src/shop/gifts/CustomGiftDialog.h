#pragma once
// The story gift dialog (form 10098): the offer's discount, its local price and undiscounted
// price, its prizes and its remaining time, and the button that buys it. Opened by the story gift's
// home button and by the server's recommendation; closing runs the opener's close step.
//
// Template fields are paths below the dialog.
#include <any>
#include <memory>
#include <string>

#include "engine/time/Timer.h"
#include "shell/ui/BaseDialog.h"
#include "shop/gifts/CustomGiftData.h"

namespace DrelkGame {

class StoryGiftProxy;

class CustomGiftDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10098;
    static constexpr int SourceType = 106;

    // design names
    std::string m_closeBtn = "Panel/BtnClose";
    std::string m_buyBtn = "Panel/BtnBuy";
    std::string m_title = "Panel/Title";
    std::string m_buyPrice = "Panel/BtnBuy/Price";
    std::string m_CountDown = "Panel/CountDown/Text";
    std::string m_priceRoot = "Panel/Prizes";
    std::string m_itemCell = "Panel/Prizes/ItemCell";
    std::string m_TextProOri = "Panel/OriginPrice";

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    bool WantsUpdates() const override { return false; }

    void RefreshCountDown(float elapsed = 0);
    void OnClickClose();
    void OnClickBuy();
    // The prize cells shown now.
    int ShownPrizes() const;

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    Engine::GameObject* Obj(const std::string& path) const;
    void ShowPrizes();

    Engine::Timer m_timer;                    // design name
    std::shared_ptr<StoryGiftProxy> m_proxy;  // design name
    std::shared_ptr<CustomGiftData> m_Data;   // design name
};

}  // namespace DrelkGame
