#include "shop/gifts/CustomGiftDialog.h"

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"
#include "foundations/text/CompositeFormat.h"
#include "player/proxy/StoryGiftProxy.h"
#include "player/tables/DRItem.h"
#include "shell/proxy/ProxyManager.h"
#include "shop/IAPManager.h"
#include "shop/gifts/GiftPanelContent.h"
#include "shop/gifts/StoryGiftManager.h"
#include "ui/UIManager.h"

namespace DrelkGame {

Engine::GameObject* CustomGiftDialog::Obj(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void CustomGiftDialog::Reflect(Engine::FieldVisitor& v) {
    v.Field("m_closeBtn", m_closeBtn);
    v.Field("m_buyBtn", m_buyBtn);
    v.Field("m_title", m_title);
    v.Field("m_buyPrice", m_buyPrice);
    v.Field("m_CountDown", m_CountDown);
    v.Field("m_priceRoot", m_priceRoot);
    v.Field("m_itemCell", m_itemCell);
    v.Field("m_TextProOri", m_TextProOri);
}

void CustomGiftDialog::Awake() {
    BaseDialog::Awake();
    Engine::Ref<CustomGiftDialog> self(this);
    auto bind = [this, self](const std::string& path, void (CustomGiftDialog::*method)()) {
        Engine::GameObject* go = Obj(path);
        if (auto* button = go ? go->GetComponent<Engine::Button>() : nullptr)
            button->onClick().Add([self, method] {
                if (self) (self.get()->*method)();
            });
    };
    bind(m_closeBtn, &CustomGiftDialog::OnClickClose);
    bind(m_buyBtn, &CustomGiftDialog::OnClickBuy);
    if (auto* cell = Obj(m_itemCell)) cell->SetActive(false);
}

void CustomGiftDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    if (const auto* given = std::any_cast<CustomGiftData>(&userData))
        m_Data = std::make_shared<CustomGiftData>(*given);
    else
        m_Data = std::make_shared<CustomGiftData>();
    m_proxy = ProxyManager::StoryGift();
    if (!m_proxy || !m_proxy->Model().gift) {
        Engine::Log::Warning("CustomGiftDialog: no story gift is saved; closes at once");
        Close(true);
        return;
    }
    const StoryGiftConfig& gift = *m_proxy->Model().gift;
    m_timer.Cancel();
    m_timer = Engine::Timer::Start(
        1.0f, [] {}, {.looped = true, .realTime = true, .owner = this, .onUpdate = [this](float e) {
                          RefreshCountDown(e);
                      }});
    RefreshCountDown();
    // A dictionary without the title's pattern still shows the discount.
    std::string pattern = GiftPanelContent::Localized("30265");
    if (pattern.find("{0}") == std::string::npos) pattern = "{0}% OFF";
    GiftPanelContent::SetText(Obj(m_title),
                              CompositeFormat::Format(pattern, {std::to_string(gift.discount)}));
    // The price the player pays is the store's, in the player's currency.
    const LocalPriceData price =
        IAPManager::Instance().GetLocalPriceInfo(gift.purchase_id, gift.real_price, gift.original_price);
    GiftPanelContent::SetText(Obj(m_buyPrice), price.price_string);
    GiftPanelContent::SetText(Obj(m_TextProOri), price.original_price_string);
    ShowPrizes();
}

void CustomGiftDialog::ShowPrizes() {
    Engine::GameObject* root = Obj(m_priceRoot);
    Engine::GameObject* cellTemplate = Obj(m_itemCell);
    if (!root || !cellTemplate) return;
    // Cells beyond the template are this dialog's copies: reuse them, hide the extra ones.
    std::vector<Engine::GameObject*> cells;
    for (int i = 0; i < root->transform()->childCount(); ++i) {
        Engine::GameObject* child = root->transform()->GetChild(i)->gameObject();
        if (child != cellTemplate) cells.push_back(child);
    }
    const auto& prizes = m_proxy->Model().gift->prizes;
    for (size_t i = 0; i < prizes.size(); ++i) {
        if (i >= cells.size()) cells.push_back(Engine::Instantiate(cellTemplate, root->transform(), false));
        Engine::GameObject* cell = cells[i];
        const OldItemData& prize = prizes[i];
        if (auto* image = cell->GetComponent<Engine::Image>()) {
            const DRItem* row = prize.DRItem();
            auto sprite = row ? Engine::UIAssetResolver::ResolveSprite(row->IconM()) : nullptr;
            if (sprite && !sprite->isPlaceholder()) image->SetSprite(sprite);
        }
        if (Engine::Transform* text = cell->transform()->Find("Text"))
            GiftPanelContent::SetText(text->gameObject(), prize.AmountTextSigned());
        cell->SetActive(true);
    }
    for (size_t i = prizes.size(); i < cells.size(); ++i) cells[i]->SetActive(false);
}

int CustomGiftDialog::ShownPrizes() const {
    Engine::GameObject* root = Obj(m_priceRoot);
    int shown = 0;
    for (int i = 0; root && i < root->transform()->childCount(); ++i)
        if (root->transform()->GetChild(i)->gameObject()->activeSelf()) ++shown;
    return shown;
}

void CustomGiftDialog::RefreshCountDown(float) {
    if (StoryGiftManager* story = StoryGiftManager::Instance())
        GiftPanelContent::SetText(Obj(m_CountDown), story->CurrentCDFormat());
}

void CustomGiftDialog::OnClickClose() {
    Close(true);
}

void CustomGiftDialog::OnClickBuy() {
    if (!m_proxy || !m_proxy->Model().gift) return;
    const std::string product = m_proxy->Model().gift->purchase_id;
    // Never sell what the purchase manager could not grant.
    if (!IAPManager::Instance().GetServerIAPModel(product)) {
        Engine::Log::Error("CustomGiftDialog: " + product + " is not in the catalogue; not sold");
        UIManager::Toast(GiftPanelContent::Localized("30023"));
        return;
    }
    Engine::Ref<CustomGiftDialog> self(this);
    IAPManager::Instance().BuyProductID(product,
                                        [self](const std::string&) {
                                            if (self) self->Close(true);
                                        },
                                        SourceType, {}, {}, true, {});
}

void CustomGiftDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    m_timer.Cancel();
    std::shared_ptr<CustomGiftData> data = std::move(m_Data);
    // At the end of the run the opener's step has nothing left to refresh.
    if (!isShutdown && data && data->OnCloseCallBack) data->OnCloseCallBack();
}

}  // namespace DrelkGame
