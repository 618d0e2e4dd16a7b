#pragma once
// The vibe theme pack dialog (form 10182): the phase's shop row in the look of its position, its
// rewards, the remaining time (refreshed once a second, which also moves the offer to the next
// phase), and the purchase, which closes the offer for the phase.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "shell/ui/BaseDialog.h"
#include "themes/vibe/VibeThemePackDialogData.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class DRShop;

class VibeThemePackDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10182;
    // The four looks' backgrounds, by theme position.
    static const std::vector<std::string>& BackgroundPaths();

    // design names
    Engine::Text* priceTxt = nullptr;
    Engine::Text* originPriceTxt = nullptr;
    Engine::Text* endlineTxt = nullptr;
    Engine::Text* offTxt = nullptr;
    Engine::Image* closeImg = nullptr;
    Engine::Image* bgImg = nullptr;
    Engine::GameObject* rewardItem = nullptr;
    Engine::Transform* listTrans = nullptr;
    std::vector<std::string> closeSprite;

    // The discount text with each backslash-n pair as a line break.
    static std::string LineBreaks(const std::string& text);

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnCloseClick();
    void PurchaseClick();
    void OnPurchaseSuccess(const std::string& productId);
    const DRShop* ShopRow() const { return shopRow; }

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  private:
    void ShowCountdown();

    const DRShop* shopRow = nullptr;                                 // design name
    std::shared_ptr<VibeThemePackDialogData> openData;               // design name
    std::vector<std::shared_ptr<Engine::Sprite>> backgroundSprites;  // design name
    float refreshTimer = 0.0f;                                       // design name
};

}  // namespace DrelkGame
