#pragma once
// The debug dialog's price test page: a list meant for one cell per store product. It fills no
// cells, so the page is empty.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "foundations/pool/ChildItemPool.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace DrelkGame {

class IAPPriceTestSelection : public Engine::MonoBehaviour {
  public:
    // design names
    Engine::Text* purchaseIdTxt = nullptr;
    Engine::Text* nameTxt = nullptr;
    Engine::Text* priceTxt = nullptr;
    Engine::Text* priceHkdTxt = nullptr;
    Engine::Button* purchaseBtn = nullptr;

    bool WantsUpdates() const override { return false; }
};

class IAPPriceTestView : public Engine::MonoBehaviour {
  public:
    // design names
    IAPPriceTestSelection* cellTemplate = nullptr;
    Engine::Transform* content = nullptr;
    ChildItemPool<IAPPriceTestSelection> selectionPool;

    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void OnEnable() override {}
};

}  // namespace DrelkGame
