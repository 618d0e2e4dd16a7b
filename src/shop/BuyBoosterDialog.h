#pragma once
// The buy-booster dialog (form 10005): a booster of the tile game tapped at zero stock is sold here
// for diamonds (one for 900, three for the booster's three-pack price), for money (the booster's
// shop row), or for a rewarded ad where the opener allows one. The boosters bought join the stock,
// the opener hears how they were had, and the dialog closes. Without enough diamonds it says how
// many are missing (and opens the shop once the shop can be opened).
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "player/item/BoosterType.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace DrelkGame {

class DRShop;

enum class OpenBuyBoosterDialogSource { LevelGoal = 0, Balloon = 1, DozevGameBoard = 2 };

struct BuyBoosterDialogData {
    int levelNum = 0;                                                                  // design name
    std::function<void(const std::string&)> successAction;                             // design name
    std::function<void()> purchaseSuccessaCloseAction;                                 // design name
    BoosterType boosterType = BoosterType::Gloves;                                     // design name
    OpenBuyBoosterDialogSource OpenFrom = OpenBuyBoosterDialogSource::DozevGameBoard;  // design name
    int BoosterCount = 1;                                                              // design name
};

class BuyBoosterDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10005;
    static constexpr const char* AdPlacement = "KZ_level_get_tool";
    static constexpr int kDiamondPrice = 900;
    static constexpr std::array<int, 5> itemPrice3{1900, 2400, 3000, 3000, 3500};  // design name
    static constexpr const char* MissingFormat = "{0} more";
    // Paths below the dialog.
    static constexpr const char* DiamondButtonPath = "Panel/BtnDiamond";
    static constexpr const char* Diamond3ButtonPath = "Panel/BtnDiamond3";
    static constexpr const char* PriceButtonPath = "Panel/BtnPrice";
    static constexpr const char* AdButtonPath = "Panel/BtnAd";
    static constexpr const char* CloseButtonPath = "Panel/BtnClose";
    static constexpr const char* NeedDiamondPath = "Panel/NeedDiamond";

    // Opens the dialog for a booster tapped on the board at zero stock.
    static bool OpenFromBoard(BoosterType type, int levelNum,
                              std::function<void(const std::string&)> success);
    // The shop row of a booster: 16 + type for Rollback to AddSlot, else 16.
    static const DRShop* GetShopDataByBoosterType(BoosterType type);

    void OnAdButtonPressed();
    void OnBuyButtonPressed();
    void OnBuyButtonPressedExp3();
    void OnBuyButtonPressedExp9();
    void OnGiveupBtnClick();
    // "2" when the diamonds are short of the price, else "1".
    std::string RecordDiamondStatus() const;

    int DiamondNeedAmount = kDiamondPrice;   // design name
    int numType = 0;                         // design name
    bool isPlayingConsumeAnimation = false;  // design name

    void Awake() override;
    void OnDestroy() override;

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    void ShowDemo(BoosterType type);
    void Build();
    void HaveEnoughDiamondToBuy();
    void CheckDiamondEnough();
    void OnRewardBooster(const std::string& source, int diamondCost);
    Engine::GameObject* Find(const char* path) const;
    void SetText(const char* path, const std::string& text) const;

    std::shared_ptr<BuyBoosterDialogData> boosterDialogData;  // design name
    const DRShop* shopData = nullptr;                         // design name
};

}  // namespace DrelkGame
