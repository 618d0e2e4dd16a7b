#pragma once
// The vibe pack's row in the shop's special offers: the phase's shop row in the look of the
// current position (VibeThemeManager::GetPos at each refresh), diamonds and coins in the first two
// reward cells, and the purchase, after which the shop rebuilds without it (UpdateShopInfo, 808).
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace DrelkGame {

class DRShop;
class RewardItem;

class VibeThemePackCell : public Engine::MonoBehaviour {
  public:
    static constexpr int PurchaseSource = 100;

    // design names
    std::vector<Engine::GameObject*> rewardItems;  // each an image with a child "Text"
    Engine::Text* titleTxt = nullptr;
    Engine::Text* priceTxt = nullptr;
    Engine::Image* bgImg = nullptr;
    Engine::Image* buttonImg = nullptr;
    std::vector<std::string> bgSprite;      // by position
    std::vector<std::string> buttonSprite;  // 0: positions 0, 1, 3; 1: position 2
    std::vector<Engine::Color> titleColors;
    std::vector<Engine::Color> priceColors;

    // The reward cell a reward goes to: diamonds the first, coins the second, others by order.
    static size_t CellFor(const RewardItem& reward, size_t order);

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    bool WantsUpdates() const override { return false; }
    void RefreshUI(const DRShop* row);
    void OnPurchaseClick();
    void OnPurchaseSuccess(const std::string& productId);
    const DRShop* ShopRow() const { return shopRow; }

  private:
    const DRShop* shopRow = nullptr;  // design name
};

}  // namespace DrelkGame
