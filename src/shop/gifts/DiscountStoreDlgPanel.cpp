#include "shop/gifts/DiscountStoreDlgPanel.h"

#include <utility>

#include "engine/core/RectTransform.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundations/text/LocalizedPattern.h"
#include "player/tables/DRShop.h"
#include "shop/gifts/GiftDialogPanel.h"
#include "shop/gifts/GiftPanelContent.h"

namespace DrelkGame {

Engine::GameObject* DiscountStoreDlgPanel::Obj(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void DiscountStoreDlgPanel::Reflect(Engine::FieldVisitor& v) {
    v.Field("diamondNumTxt", diamondNumTxt);
    v.Field("coinNumTxt", coinNumTxt);
    v.Field("priceTxt", priceTxt);
    v.Field("originPriceTxt", originPriceTxt);
    v.Field("tipsTxt", tipsTxt);
    v.Field("tips", tips);
    v.Field("BottomBoosterContent", BottomBoosterContent);
    v.Field("BoardBoosterAndLiveContent", BoardBoosterAndLiveContent);
    v.Field("rewardCell", rewardCell);
    v.Field("CoinPackObj", CoinPackObj);
    v.Field("DiamondPackObj", DiamondPackObj);
    v.Field("buyButton", buyButton);
}

void DiscountStoreDlgPanel::Awake() {
    for (auto [path, x] :
         {std::pair{&DiamondPackObj, &m_DiamondX}, std::pair{&CoinPackObj, &m_CoinX},
          std::pair{&BottomBoosterContent, &m_BottomX}, std::pair{&BoardBoosterAndLiveContent, &m_BoardX}})
        if (Engine::GameObject* go = Obj(*path); go && go->rectTransform())
            *x = go->rectTransform()->anchoredPosition().x;
    GiftPanelContent::SetText(Obj("Title"), GiftPanelContent::Localized("30266"));
    if (auto* cell = Obj(rewardCell)) cell->SetActive(false);
    GiftDialogPanel::BindButton(Obj(buyButton), this, &DiscountStoreDlgPanel::OnPurchaseClick);
}

void DiscountStoreDlgPanel::UpdateContent(const DRShop* row, std::function<void()> purchase) {
    onPurchaseClick = std::move(purchase);
    Engine::GameObject* diamondPack = Obj(DiamondPackObj);
    Engine::GameObject* coinPack = Obj(CoinPackObj);
    if (diamondPack) diamondPack->SetActive(false);
    if (coinPack) coinPack->SetActive(false);
    if (!row) return;
    ShowPrices(row);
    if (Engine::GameObject* tip = Obj(tips)) {
        tip->SetActive(!row->DiscountStringPopup().empty());
        GiftPanelContent::SetText(Obj(tipsTxt), LocalizedPattern::Discount(row->DiscountStringPopup()));
    }
    Engine::GameObject* bottomObj = Obj(BottomBoosterContent);
    Engine::GameObject* boardObj = Obj(BoardBoosterAndLiveContent);
    const GiftPanelContent::PlacedItems placed =
        GiftPanelContent::LayRewards(*row, Obj(rewardCell), bottomObj, boardObj, [&](const RewardItem& r) {
            const bool diamond = r.rewardID == 2;
            if (Engine::GameObject* pack = diamond ? diamondPack : coinPack) pack->SetActive(true);
            GiftPanelContent::SetText(Obj(diamond ? diamondNumTxt : coinNumTxt), std::to_string(r.rewardNum));
        });
    // An empty card is no card: it goes, and what is left alone of a pair sits in the middle.
    const bool diamonds = diamondPack && diamondPack->activeSelf(),
               coins = coinPack && coinPack->activeSelf();
    Centre(diamondPack, m_DiamondX, diamonds && !coins);
    Centre(coinPack, m_CoinX, coins && !diamonds);
    if (bottomObj) bottomObj->SetActive(placed.bottom > 0);
    if (boardObj) boardObj->SetActive(placed.board > 0);
    Centre(bottomObj, m_BottomX, placed.bottom > 0 && placed.board == 0);
    Centre(boardObj, m_BoardX, placed.board > 0 && placed.bottom == 0);
}

void DiscountStoreDlgPanel::Centre(Engine::GameObject* go, float ownX, bool alone) {
    Engine::RectTransform* rect = go ? go->rectTransform() : nullptr;
    if (!rect) return;
    Engine::Vector2 at = rect->anchoredPosition();
    at.x = alone ? 0.0f : ownX;
    rect->SetAnchoredPosition(at);
}

void DiscountStoreDlgPanel::ShowPrices(const DRShop* row) {
    if (row) GiftPanelContent::ShowPrices(*row, Obj(priceTxt), Obj(originPriceTxt));
}

void DiscountStoreDlgPanel::OnPurchaseClick() {
    if (onPurchaseClick) onPurchaseClick();
}

}  // namespace DrelkGame
