/*
 * Holds one configured offer open until a saved deadline and registers its product for purchase.
 * SetModel stores a configuration and a fresh deadline, while Awake reads the old deadline back;
 * both then register the product and set the countdown from the deadline. Update ticks that
 * countdown, and the CanShow methods combine it with the configuration, the clock and the daily
 * count.
 */
#include "shop/gifts/SpecialGiftManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "foundations/counter/PersistentCountdown.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "player/proxy/SpecialGiftProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shop/IAPManager.h"
#include "shop/gifts/GiftCountdownText.h"

namespace DrelkGame {

namespace {

Framework::SettingComponent* Settings() {
    return Framework::Components::Get<Framework::SettingComponent>();
}

}  // namespace

SpecialGiftManager::SpecialGiftManager() = default;
SpecialGiftManager::~SpecialGiftManager() = default;

const SpecialGiftData& SpecialGiftManager::GiftData() const {
    // Static, so the returned reference outlives the call when there is no proxy.
    static const SpecialGiftData empty;
    auto proxy = ProxyManager::SpecialGiftProxy();
    return proxy ? proxy->Model() : empty;
}

void SpecialGiftManager::Awake() {
    auto* settings = Settings();
    // Read before InitCounter, which works out the time left from it.
    deadline = settings ? settings->GetObject<int64_t>(kDeadLine, 0) : 0;
    StartProductRegistration();
    InitCounter();
}

void SpecialGiftManager::SetModel(const SpecialGiftData& data) {
    // Comes first because the registration and countdown below read the configuration back through
    // GiftData.
    if (auto proxy = ProxyManager::SpecialGiftProxy()) proxy->UpdateConfig(data);
    deadline = TimeUtility::GetNowUnixSeconds() + data.countdown;
    if (auto* settings = Settings()) {
        settings->SetObject(kDeadLine, deadline);
        settings->Save();
    }
    StartProductRegistration();
    InitCounter();
}

// The countdown runs to the deadline: a restart resumes it where it stands, never at full length.
void SpecialGiftManager::InitCounter() {
    if (GiftData().countdown <= 0) {
        // Without a helper, CurrentCD gives 0 and the entrance stays closed.
        activityCDHelper.reset();
        return;
    }
    // Set at 1000 with a countdown of 3600, the deadline is 4600; a restart at 2800 leaves 1800. A
    // clock moved back to 500 would leave 4100, so the cap holds it at 3600. A passed deadline
    // gives 0.
    const int64_t left = std::max<int64_t>(0, deadline - TimeUtility::GetNowUnixSeconds());
    StartCountDown(static_cast<float>(std::min<int64_t>(left, GiftData().countdown)));
}

void SpecialGiftManager::StartCountDown(float seconds) {
    if (!activityCDHelper)
        activityCDHelper = std::make_unique<PersistentCountdown>(kCountdownKey, kPauseTimeKey, SaveInterval);
    activityCDHelper->SetRemaining(seconds);
}

bool SpecialGiftManager::CanShowEntrance() const {
    const SpecialGiftData& data = GiftData();
    // The helper counts by ticks and the deadline by the clock, and either one can close the
    // offer.
    return data.enable && activityCDHelper && activityCDHelper->remaining > 0 &&
           TimeUtility::GetNowUnixSeconds() < deadline;
}

bool SpecialGiftManager::CanShowGiftDialog() {
    // With pop_num at 2, counts 0 and 1 pass. Asking does not count as showing: AddShowCounter has
    // to be called for that.
    return ShowCounter.GetCount() < GiftData().pop_num && CanShowEntrance();
}

int SpecialGiftManager::DayCount() {
    return ShowCounter.GetCount();
}

void SpecialGiftManager::AddShowCounter() {
    ShowCounter.Increase();
}

float SpecialGiftManager::CurrentCD() const {
    return activityCDHelper ? activityCDHelper->remaining : 0.0f;
}

std::string SpecialGiftManager::CurrentCDFormat() const {
    return GiftCountdownText(CurrentCD());
}

// Known to the purchase manager at once; it tells the store when the store is ready.
void SpecialGiftManager::StartProductRegistration() {
    AddProductToIap();
}

void SpecialGiftManager::AddProductToIap() {
    const SpecialGiftData& data = GiftData();
    if (!data.gift || data.gift->purchase_id.empty()) return;
    IAPOrderModel order;
    order.PurchaseId = data.gift->purchase_id;
    order.price = data.gift->real_price;
    order.Scene = "special_gift";
    order.rewards = data.gift->prizes;
    IAPManager::Instance().AddProducts({order}, IAPPurchaseHandleCode::SpecialGift);
}

void SpecialGiftManager::Update() {
    if (activityCDHelper) activityCDHelper->Tick();
}

void SpecialGiftManager::OnApplicationPause(bool paused) {
    // The focus flag is not a pause flag: only a real pause stamps and resumes the time.
    if (activityCDHelper) activityCDHelper->OnPause(paused);
}

}  // namespace DrelkGame
