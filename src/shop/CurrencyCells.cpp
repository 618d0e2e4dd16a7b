/*
 * Keeps currency counts on screen in step with the player's data and turns taps on their add
 * buttons into dialogs. While enabled, a cell listens for its own change event; a notification
 * makes it read the count from the user model, write it and start a coroutine that resizes the
 * layout around the text. The base class holds this path, and the concrete cells supply the event
 * id, the count and the add step. Awake has to find the text first, as updates write nothing
 * without it.
 */
#include "shop/CurrencyCells.h"

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "player/lives/IHomePageTabs.h"
#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UIExtension.h"
#include "shop/ShopOpenParams.h"

namespace DrelkGame {

namespace {

// Built anew for adding and for removing. A wrapped lambda cannot be compared, so the two calls
// have to agree on the cell and the name given here.
EventDelegate Handler(CurrencyCell* cell) {
    return EventDelegate(cell, "OnAmountChanged", [cell](const EventArgs& a) { cell->OnAmountChanged(a); });
}

// Static because ShownText returns a reference, which would dangle if bound to a temporary string.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

}  // namespace

void CurrencyCell::Reflect(Engine::FieldVisitor& v) {
    // The field name is virtual while the member is shared: a crystal cell fills m_TextPath from
    // "TextLab", the others from "Txt".
    v.Field(TextField(), m_TextPath);
    v.Field("AddBtnObj", AddBtnObj);
}

void CurrencyCell::Awake() {
    Engine::Transform* t = m_TextPath.empty() ? nullptr : transform()->Find(m_TextPath);
    m_Text = t ? t->gameObject()->GetComponent<Engine::Text>() : nullptr;
    // A cell without its text goes on working: OnAmountChanged returns early and ShownText gives
    // an empty string.
    if (!m_Text) Engine::Log::Warning(Engine::Str(Name(), ": no text '", m_TextPath, "' in the cell"));
    if (Engine::Transform* add = AddBtnObj.empty() ? nullptr : transform()->Find(AddBtnObj))
        if (auto* button = add->gameObject()->GetComponent<Engine::Button>()) {
            // The click may come after the cell is gone, so the listener tests a reference instead
            // of holding a bare this.
            Engine::Ref<CurrencyCell> self(this);
            button->onClick().Add([self] {
                if (self) self->OnAddClicked();
            });
        }
}

void CurrencyCell::OnEnable() {
    EventManager::Instance().AddEventListener(EventId(), Handler(this));
    OnAmountChanged();
}

void CurrencyCell::OnDisable() {
    EventManager::Instance().RemoveEventListener(EventId(), Handler(this));
}

void CurrencyCell::OnAmountChanged(const EventArgs&) {
    auto user = ProxyManager::userProxy();
    if (!m_Text || !user) return;
    m_Text->SetText(std::to_string(Amount(user->Model())));
    StartCoroutine(RebuildLayout());
}

const std::string& CurrencyCell::ShownText() const {
    return m_Text ? m_Text->text() : Empty();
}

Engine::Coroutine CurrencyCell::RebuildLayout() {
    std::vector<Engine::Ref<Engine::ContentSizeFitter>> fitters;
    // Gathers the enabled fitters from the text up through its ancestors before the first wait.
    // With one on the text and one on a bar two levels up, the text is rebuilt first and the bar
    // after one end of frame.
    for (Engine::GameObject* go = m_Text ? m_Text->gameObject() : nullptr; go; go = go->parent())
        if (auto* fitter = go->GetComponent<Engine::ContentSizeFitter>())
            if (fitter->enabled()) fitters.emplace_back(fitter);
    // One fitter a frame, nearest first: a bar that stretches with the number follows it.
    for (auto& fitter : fitters) {
        // A fitter may be destroyed while the coroutine waits; it is then skipped but still takes
        // its frame.
        if (fitter)
            if (auto* rect = fitter->gameObject()->rectTransform())
                Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        co_await Engine::EndOfFrame();
    }
}

void OpenShopFromCurrencyCell(int sourceType, bool purchaseSuccessDialogEnterMutexQueue) {
    // The cast gives null for a null form or one without the home page tabs, and the shop then
    // opens with no skin view to close.
    auto* home =
        dynamic_cast<IHomePageTabs*>(UIExtension::GetUIForm(UIExtension::UI(), UIFormType::MainPageUI));
    if (home) home->CloseSkinView();
    ShopOpenParams params;
    params.source_type = sourceType;
    params.PurchaseSuccessDialogEnterMutexQueue = purchaseSuccessDialogEnterMutexQueue;
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::ShopDialog, params, true, false);
}

int32_t CoinCurrentCell::EventId() const {
    return Constant::Event::UserDataCoinChangeNotify;
}
int32_t CoinCurrentCell::Amount(const UserModel& model) const {
    return model.CoinCount;
}
void CoinCurrentCell::ClickAddCoinBtn() {
    OpenShopFromCurrencyCell(kShopSource, PurchaseSuccessDialogEnterMutexQueue);
}

int32_t DiamondCurrentCell::EventId() const {
    return Constant::Event::UserDataDiamondChangeNotify;
}
int32_t DiamondCurrentCell::Amount(const UserModel& model) const {
    return model.DiamondCount;
}
void DiamondCurrentCell::OnClickAddDiamond() {
    OpenShopFromCurrencyCell(kShopSource, PurchaseSuccessDialogEnterMutexQueue);
}

int32_t CrystalCurrentCell::EventId() const {
    return Constant::Event::UserDataCrystalChangeNotify;
}
int32_t CrystalCurrentCell::Amount(const UserModel& model) const {
    return model.CrystalCount;
}

int32_t MoneyCurrentCell::EventId() const {
    return Constant::Event::UserDataMoneyChangeNotify;
}
int32_t MoneyCurrentCell::Amount(const UserModel& model) const {
    return model.MoneyCount;
}

const std::function<void()>& MoneyCurrentCell::SharedTipsAction() {
    static const std::function<void()> action = [] {
        // The wardrobe may not be open when the action runs, so it is closed only if present; the
        // cat state event goes out either way.
        if (UIExtension::HasUIForm(UIExtension::UI(), UIFormType::WardrobeDialog))
            UIExtension::CloseUIForm(UIExtension::UI(), UIFormType::WardrobeDialog);
        EventManager::Instance().NotifyEvent(Constant::Event::UpdateCatState, {std::any(true)});
    };
    return action;
}

void MoneyCurrentCell::OnClickAddMoney() {
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::WardrobeMoneyTipsDialog,
                            WardrobeMoneyTipsData{SharedTipsAction()}, true, false);
}

void DiamondAndBuyBtnContain::Reflect(Engine::FieldVisitor& v) {
    v.Field("ADButton", ADButton);
    v.Field("BuyButton", BuyButton);
}

void DiamondAndBuyBtnContain::UpdateBtnState() {
    // Either button may be absent: a null transform or one without a rect is skipped and the other
    // is still sized.
    Engine::Transform* ad = transform()->Find(ADButton);
    for (Engine::Transform* t : {ad, transform()->Find(BuyButton)})
        if (auto* rect = t ? t->gameObject()->rectTransform() : nullptr) rect->SetSizeDelta({145, 50});
    if (ad) ad->SetAsFirstSibling();
}

void RegisterCurrencyCells() {
    Engine::ComponentRegistry::Register<CoinCurrentCell>("CoinCurrentCell");
    Engine::ComponentRegistry::Register<DiamondCurrentCell>("DiamondCurrentCell");
    Engine::ComponentRegistry::Register<CrystalCurrentCell>("CrystalCurrentCell");
    Engine::ComponentRegistry::Register<MoneyCurrentCell>("MoneyCurrentCell");
    Engine::ComponentRegistry::Register<DiamondAndBuyBtnContain>("DiamondAndBuyBtnContain");
}

}  // namespace DrelkGame
