/*
 * Shows the reminder form: one locked cell for each grade row of the season, the season clock and
 * a buy button with the price. Opening it fills a grid of cells that are copied from a hidden
 * template and kept for the next opening, then Update redraws the clock about once a second. Both
 * buttons close the form first; the buy button then starts the shop purchase with the callbacks
 * that came in the open data.
 */
#include "events/season/VelmoraSeasonAlertDialog.h"

#include <memory>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "events/EventShopServices.h"
#include "events/EventUi.h"
#include "events/season/VelmoraSeasonManager.h"
#include "events/season/VelmoraSeasonReward.h"
#include "foundations/constant/Constant.h"
#include "player/tables/DRShop.h"
#include "shell/event/EventManager.h"

namespace DrelkGame {

using namespace EventUi;

void VelmoraSeasonAlertDialog::Awake() {
    BaseDialog::Awake();
    SetShown(transform(), m_Temp, false);
    // The click handlers hold a Ref and test it, so a click that arrives after the dialog is
    // destroyed does nothing.
    Engine::Ref<VelmoraSeasonAlertDialog> self(this);
    OnClick(transform(), "Panel/BtnBuy", [self] {
        if (self) self->OnClickBuySubcrict();
    });
    OnClick(transform(), "Panel/BtnClose", [self] {
        if (self) self->OnClickClose();
    });
    SetText(transform(), "Panel/Ribbon/Title", Localized("30471"));
    SetText(transform(), "Panel/Desc", Localized("30488"));
}

void VelmoraSeasonAlertDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // The data may come as a shared pointer or by value; anything else leaves m_Data as it was.
    if (const auto* shared = std::any_cast<std::shared_ptr<Data>>(&userData); shared && *shared)
        m_Data = **shared;
    else if (const auto* given = std::any_cast<Data>(&userData))
        m_Data = *given;
    Engine::Transform* t = transform();
    VelmoraSeasonManager& season = *VelmoraSeasonManager::Instance();
    SetText(t, m_CountDown, season.CurrentCDFormat());
    m_Timer = 0;
    Engine::GameObject* temp = Find(t, m_Temp);
    Engine::GameObject* root = Find(t, m_Root);
    const auto& rows = season.PassRewards();
    for (size_t i = 0; temp && root && i < rows.size(); ++i) {
        if (i >= m_Cells.size()) {
            Engine::GameObject* copy = Engine::Instantiate(temp, root->transform(), false);
            // A failed copy still takes a slot as null, so that cell i keeps matching row i.
            m_Cells.emplace_back(copy ? copy->GetComponent<VelmoraSeasonReward>() : nullptr);
        }
        VelmoraSeasonReward* cell = m_Cells[i].get();
        if (!cell) continue;
        cell->gameObject()->SetActive(true);
        // Two columns, filled left to right: row 3 stands at x 220 and y -80 - 140 * 1 = -220.
        cell->gameObject()->rectTransform()->SetAnchoredPosition(
            {static_cast<float>(i % 2 == 0 ? -220 : 220), -80.0f - 140.0f * static_cast<float>(i / 2)});
        cell->CanHandleClick = false;
        cell->Refresh(rows[i], false, 0, 0, {});
    }
    // An odd count rounds up to a whole line: 5 rows need 3 lines, a height of 160 + 420 = 580.
    if (root)
        root->rectTransform()->SetSizeDelta(
            {900, 160.0f + 140.0f * static_cast<float>((rows.size() + 1) / 2)});
    if (root) root->rectTransform()->SetAnchoredPosition({0, 0});
    // The price as the reminder has always shown it: local text when the store knows it.
    std::string price;
    if (const DRShop* row = season.PassShopItem())
        price = EventShopServices::Get().Price(*row);
    else {
        // Without a shop row the price from the open data is printed plainly: 9.99 gives "$9.99"
        // and 10.0 gives "$10".
        std::ostringstream out;
        out << "$" << m_Data.price;
        price = out.str();
    }
    SetText(t, BuyBtnText, price);
}

void VelmoraSeasonAlertDialog::Update() {
    m_Timer += Engine::Time::unscaledDeltaTime();
    if (m_Timer < 1.0f) return;
    m_Timer = 0;
    SetText(transform(), m_CountDown, VelmoraSeasonManager::Instance()->CurrentCDFormat());
}

void VelmoraSeasonAlertDialog::OnClickBuySubcrict() {
    Close(true);
    const DRShop* row = VelmoraSeasonManager::Instance()->PassShopItem();
    if (!row) return;
    // Copied out of m_Data so that the purchase callback does not depend on this dialog, which is
    // already closing.
    auto success = m_Data.PurchaseSuccessAction;
    EventShopServices::Get().Buy(
        *row, 112, m_Data.PurchaseSuccessDialogEnterMutexQueue,
        [success] {
            if (success) success();
            EventManager::Instance().NotifyEvent(Constant::Event::VipSubscriptOrGetVipDialyReward, {});
        },
        m_Data.PurchaseSuccessCloseAction);
}

void VelmoraSeasonAlertDialog::OnClickClose() {
    Close(true);
}

}  // namespace DrelkGame
