#pragma once
// One diamond pack of the shop: its diamonds, local price, tip line and, until the pack's first
// purchase, a "+N" bonus badge that takes turns with the template's tag text. The buy button buys
// the pack; the grant records it and tells the shop (808), which fills the cell again.
//
// Template fields are paths below the cell.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "player/tables/DRShop.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class GemCell : public Engine::MonoBehaviour {
  public:
    static constexpr int PurchaseSource = 100;
    static constexpr float kScaleSeconds = 0.5f;
    static constexpr float kHoldSeconds = 3.5f;
    static constexpr float kStagger = 0.5f;

    // design names
    std::string showTxt = "Amount";
    std::string currentPriceTxt = "BtnBuy/Price";
    std::string tipsTxt = "Tips/Text";
    std::string giveObj = "Give";
    std::string giveTxt = "Give/Text";
    std::string diamondObj = "Give/Diamond";
    std::string mcText = "Tag";
    std::string buyButton = "BtnBuy";
    std::string tagKey;  // the tag text's key; none keeps the template's text

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    // Fills the cell from the row; `index` is the cell's place in its section, which staggers the
    // badge cycles of neighbouring cells.
    void RefreshUI(const DRShop* model, int index);
    void OnPurchaseClick();

    const DRShop* Row() const { return data.get(); }
    bool BadgeCycleRunning() const { return badgeRoutine; }

  private:
    Engine::GameObject* Find(const std::string& path) const;
    Engine::Transform* TransformAt(const std::string& path) const;
    void StartBadgeCycle(int index);
    void ShowTagText(float delay);
    void HideTagText();
    void ShowBonusBadge();
    void HideBonusBadge();
    bool CycleParts() const;

    std::shared_ptr<const DRShop> data;  // design name
    bool badgeRoutine = false;           // design name: the cycle runs
    Engine::Tween textTween;             // design name
    Engine::Tween diamondTween;          // design name
};

}  // namespace DrelkGame
