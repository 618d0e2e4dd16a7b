/*
 * Asks the server for an offer, keeps the one it gets and runs its countdown. CheckOpenStoryGift
 * tests the player's position and coins against the saved trigger values, ReqNewStoryGift posts
 * the last result, and OnAnswer records the new one, stores an offered gift through SyncServerData
 * and may open the dialog. The main buttons are refreshed afterwards, once the dialog closes if
 * one was opened. Init resumes the countdown and registers the saved product; Update drops the
 * countdown at its end.
 */
#include "shop/gifts/StoryGiftManager.h"

#include <any>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "foundations/counter/PersistentCountdown.h"
#include "foundations/time/ServerClock.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "net/NetManager.h"
#include "player/proxy/StoryGiftProxy.h"
#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/IAPManager.h"
#include "shop/gifts/CustomGiftData.h"
#include "shop/gifts/GiftCountdownText.h"

namespace DrelkGame {

namespace {

Framework::SettingComponent* Settings() {
    return Framework::Components::Get<Framework::SettingComponent>();
}

// A function-local static exists from its first use, so the source can be registered before there
// is a manager.
std::function<StoryGiftManager::StoryPosition()>& PositionSource() {
    static std::function<StoryGiftManager::StoryPosition()> source;
    return source;
}

int32_t PriceInCents(double price) {
    // Rounds because a decimal price is rarely exact in binary: 19.99 * 100 gives 1998.9999...,
    // which a plain cast would cut to 1998 instead of 1999.
    return static_cast<int32_t>(std::nearbyint(price * 100.0));
}

template <class T>
T Setting(const char* key, T fallback) {
    auto* settings = Settings();
    return settings ? settings->GetObject<T>(key, fallback) : fallback;
}

template <class T>
void SetSetting(const char* key, const T& value) {
    // Without the setting component the write is dropped, and Setting returns its fallback.
    if (auto* settings = Settings()) {
        settings->SetObject(key, value);
        settings->Save();
    }
}

void RaiseRefresh() {
    EventManager::Instance().NotifyEvent(Constant::Event::UIMainButtonRefresh, {});
}

}  // namespace

StoryGiftManager::StoryGiftManager() = default;
StoryGiftManager::~StoryGiftManager() = default;

void StoryGiftManager::SetStoryPositionSource(std::function<StoryPosition()> source) {
    PositionSource() = std::move(source);
}

std::shared_ptr<StoryGiftProxy> StoryGiftManager::Proxy() {
    return ProxyManager::StoryGift();
}

void StoryGiftManager::Init() {
    if (hasInit) return;
    hasInit = true;
    activityCDHelper = std::make_unique<PersistentCountdown>(kCountdownKey, kPauseTimeKey, SaveInterval);
    activityCDHelper->Resume();
    // A new moment beside the resumed time, so a kill soon after does not count from the old one.
    if (activityCDHelper->remaining > 0) activityCDHelper->SetRemaining(activityCDHelper->remaining);
    // The model holds whole seconds, so 59.8 is stored as 59.
    if (auto proxy = Proxy()) proxy->Model().countdown = static_cast<int32_t>(activityCDHelper->remaining);
    // The saved offer is on sale again from the start: its payment must find its product.
    StartProductRegistration();
}

bool StoryGiftManager::ShouldRequest() const {
    auto proxy = Proxy();
    auto user = ProxyManager::userProxy();
    // Without a registered position source there is no request; calling the empty function would
    // throw.
    if (!proxy || !user || !PositionSource()) return false;
    const StoryPosition at = PositionSource()();
    const StoryGiftConfigModel& saved = proxy->Model();
    if (!at.chapterHasFinishScene || !saved.enable) return false;
    // Short of coins means strictly below: with coin_num at 100, 99 coins pass and 100 do not.
    if (user->Model().CoinCount >= saved.coin_num) return false;
    if (!at.hasPart) return false;
    // Line first, then sequence within it. With a saved 3/5, the positions 3/5 and 4/0 pass, while
    // 3/4 does not.
    return at.lineId > saved.line_id ||
           (at.lineId == saved.line_id && at.lineSequence >= saved.line_sequence);
}

void StoryGiftManager::CheckOpenStoryGift() {
    if (ShouldRequest())
        ReqNewStoryGift();
    else
        Engine::Log::Info("StoryGiftManager: no story gift asked for at this chapter's end");
}

void StoryGiftManager::ReqNewStoryGift() {
    nlohmann::ordered_json body = {{"last_gift_show_ts", LastRemmondTimeStamp()},
                                   {"last_gift_show", LastRemmondSuccess()}};
    NetManager::Post<StoryGiftConfigModel>(
        kPath, body, 2, 2.0f,
        [](const NetResponse<StoryGiftConfigModel>& response) {
            if (!response.HasData()) {
                Engine::Log::Info("StoryGiftManager: the answer carries no story gift; nothing changes");
                return;
            }
            // The answer may come after the manager is gone, so it is looked up again rather than
            // captured.
            if (StoryGiftManager* self = Instance()) self->OnAnswer(*response.data);
        },
        [](const std::string& error) { Engine::Log::Info("StoryGiftManager: no answer: " + error); });
}

void StoryGiftManager::OnAnswer(StoryGiftConfigModel answer) {
    auto proxy = Proxy();
    if (!proxy) return;
    // Refers to the proxy's own model, so values of the old offer must be read before
    // SyncServerData runs.
    const StoryGiftConfigModel& saved = proxy->Model();
    // The trigger values are not taken from the answer: the saved ones are copied in, so that
    // storing it keeps them.
    answer.coin_num = saved.coin_num;
    answer.line_id = saved.line_id;
    answer.line_sequence = saved.line_sequence;
    // Saved even without a gift, since the next request sends this flag and the time below.
    SetLastRemmondSuccess(answer.need_recommend);
    const int64_t serverNow = ServerClock::Instance().GetServerNow();
    // A negative server time counts as unknown, and the device clock stands in.
    SetLastRemmondTimeStamp(serverNow >= 0 ? serverNow : TimeUtility::GetNowUnixSeconds());
    if (answer.gift) {
        // Taken before SyncServerData replaces the saved offer; RecordUpDown compares the new
        // price with this one.
        if (saved.gift) {
            SetLastRemmondPrice(PriceInCents(saved.gift->real_price));
            SetLastRemmondLevel(saved.level);
        }
        SyncServerData(answer);
    }
    if (answer.need_recommend && proxy->HasStoryGift()) {
        CustomGiftData data;
        // The refresh waits until the dialog closes; the return below keeps it from also running
        // now.
        data.OnCloseCallBack = [] {
            if (StoryGiftManager* self = Instance()) self->AfterAnswer();
        };
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::CustomGiftDialog, std::any(data), true, false);
        return;
    }
    AfterAnswer();
}

void StoryGiftManager::AfterAnswer() {
    RaiseRefresh();
}

void StoryGiftManager::SyncServerData(const StoryGiftConfigModel& model) {
    auto proxy = Proxy();
    if (!proxy) return;
    proxy->UpdateConfig(model);
    StartProductRegistration();
    // Read back after the update, so the countdown follows what the proxy now holds.
    const StoryGiftConfigModel& m = proxy->Model();
    if (m.enable && m.countdown > 0 && m.gift) {
        // Update drops the helper when an offer ends, so a later offer needs a new one.
        if (!activityCDHelper)
            activityCDHelper =
                std::make_unique<PersistentCountdown>(kCountdownKey, kPauseTimeKey, SaveInterval);
        activityCDHelper->SetRemaining(static_cast<float>(m.countdown));
    } else if (activityCDHelper) {
        // Zero rather than a reset here leaves both the drop and the refresh to Update.
        activityCDHelper->SetRemaining(0);
    }
}

void StoryGiftManager::StartProductRegistration() {
    auto proxy = Proxy();
    std::vector<IAPOrderModel> orders;
    if (proxy && proxy->Model().gift && !proxy->Model().gift->purchase_id.empty()) {
        const StoryGiftConfig& gift = *proxy->Model().gift;
        IAPOrderModel order;
        order.PurchaseId = gift.purchase_id;
        order.price = gift.real_price;
        order.Scene = "story_gift";
        order.rewards = gift.prizes;
        orders.push_back(std::move(order));
    }
    // Known to the purchase manager at once; it tells the store when the store is ready.
    if (!orders.empty()) IAPManager::Instance().AddProducts(orders, IAPPurchaseHandleCode::StoryGift);
}

bool StoryGiftManager::HasEntry() const {
    auto proxy = Proxy();
    return activityCDHelper && proxy && proxy->HasStoryGift();
}

float StoryGiftManager::CurrentCD() const {
    return activityCDHelper ? activityCDHelper->remaining : 0.0f;
}

std::string StoryGiftManager::CurrentCDFormat() const {
    return GiftCountdownText(CurrentCD());
}

int64_t StoryGiftManager::LastRemmondTimeStamp() {
    return Setting<int64_t>(kStoryGiftTimestamp, 0);
}
void StoryGiftManager::SetLastRemmondTimeStamp(int64_t value) {
    SetSetting(kStoryGiftTimestamp, value);
}
bool StoryGiftManager::LastRemmondSuccess() {
    return Setting<bool>(kStoryGiftRecommend, false);
}
void StoryGiftManager::SetLastRemmondSuccess(bool value) {
    SetSetting(kStoryGiftRecommend, value);
}
int32_t StoryGiftManager::LastRemmondPrice() {
    return Setting<int32_t>(kStoryGiftLastPrice, 0);
}
void StoryGiftManager::SetLastRemmondPrice(int32_t value) {
    SetSetting(kStoryGiftLastPrice, value);
}
int32_t StoryGiftManager::LastRemmondLevel() {
    return Setting<int32_t>(kStoryGiftLastLevel, 0);
}
void StoryGiftManager::SetLastRemmondLevel(int32_t value) {
    SetSetting(kStoryGiftLastLevel, value);
}

std::string StoryGiftManager::RecordUpDown() const {
    auto proxy = Proxy();
    if (!proxy || !proxy->Model().gift) return {};
    const int32_t price = PriceInCents(proxy->Model().gift->real_price);
    const int32_t last = LastRemmondPrice();
    // With 499 saved, 599 gives "up", 499 "normal" and 299 "down". With no earlier price saved the
    // last one is 0, so a paid gift reads "up".
    return price == last ? "normal" : price > last ? "up" : "down";
}

void StoryGiftManager::Update() {
    if (!activityCDHelper) return;
    activityCDHelper->Tick();
    if (activityCDHelper->remaining <= 0) {
        // Dropped before the refresh, so HasEntry is already false when listeners ask, and later
        // updates do not raise it again.
        activityCDHelper.reset();
        RaiseRefresh();
    }
}

}  // namespace DrelkGame
