#pragma once
// The background pack offer (form 10180): two purchase options, each a shop row, both giving the
// pack's background. The purchase grant unlocks and selects the background at once (saved before
// anything is shown); the success dialog's close shows the reward dialog, whose close reopens the
// theme dialog on its backgrounds tab.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class DRShop;

class BackgroundPackDialogData {
  public:
    int backgroundId = 6;
    int sourceType = 1;
    int leftShopId = 33;
    int rightShopId = 34;
    int packIndex = 0;
    std::function<void()> closeAction;
};

class BackgroundPackDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10180;
    static constexpr float TitleDelay = 0.2f;

    // design names
    Engine::Image* bg = nullptr;
    Engine::Text* tile = nullptr;
    Engine::Image* rewardbgImg = nullptr;
    Engine::Image* rewardbgImg1 = nullptr;
    Engine::Image* rewardIcon = nullptr;
    Engine::Image* rewardAddIcon = nullptr;
    Engine::Text* priceTxt = nullptr;
    Engine::Text* originPriceTxt = nullptr;
    Engine::Text* priceTxt1 = nullptr;
    Engine::Text* originPriceTxt1 = nullptr;
    Engine::Text* rewardTxt = nullptr;
    std::vector<std::string> bgSprite;
    std::vector<std::string> rewardAddSp;
    std::vector<Engine::Color> titleOutlineColors;
    std::vector<Engine::Color> rewardTxtColors;
    Engine::GameObject* rewardItem = nullptr;
    Engine::Transform* leftList = nullptr;
    Engine::Transform* rightList = nullptr;
    std::vector<Engine::Transform*> posList;

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnPurchaseLeftClick();
    void OnPurchaseRightClick();
    void OnCloseClick();
    const std::shared_ptr<BackgroundPackDialogData>& OpenData() const { return openData; }
    const DRShop* LeftShopRow() const { return leftShopRow; }
    const DRShop* RightShopRow() const { return rightShopRow; }
    // The pack index used for the looks: the open data's, or 0 (logged) when out of range.
    int LookIndex() const;

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    void Buy(const DRShop* row);
    void ShowPrices(const DRShop& row, Engine::Text* price, Engine::Text* originPrice);
    void ShowRewards();
    void ShowLook();

    std::shared_ptr<BackgroundPackDialogData> openData;  // design name
    const DRShop* leftShopRow = nullptr;                 // design name
    const DRShop* rightShopRow = nullptr;                // design name
};

}  // namespace DrelkGame
