#include "shop/gifts/NewPlayerGiftDlgPanel.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "player/tables/DRShop.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/gifts/GiftPanelContent.h"

namespace DrelkGame {

Engine::GameObject* NewPlayerGiftDlgPanel::Obj(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void NewPlayerGiftDlgPanel::Reflect(Engine::FieldVisitor& v) {
    v.Field("txtDiscount", txtDiscount);
    v.Field("txtDiamondCount", txtDiamondCount);
    v.Field("txtCoinCount", txtCoinCount);
    v.Field("BottomBoosterContent", BottomBoosterContent);
    v.Field("BoardBoosterAndLiveContent", BoardBoosterAndLiveContent);
    v.Field("rewardCell", rewardCell);
    v.Field("CurrentPrice", CurrentPrice);
    v.Field("OriginPrice", OriginPrice);
    v.Field("buyButton", buyButton);
}

void NewPlayerGiftDlgPanel::Awake() {
    GiftPanelContent::SetText(Obj("Title"), GiftPanelContent::Localized("30263"));
    if (auto* cell = Obj(rewardCell)) cell->SetActive(false);
    if (auto* go = Obj(buyButton))
        if (auto* button = go->GetComponent<Engine::Button>()) {
            Engine::Ref<NewPlayerGiftDlgPanel> self(this);
            button->onClick().Add([self] {
                if (self) self->OnPurchaseClick();
            });
        }
}

void NewPlayerGiftDlgPanel::UpdateContent(const DRShop* row, std::function<void()> purchase) {
    onPurchaseClick = std::move(purchase);
    if (!row) return;
    GiftPanelContent::ShowPrices(*row, Obj(CurrentPrice), Obj(OriginPrice));
    if (!row->DiscountStringPopup().empty())
        GiftPanelContent::SetText(Obj(txtDiscount), GiftPanelContent::LineBreaks(row->DiscountStringPopup()));
    std::vector<RewardItem> rewards;
    if (auto parsed = IAPShopListDataManager::ParseRewardString(row->Reward())) rewards = *parsed;
    Engine::GameObject* bottomObj = Obj(BottomBoosterContent);
    Engine::GameObject* boardObj = Obj(BoardBoosterAndLiveContent);
    Engine::Transform* bottom = bottomObj ? bottomObj->transform() : nullptr;
    Engine::Transform* board = boardObj ? boardObj->transform() : nullptr;
    GiftPanelContent::ClearRows(bottom, board);
    int placedBottom = 0, placedBoard = 0;
    for (const RewardItem& r : rewards) {
        if (r.rewardID == 2)
            GiftPanelContent::SetText(Obj(txtDiamondCount), std::to_string(r.rewardNum));
        else if (r.rewardID == 3)
            GiftPanelContent::SetText(Obj(txtCoinCount), std::to_string(r.rewardNum));
        else
            GiftPanelContent::PlaceItem(r, Obj(rewardCell), bottom, board, placedBottom, placedBoard);
    }
}

void NewPlayerGiftDlgPanel::OnPurchaseClick() {
    if (onPurchaseClick) onPurchaseClick();
}

}  // namespace DrelkGame
