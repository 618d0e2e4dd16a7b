#pragma once
// Form 10171: sells the remove-ads product (the shop table's first row of type 13): its price, the
// price before the discount struck through, the row's discount text and the coins it includes.
// Opened after interstitials, from the first-interstitial guide and from other screens.
#include <any>
#include <functional>
#include <string>

#include "shell/ui/BaseDialog.h"

namespace Engine {
class Text;
class RectTransform;
}  // namespace Engine

namespace DrelkGame {

class DRShop;

class RemoveADSOfferDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10171;
    static constexpr int SourceType = 13;
    static constexpr const char* BuyButton = "Panel/BtnBuy";
    static constexpr const char* PreviewButton = "Panel/BtnPreview";
    static constexpr const char* CloseButton = "Panel/BtnClose";

    struct Data {
        std::function<void()> closeCallback;  // design name
    };

    // design names
    void UpdateLineLength();
    void OnPreviewClick();
    void OnBuyClick();

    // What the dialog shows (tests and the driver).
    std::string PriceText() const;
    std::string OriginPriceText() const;
    std::string TipsText() const;
    std::string CoinCountText() const;

    void Awake() override;

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    void Build();

    // design names
    std::any data;
    Engine::Text* txtPrice = nullptr;
    Engine::Text* txtOriginPrice = nullptr;
    const DRShop* shopData = nullptr;
    Engine::Text* tipsTxt = nullptr;
    Engine::Text* txtCoinCount = nullptr;
    Engine::RectTransform* imgLine = nullptr;
};

}  // namespace DrelkGame
