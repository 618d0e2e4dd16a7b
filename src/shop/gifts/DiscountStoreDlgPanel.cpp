#include "shop/gifts/DiscountStoreDlgPanel.h"

#include <utility>

#include "engine/core/RectTransform.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "player/tables/DRShop.h"
#include "shop/IAPShopListDataManager.h"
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
    if (auto* go = Obj(buyButton))
        if (auto* button = go->GetComponent<Engine::Button>()) {
            Engine::Ref<DiscountStoreDlgPanel> self(this);
            button->onClick().Add([self] {
                if (self) self->OnPurchaseClick();
            });
        }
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
        GiftPanelContent::SetText(Obj(tipsTxt), GiftPanelContent::LineBreaks(row->DiscountStringPopup()));
    }
    std::vector<RewardItem> rewards;
    if (auto parsed = IAPShopListDataManager::ParseRewardString(row->Reward())) rewards = *parsed;
    Engine::GameObject* bottomObj = Obj(BottomBoosterContent);
    Engine::GameObject* boardObj = Obj(BoardBoosterAndLiveContent);
    Engine::Transform* bottom = bottomObj ? bottomObj->transform() : nullptr;
    Engine::Transform* board = boardObj ? boardObj->transform() : nullptr;
    GiftPanelContent::ClearRows(bottom, board);
    int placedBottom = 0, placedBoard = 0;
    for (const RewardItem& r : rewards) {
        if (r.rewardID == 2) {
            if (diamondPack) diamondPack->SetActive(true);
            GiftPanelContent::SetText(Obj(diamondNumTxt), std::to_string(r.rewardNum));
        } else if (r.rewardID == 3) {
            if (coinPack) coinPack->SetActive(true);
            GiftPanelContent::SetText(Obj(coinNumTxt), std::to_string(r.rewardNum));
        } else {
            GiftPanelContent::PlaceItem(r, Obj(rewardCell), bottom, board, placedBottom, placedBoard);
        }
    }
    // An empty card is no card: it goes, and what is left alone of a pair sits in the middle.
    const bool diamonds = diamondPack && diamondPack->activeSelf(),
               coins = coinPack && coinPack->activeSelf();
    Centre(diamondPack, m_DiamondX, diamonds && !coins);
    Centre(coinPack, m_CoinX, coins && !diamonds);
    if (bottomObj) bottomObj->SetActive(placedBottom > 0);
    if (boardObj) boardObj->SetActive(placedBoard > 0);
    Centre(bottomObj, m_BottomX, placedBottom > 0 && placedBoard == 0);
    Centre(boardObj, m_BoardX, placedBoard > 0 && placedBottom == 0);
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
