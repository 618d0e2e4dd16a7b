/*
 * Pays out coins and diamonds, shows them in a dialog and flies them to a counter when the player
 * taps. ShowDialog grants the reward and then opens the form; ShowGranted opens it for a reward
 * already paid. OnOpen lays out the icons and shows the balances as they were before the reward. A
 * tap starts the flights, whose landing announces the new balance and refreshes the dialog's own
 * bar, while two timers hide the panel and close the form. The form holds the shared Data from
 * OnOpen until OnClose moves it out.
 */
#include "home/rewards/CommonRewardDialog.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/constant/Constant.h"
#include "framework/core/Components.h"
#include "framework/procedure/ProcedureComponent.h"
#include "home/tasks/HomeText.h"
#include "match/PuzzleMatchManager.h"
#include "player/proxy/UserProxy.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "tracking/GameEventTracker.h"
#include "ui/effects/EffectMoveManager.h"

namespace DrelkGame {

namespace {

constexpr const char* kShopCoin = "LeftBar/CoinCurrentCell/Coin";
constexpr const char* kShopDiamond = "LeftBar/DiamondCurrentCell/Diamond";
constexpr const char* kHomeCoin = "ValueArea/CoinCurrentCell/Coin";
constexpr const char* kHomeDiamond = "ValueArea/DiamondCurrentCell/Diamond";

// Null covers three cases: the form is not open, the path is not in it, or the child is hidden by
// itself or by a parent.
Engine::GameObject* FormChild(UIFormType form, const char* path) {
    UGuiForm* open = UIExtension::GetUIForm(UIExtension::UI(), form);
    Engine::Transform* t = open ? open->transform()->Find(path) : nullptr;
    return t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
}

bool InLevelOrStory() {
    auto* procedures = Framework::Components::Get<Framework::ProcedureComponent>();
    const std::string name = procedures ? procedures->CurrentProcedureName() : std::string();
    // Compared as text, so these strings have to follow the names the procedure component reports;
    // without the component the answer is false.
    return name == "ProcedureDozevScene" || name == "ProcedureStory";
}

void SetText(Engine::GameObject* go, const std::string& s) {
    if (auto* text = go ? go->GetComponent<Engine::Text>() : nullptr) text->SetText(s);
}

void SetActive(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void CommonRewardDialog::ShowDialog(int32_t diamondNum, int32_t coinNum, const std::string& source,
                                    std::function<void()> closeAction, bool jumpTheQueue) {
    // OnOpen casts the payload to std::shared_ptr<Data>, so the any has to hold exactly this
    // pointer type.
    auto open = std::make_shared<Data>();
    open->diamondNum = diamondNum;
    open->coinNum = coinNum;
    open->source = source;
    open->CloseAction = std::move(closeAction);
    // Paid and saved at the ask, before the dialog opens (it may wait behind another dialog) or
    // anything flies: a game closed now keeps the reward. The counters move when the flights land.
    Grant(*open);
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::CommonRewardDialog, std::any(open), true,
                            jumpTheQueue);
}

// Skips Grant, so the reward is not paid twice. The balance must already include the amounts when
// the dialog opens, because RefreshBar subtracts them to show the earlier value.
void CommonRewardDialog::ShowGranted(int32_t diamondNum, int32_t coinNum, const std::string& source,
                                     std::function<void()> closeAction, bool jumpTheQueue) {
    auto open = std::make_shared<Data>();
    open->diamondNum = diamondNum;
    open->coinNum = coinNum;
    open->source = source;
    open->CloseAction = std::move(closeAction);
    open->granted = true;
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::CommonRewardDialog, std::any(open), true,
                            jumpTheQueue);
}

void CommonRewardDialog::Reflect(Engine::FieldVisitor& v) {
    BaseDialog::Reflect(v);
    v.Field("leftRayPos", leftRayPos);
    v.Field("rightRayPos", rightRayPos);
    v.Field("midRayPos", midRayPos);
    v.Field("leftRewardPos", leftRewardPos);
    v.Field("rightRewardPos", rightRewardPos);
    v.Field("midRewardPos", midRewardPos);
}

Engine::GameObject* CommonRewardDialog::Obj(const std::string& path) const {
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void CommonRewardDialog::Awake() {
    BaseDialog::Awake();
    // Bound in Awake and not in OnOpen, which would add another handler at each opening and make
    // one tap count several times.
    if (auto* bg = Obj(Background))
        if (auto* button = bg->GetComponent<Engine::Button>())
            button->onClick().Add([this] { OnTapToContinue(); });
    SetText(Obj(TxtTapToContinue), HomeText::Localized("30054"));
    SetText(Obj(TitleImg + "/Title"), HomeText::Localized("30055"));
}

void CommonRewardDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // The second test catches a payload of the right type that holds a null pointer.
    if (const auto* given = std::any_cast<std::shared_ptr<Data>>(&userData); given && *given)
        data = *given;
    else {
        Engine::Log::Error("CommonRewardDialog: opened without its data; shows nothing");
        // An empty record in place of null lets the code below and the tap handler read `data`
        // freely.
        data = std::make_shared<Data>();
    }
    m_ClickDisable = false;
    // The hide step after a tap leaves the background transparent and the panel off, so both are
    // restored for the next opening.
    if (auto* bg = Obj(Background))
        if (auto* image = bg->GetComponent<Engine::Image>()) image->SetColor({0, 0, 0, 0.9f});
    SetActive(Obj(Panel), true);
    SetActive(Obj(TxtTapToContinue), true);
    SetActive(Obj(TitleImg), true);
    SetText(Obj(TxtCoinCount), "+" + std::to_string(data->coinNum));
    SetText(Obj(TxtDiamondCount), "+" + std::to_string(data->diamondNum));

    const bool coins = data->coinNum > 0, diamonds = data->diamondNum > 0;
    auto place = [this](const std::string& image, const std::string& light, bool on, Engine::Vector2 at,
                        Engine::Vector3 rayAt, const std::string& cell) {
        SetActive(Obj(image), on);
        SetActive(Obj(light), on);
        SetActive(Obj(cell), on);
        if (!on) return;
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform()->Find(image)))
            rect->SetAnchoredPosition(at);
        if (Engine::Transform* ray = transform()->Find(light)) ray->SetLocalPosition(rayAt);
    };
    // A lone currency takes the middle. With both, diamonds go left and coins right: 300 coins and
    // 0 diamonds put the coin in the middle and hide the diamond's image, light and cell.
    if (coins || diamonds) {
        place(DiamondImage, DiamondBgLight, diamonds, coins ? leftRewardPos : midRewardPos,
              coins ? leftRayPos : midRayPos, diamondCell);
        place(CoinImage, CoinBgLight, coins, diamonds ? rightRewardPos : midRewardPos,
              diamonds ? rightRayPos : midRayPos, coinCell);
    }
    // Remembered for the diamond's flight target. The dialog's own value bar is hidden while the
    // shop is there, as the flights then go to the shop's counters.
    shopOpen = UIExtension::HasUIForm(UIExtension::UI(), UIFormType::ShopDialog);
    SetActive(Obj(valueBar), !shopOpen);
    RefreshBar(true, false);
    RefreshBar(false, false);
}

void CommonRewardDialog::RefreshBar(bool coin, bool landed) {
    auto user = ProxyManager::userProxy();
    if (!user) return;
    int64_t balance = coin ? user->Model().CoinCount : user->Model().DiamondCount;
    // The model already holds the reward: with 500 coins after a gain of 300, the bar shows 200 at
    // opening and 500 once the coins land. The clamp below keeps a balance smaller than the reward
    // from showing as negative.
    if (!landed) balance -= coin ? data->coinNum : data->diamondNum;  // what it was before this reward
    SetText(Obj((coin ? coinCell : diamondCell) + "/Num"), std::to_string(std::max<int64_t>(balance, 0)));
}

void CommonRewardDialog::Grant(const Data& data) {
    auto user = ProxyManager::userProxy();
    if (!user) {
        Engine::Log::Error("CommonRewardDialog: no player record; nothing granted");
        return;
    }
    // The tracked level is the one last selected in the match manager, or the current level when
    // there is no manager.
    const PuzzleMatchManager* match = PuzzleMatchManager::instance();
    const int32_t level = match ? match->lastSelectedLevel : PuzzleMatchManager::CurrentLevel();
    const int32_t chapter = user->Model().ChapterID;
    if (data.coinNum != 0) {
        GameEventTracker::TrackCoinGain(data.source, data.coinNum, level, chapter, "free_get");
        user->AddCoin(data.coinNum, false);
    }
    if (data.diamondNum != 0) {
        GameEventTracker::TrackDiamondGain(data.source, data.diamondNum, level, chapter);
        user->AddDiamond(data.diamondNum, false);
    }
}

Engine::GameObject* CommonRewardDialog::Target(bool coin) const {
    // The coin looks for the shop at the tap, the diamond by what was found at the opening.
    const bool shop = coin ? UIExtension::HasUIForm(UIExtension::UI(), UIFormType::ShopDialog) : shopOpen;
    if (shop) return FormChild(UIFormType::ShopDialog, coin ? kShopCoin : kShopDiamond);
    // In a level or story, or without the main page, the dialog's own counter is the target. It
    // has to be active, and the result can be null, as with FormChild.
    if (InLevelOrStory() || !UIExtension::HasUIForm(UIExtension::UI(), UIFormType::MainPageUI)) {
        Engine::GameObject* own = Obj(coin ? coinCellIcon : diamondCellIcon);
        return own && own->activeInHierarchy() ? own : nullptr;
    }
    return FormChild(UIFormType::MainPageUI, coin ? kHomeCoin : kHomeDiamond);
}

void CommonRewardDialog::Fly(bool coin) {
    const int32_t amount = coin ? data->coinNum : data->diamondNum;
    // A zero amount has no flight and sends no change event.
    if (amount == 0) return;
    const int event =
        coin ? Constant::Event::UserDataCoinChangeNotify : Constant::Event::UserDataDiamondChangeNotify;
    Engine::Ref<CommonRewardDialog> self(this);
    // The event goes out even when the form is gone by the time of landing. OnClose empties
    // `data`, so testing it keeps a closed form from being refreshed.
    auto landed = [event, self, coin] {
        EventManager::Instance().NotifyEvent(event, {});
        if (self && self->data) self->RefreshBar(coin, true);
    };
    Engine::GameObject* from = Obj(coin ? CoinImage : DiamondImage);
    Engine::GameObject* to = Target(coin);
    const bool flew = coin ? EffectMoveManager::ShowCoinAnimation(from, to, false, landed, true)
                           : EffectMoveManager::ShowDiamondAnimation(from, to, false, landed, false);
    (void)flew;  // without a flight the completion has already run
}

void CommonRewardDialog::OnTapToContinue() {
    if (m_ClickDisable || !data) return;
    // Locks further taps until the form has closed, so the flights and timers start once.
    m_ClickDisable = true;
    Fly(true);
    Fly(false);
    Engine::Ref<CommonRewardDialog> self(this);
    StartCoroutine(DelayAction(kHideSeconds, [self] {
        if (!self) return;
        if (auto* bg = self->Obj(self->Background))
            if (auto* image = bg->GetComponent<Engine::Image>()) image->SetColor({0, 0, 0, 0});
        SetActive(self->Obj(self->Panel), false);
    }));
    // Both delays count from the tap, not one after the other.
    StartCoroutine(DelayAction(kCloseSeconds, [self] {
        if (!self) return;
        self->Close(true);
        self->m_ClickDisable = false;
    }));
}

void CommonRewardDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    // Moved into a local first: if the callback leads to a new opening, the data it brings is not
    // cleared here, and the callback stays alive while it runs.
    std::shared_ptr<Data> closed = std::move(data);
    if (closed && closed->CloseAction && !isShutdown) closed->CloseAction();
    StopAllCoroutines();
}

}  // namespace DrelkGame
