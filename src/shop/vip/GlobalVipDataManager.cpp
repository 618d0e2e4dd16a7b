/*
 * Keeps the state of the three club tiers: when each ends, which daily rewards were taken, and the
 * daily counters and sign-in streak. End times live in the settings, and the other records are
 * JSON texts in the preferences. The has...Vip flags and remaining times are derived from the end
 * times, once a second through a ticker object and again when the app returns. Init has to run
 * first. When a tier starts or ends, events tell the lives and the club screen.
 */
#include "shop/vip/GlobalVipDataManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "foundations/constant/Constant.h"
#include "foundations/time/DateTimeText.h"
#include "foundations/time/GameClock.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "match/PuzzleMatchManager.h"
#include "player/proxy/UserProxy.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/IAPManager.h"
#include "shop/IAPShopListDataManager.h"
#include "story/StoryLineManager.h"

namespace DrelkGame {

namespace {
constexpr int kCoin = 3, kDiamond = 2, kLiveLimit = 101;
constexpr int kGloves = 1001, kRollBack = 1002, kMagnet = 1004;
// Periods are in seconds, so they can be added straight to the time from Now().
constexpr int64_t kSliverPeriod = GlobalVipDataManager::SLIVER_VIP_DAY * GlobalVipDataManager::kDaySeconds;
constexpr int64_t kGoldPeriod = GlobalVipDataManager::GOLD_VIP_DAY * GlobalVipDataManager::kDaySeconds;
constexpr int64_t kNewPeriod = GlobalVipDataManager::NEW_VIP_DAY * GlobalVipDataManager::kDaySeconds;

// May be null, so callers test it: reads then fall back to a default and writes are skipped.
Framework::SettingComponent* Settings() {
    return Framework::Components::Get<Framework::SettingComponent>();
}

// With no stored value or no settings the result is -1. That lies before any current time, so the
// tier counts as ended and can be started.
int64_t EndTime(const char* key) {
    auto* s = Settings();
    return s ? s->GetInt64(key, -1) : -1;
}

// Saved at once, so an end time does not wait for a later save.
void SetEndTime(const char* key, int64_t value) {
    if (auto* s = Settings()) {
        s->SetInt64(key, value);
        s->Save();
    }
}

// Never negative: an end of 1000 at time 900 leaves 100, while at 1000 or later, or with an end of
// -1, it is 0.
int64_t Remaining(int64_t end, int64_t now) {
    return now < end ? end - now : 0;
}

// Drives the countdown from the frame loop and re-derives the tiers when the app comes back.
class GlobalVipTicker : public Engine::MonoBehaviour {
  public:
    void Update() override {
        if (GlobalVipDataManager::HasInstance())
            GlobalVipDataManager::Instance().Tick(Engine::Time::unscaledDeltaTime());
    }
    // Focus and pause can both report the same return. The second call normally finds the flags
    // already up to date, so it sends no further end events.
    void OnApplicationFocus(bool focused) override {
        if (focused && GlobalVipDataManager::HasInstance()) GlobalVipDataManager::Instance().OnAppResumed();
    }
    void OnApplicationPause(bool paused) override {
        if (!paused && GlobalVipDataManager::HasInstance()) GlobalVipDataManager::Instance().OnAppResumed();
    }
};

// Kept outside the manager, so that a new manager's Init finds the existing object instead of
// adding a second ticker, which would count time twice.
Engine::Ref<Engine::GameObject>& TickerHost() {
    static Engine::Ref<Engine::GameObject> host;
    return host;
}

template <class T>
bool ParseRecord(const std::string& text, T& out) {
    // The false argument makes bad JSON come back as discarded instead of throwing. A field of the
    // wrong type still throws in get, hence the catch; out is assigned only when the whole
    // conversion succeeded.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    try {
        out = j.get<T>();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int UserSliver() {
    auto user = ProxyManager::userProxy();
    return user ? user->Model().SliverCoinCount : 0;
}
int UserCrystal() {
    auto user = ProxyManager::userProxy();
    return user ? user->Model().CrystalCount : 0;
}
}  // namespace

int64_t GlobalVipDataManager::Now() {
    return GameClock::UtcNow();
}

int GlobalVipDataManager::Random(int lo, int hi) const {
    // The replacement function, when set, gets both bounds as inclusive. The engine's integer
    // range leaves out its upper bound, so 30 to 80 is asked for as 30 to 81.
    if (randomInclusive) return randomInclusive(lo, hi);
    return Engine::Random::Range(lo, hi + 1);
}

int64_t GlobalVipDataManager::sliver_vip_end_time() {
    return EndTime(kSliverEndKey);
}
void GlobalVipDataManager::set_sliver_vip_end_time(int64_t value) {
    SetEndTime(kSliverEndKey, value);
}
// "Diamond" in the names of this class means the gold tier, as the key shows; "new" means the
// crown.
int64_t GlobalVipDataManager::diamond_vip_end_time() {
    return EndTime(kGoldEndKey);
}
void GlobalVipDataManager::set_diamond_vip_end_time(int64_t value) {
    SetEndTime(kGoldEndKey, value);
}
int64_t GlobalVipDataManager::new_vip_end_time() {
    return EndTime(kNewEndKey);
}
void GlobalVipDataManager::set_new_vip_end_time(int64_t value) {
    SetEndTime(kNewEndKey, value);
}
bool GlobalVipDataManager::Has_Pop_Ctystal_Gift() {
    auto* s = Settings();
    return s && s->GetBool(kCrystalGiftKey, false);
}
void GlobalVipDataManager::Set_Has_Pop_Ctystal_Gift(bool value) {
    if (auto* s = Settings()) {
        s->SetBool(kCrystalGiftKey, value);
        s->Save();
    }
}

// The order counts: LoadRecords has to come before UpdateJoinNum, which changes and saves the
// loaded record. The initialized flag is set last, so Tick does nothing until all is ready, and a
// second call returns without rebuilding the tiers.
void GlobalVipDataManager::Init() {
    if (initialized) return;
    BuildLevelDatas();
    // Null when the row is absent. The club panel then hides its buy button; the rest of the
    // manager works without the row.
    VIpShopData = IAPShopListDataManager::Instance().GetShopRowById(VIP_SHOP_ID);
    if (!VIpShopData)
        Engine::Log::Warning("GlobalVipDataManager: the shop has no row 37; the crown tier cannot be bought");
    LoadRecords();
    UpdateSliverGoldTimeState();
    UpdateJoinNum();
    if (!TickerHost()) {
        Engine::GameObject* host = Engine::GameObject::Create("GlobalVipDataManager");
        Engine::Object::DontDestroyOnLoad(host);
        host->AddComponent<GlobalVipTicker>();
        TickerHost() = host;
    }
    initialized = true;
}

void GlobalVipDataManager::BuildLevelDatas() {
    // GetVipLevelData hands out pointers into this vector, so it may not be refilled or resized
    // once they are in use.
    vipLevelDatas.clear();
    VipRewardEntry sliver;
    sliver.level = VipLevel::Sliver;
    sliver.rewards = {{kCoin, "", 100}, {kLiveLimit, "", 900}, {kGloves, "", 1}};
    sliver.extraLives = 2;
    sliver.dailyFreeSlots = 5;
    VipRewardEntry gold;
    gold.level = VipLevel::Gold;
    gold.rewards = {{kDiamond, "", 200}, {kLiveLimit, "", 900}, {kRollBack, "", 1}};
    gold.diamondBonusRate = 0.25f;
    VipRewardEntry crown;
    crown.level = VipLevel::CrownVIP;
    crown.rewards = {{kCoin, "", 200}, {kLiveLimit, "", 1800}, {kMagnet, "", 1}};
    crown.coinBonusRate = 0.25f;
    vipLevelDatas = {sliver, gold, crown};
}

void GlobalVipDataManager::LoadRecords() {
    // An unreadable record starts again; its text is kept aside and the end times are untouched.
    auto load = [](const char* key, auto& record, auto&& save) {
        // Returns true only if an existing record was read. A missing one is written with its
        // default values, so the key exists from then on.
        if (!Engine::Preferences::HasKey(key)) {
            save();
            return false;
        }
        const std::string text = Engine::Preferences::GetString(key);
        if (ParseRecord(text, record)) return true;
        Engine::Log::Error(Engine::Str("GlobalVipDataManager: \"", key,
                                       "\" cannot be read; a new record is used, ",
                                       "the old text is kept as \"", key, ".unreadable\""));
        // Set before save(), which flushes the preferences, so the kept text and the fresh record
        // are written out together.
        Engine::Preferences::SetString(std::string(key) + ".unreadable", text);
        record = std::decay_t<decltype(record)>{};
        save();
        return false;
    };
    load(kDailySignKey, dailySignRecord, [this] { SaveDailySign(); });
    hasPersistedRecord = true;
    // The daily counters are checked only for a record that was really loaded; a new one has just
    // been created with its defaults.
    if (load(kPersistedKey, persistedData, [this] { SavePersistedData(); })) CheckUpdateVipPersistedData();
}

// Three cases: no stored date seeds the count with 10000 to 20000, an earlier day adds to it, and
// an unreadable date leaves it alone. The same day changes nothing.
void GlobalVipDataManager::UpdateJoinNum() {
    auto* s = Settings();
    const std::string stored = s ? s->GetString(kJoinDateKey, "") : std::string();
    const DateTime now = DateTime::Now();
    if (stored.empty()) {
        persistedData.joinNum = Random(10000, 20000);
    } else if (auto last = DateTimeText::ParseJson(stored)) {
        if (!TimeUtility::IsSameDay(*last, now)) {
            const int days = TimeUtility::GetDaysCeil(*last, now);
            // One draw per day, so 3 days away add between 90 and 240. Zero or fewer days add
            // nothing.
            for (int i = 0; i < days; ++i) persistedData.joinNum += Random(30, 80);
            persistedData.enteredToday = false;
        }
    } else {
        Engine::Log::Warning(Engine::Str("GlobalVipDataManager: \"", kJoinDateKey, "\" holds \"", stored,
                                         "\", not a date; the member count stays"));
    }
    SavePersistedData();
    if (s) {
        // Written in every case, so an unreadable date is replaced and the next start can count
        // from today.
        s->SetString(kJoinDateKey, DateTimeText::ToJson(now));
        s->Save();
    }
}

void GlobalVipDataManager::SavePersistedData() {
    Engine::Preferences::SetString(kPersistedKey, ToJsonText(persistedData));
    Engine::Preferences::Save();
}

void GlobalVipDataManager::SaveDailySign() {
    Engine::Preferences::SetString(kDailySignKey, ToJsonText(dailySignRecord));
    Engine::Preferences::Save();
}

// Computed from the stored end time on each call, unlike the member sliverRemainTime, which holds
// the value of the last refresh.
int64_t GlobalVipDataManager::GetSliverRemainTime() const {
    return Remaining(sliver_vip_end_time(), Now());
}
int64_t GlobalVipDataManager::GetDiamondRemainTime() const {
    return Remaining(diamond_vip_end_time(), Now());
}
int64_t GlobalVipDataManager::GetNewVipRemainTime() const {
    return Remaining(new_vip_end_time(), Now());
}

// Derives all flags and times anew from the stored end times. It sends no events; OnAppResumed
// does that by comparing the flags before and after this call.
void GlobalVipDataManager::UpdateSliverGoldTimeState() {
    sliverRemainTime = GetSliverRemainTime();
    // Time until one whole day fewer remains: 200000 seconds left give 27200 with 86400 to the
    // day.
    sliverNextRewardTime = sliverRemainTime % kDaySeconds;
    hasSliverVip = sliverRemainTime > 0;
    diamondRemainTime = GetDiamondRemainTime();
    diamondNextRewardTime = diamondRemainTime % kDaySeconds;
    hasDiamondVip = diamondRemainTime > 0;
    newVipRemainTime = GetNewVipRemainTime();
    newVipNextRewardTime = newVipRemainTime % kDaySeconds;
    hasNewVip = newVipRemainTime > 0;
}

void GlobalVipDataManager::Tick(float deltaTime) {
    // Before Init there are no tiers to count down.
    if (!initialized) return;
    // Checked before the frame's time is added, and reduced by 1 so that the remainder carries
    // over. After a long frame the following frames catch up one step each, which costs repeated
    // refreshes but loses no time, as the state comes from the clock and not from a count.
    if (secondAccumulator >= 1.0f) {
        secondAccumulator -= 1.0f;
        OnAppResumed();
    }
    secondAccumulator += deltaTime;
}

void GlobalVipDataManager::OnAppResumed() {
    // Copied before the refresh overwrites them. An end is the change from true to false, so each
    // event goes out once per ending and not on every tick.
    const bool sliver = hasSliverVip, gold = hasDiamondVip, crown = hasNewVip;
    UpdateSliverGoldTimeState();
    NotifyIfMaxLiveChanged();
    // All three flags are already new when the first event is sent, so a listener sees a
    // consistent state even if two tiers end in the same second.
    EventManager& events = EventManager::Instance();
    if (sliver && !hasSliverVip) events.NotifyEvent(Constant::Event::SliverVIPEnd, {});
    if (gold && !hasDiamondVip) events.NotifyEvent(Constant::Event::GoldVIPEnd, {});
    if (crown && !hasNewVip) events.NotifyEvent(Constant::Event::NewVIPEnd, {});
}

// The lives count up to the maximum with the tiers' extra lives: a maximum that moves is a change
// of the lives, so their refill starts (or stops) without waiting for a life to be spent. Not
// from Init: the lives have not read their own saved state yet, so the first tick tells them.
void GlobalVipDataManager::NotifyIfMaxLiveChanged() {
    const int maxLive = GetMaxLive();
    if (maxLive == m_NotifiedMaxLive) return;
    // Stored before the event, so a listener that leads back here finds the value unchanged and
    // does not set off a second notice.
    m_NotifiedMaxLive = maxLive;
    EventManager::Instance().NotifyEvent(Constant::Event::UserDataLiveChangeNotify, {});
}

// Takes no payment; the caller does that, inside the same save scope. While the tier runs it
// returns without extending it, unlike the crown.
void GlobalVipDataManager::StartSliverVip() {
    const int64_t now = Now();
    if (now < sliver_vip_end_time()) return;
    set_sliver_vip_end_time(now + kSliverPeriod);
    // The marks of an earlier period have to go, or a claim made today under the old one would
    // block the first reward of the new one. The reset does not save, so the save follows here.
    ResetDailyRewardGotDay(VipLevel::Sliver);
    SavePersistedData();
    // Refreshed right away so that the caller's redraw and the lives see the running tier without
    // waiting for the next tick.
    sliverRemainTime = GetSliverRemainTime();
    hasSliverVip = sliverRemainTime > 0;
    NotifyIfMaxLiveChanged();
}

// Starts the gold tier by the same rules as silver: nothing happens while it is running.
void GlobalVipDataManager::StartDiamondVip() {
    const int64_t now = Now();
    if (now < diamond_vip_end_time()) return;
    set_diamond_vip_end_time(now + kGoldPeriod);
    ResetDailyRewardGotDay(VipLevel::Gold);
    SavePersistedData();
    diamondRemainTime = GetDiamondRemainTime();
    hasDiamondVip = diamondRemainTime > 0;
    NotifyIfMaxLiveChanged();
}

void GlobalVipDataManager::StartNewVip() {
    const int64_t now = Now();
    const int64_t end = new_vip_end_time();
    // With 2 days left and a period of 7, the tier now ends in 9 days. The claim marks are kept:
    // the longer time changes the day index, but the claim's date still blocks a second reward
    // today.
    if (now < end) {
        // Bought again while it runs: the payment buys another period after the current one.
        set_new_vip_end_time(end + kNewPeriod);
    } else {
        set_new_vip_end_time(now + kNewPeriod);
        ResetDailyRewardGotDay(VipLevel::CrownVIP);
        SavePersistedData();
    }
    newVipRemainTime = GetNewVipRemainTime();
    newVipNextRewardTime = newVipRemainTime % kDaySeconds;
    hasNewVip = newVipRemainTime > 0;
    NotifyIfMaxLiveChanged();
}

// Sets the marks to values that cannot match a running tier: the day index is never -1 while time
// is left, and date 0 lies before every real date. Listeners are told here, but saving is left to
// the caller.
void GlobalVipDataManager::ResetDailyRewardGotDay(VipLevel level) {
    switch (level) {
        case VipLevel::CrownVIP:
            persistedData.crownRewardDay = -1;
            persistedData.crownRewardDate = 0;
            break;
        case VipLevel::Gold:
            persistedData.goldRewardDay = -1;
            persistedData.goldRewardDate = 0;
            break;
        case VipLevel::Sliver:
            persistedData.sliverRewardDay = -1;
            persistedData.sliverRewardDate = 0;
            break;
    }
    EventManager::Instance().NotifyEvent(Constant::Event::VIPDataChange, {});
}

// Counts whole days left, so it falls as time passes. With exactly 3 days left it is 3, one second
// later 2. It can therefore change soon after a claim, which is why CanGetGoldDailyReward also
// compares dates.
int GlobalVipDataManager::DayIndex(int64_t endTime, int64_t now) {
    return static_cast<int>((endTime - now) / kDaySeconds);
}

// Packs the date as year, month, day in decimal places, so a plain comparison orders the dates.
// Month 3, day 5 adds 305 to the year times 10000.
int GlobalVipDataManager::LocalDate(int64_t unixSeconds) {
    const DateTime d = TimeUtility::FromUnixSeconds(unixSeconds);
    return d.Year() * 10000 + d.Month() * 100 + d.Day();
}

bool GlobalVipDataManager::CanGetGoldDailyReward(VipLevel level) const {
    const int64_t now = Now();
    // A new day of the period, and a calendar date after the last claim's: the day index alone
    // goes back with the clock.
    const int today = LocalDate(now);
    // Despite the name this serves all tiers, with the crown as default. Three things must hold:
    // the tier runs, the day index differs from the claimed one, and the last claim's date is
    // before today.
    switch (level) {
        case VipLevel::Gold:
            return hasDiamondVip && persistedData.goldRewardDay != DayIndex(diamond_vip_end_time(), now) &&
                   persistedData.goldRewardDate < today;
        case VipLevel::Sliver:
            return hasSliverVip && persistedData.sliverRewardDay != DayIndex(sliver_vip_end_time(), now) &&
                   persistedData.sliverRewardDate < today;
        default:
            return hasNewVip && persistedData.crownRewardDay != DayIndex(new_vip_end_time(), now) &&
                   persistedData.crownRewardDate < today;
    }
}

// Only records the claim; the caller pays the reward. Index and date are taken from one reading of
// the clock, so they belong to the same moment. After this CanGetGoldDailyReward is false until
// the next day.
void GlobalVipDataManager::UpdateDailyRewardGotDay(VipLevel level) {
    const int64_t now = Now();
    switch (level) {
        case VipLevel::Gold:
            persistedData.goldRewardDay = DayIndex(diamond_vip_end_time(), now);
            persistedData.goldRewardDate = LocalDate(now);
            diamondNextRewardTime = diamondRemainTime % kDaySeconds;
            break;
        case VipLevel::Sliver:
            persistedData.sliverRewardDay = DayIndex(sliver_vip_end_time(), now);
            persistedData.sliverRewardDate = LocalDate(now);
            sliverNextRewardTime = sliverRemainTime % kDaySeconds;
            break;
        default:
            // The crown's marks are left alone when it is not running, though the save and the
            // event below still happen.
            if (hasNewVip) {
                persistedData.crownRewardDay = DayIndex(new_vip_end_time(), now);
                persistedData.crownRewardDate = LocalDate(now);
                newVipNextRewardTime = newVipRemainTime % kDaySeconds;
            }
            break;
    }
    SavePersistedData();
    EventManager::Instance().NotifyEvent(Constant::Event::VIPDataChange, {});
}

// Null before the tiers are built or for an unknown level. The pointer goes into vipLevelDatas and
// is not owned by the caller.
const VipRewardEntry* GlobalVipDataManager::GetVipLevelData(VipLevel level) const {
    for (const VipRewardEntry& e : vipLevelDatas)
        if (e.level == level) return &e;
    return nullptr;
}

// The id is ignored: whatever product is asked for, the answer is the crown's entry.
const VipRewardEntry* GlobalVipDataManager::GetVipLevelDataByPurchaseId(const std::string&) const {
    return GetVipLevelData(VipLevel::CrownVIP);
}

// True from 100 coins on. The tier must not be running, since starting it again would do nothing.
bool GlobalVipDataManager::CanActiviteSliver() const {
    return !hasSliverVip && UserSliver() > 99;
}
bool GlobalVipDataManager::CanActiviteGold() const {
    return !hasDiamondVip && UserCrystal() > 19;
}

// Any one reason is enough: a reward to claim, the club not yet visited today without a running
// gold tier, or the means to start silver or gold.
bool GlobalVipDataManager::HasVipRedDot() const {
    if (CanGetGoldDailyReward(VipLevel::Sliver) || CanGetGoldDailyReward(VipLevel::Gold) ||
        CanGetGoldDailyReward(VipLevel::CrownVIP))
        return true;
    if (hasPersistedRecord && !persistedData.enteredToday && !hasDiamondVip) return true;
    if (!hasSliverVip && UserSliver() > 99) return true;
    return !hasDiamondVip && UserCrystal() > 19;
}

// Saved at once, so the reminder for an unvisited club stays off after a restart on the same day.
void GlobalVipDataManager::EnterVipPage() {
    persistedData.enteredToday = true;
    SavePersistedData();
}

// The first call of a day zeroes both counters, and later ones return at once. The four methods
// below that read or raise these counters call it first, so a session that runs past midnight
// starts the new day from zero.
void GlobalVipDataManager::CheckUpdateVipPersistedData() {
    if (!TimeUtility::IsFirstTimeToday(kDataUpdateDayKey)) return;
    persistedData.freeSlotUsedToday = 0;
    persistedData.autoPopupToday = 0;
    SavePersistedData();
    if (auto* s = Settings()) s->Save();
}

int GlobalVipDataManager::GetTodayFreeSlotRemainCount(bool sliverVip) {
    CheckUpdateVipPersistedData();
    if (!sliverVip) return 0;
    const VipRewardEntry* sliver = GetVipLevelData(VipLevel::Sliver);
    // With 5 slots a day and 2 used, 3 remain. The day check has already run, so yesterday's use
    // does not count.
    return (sliver ? sliver->dailyFreeSlots : 0) - persistedData.freeSlotUsedToday;
}
void GlobalVipDataManager::AddTodayFreeSlotUseCount() {
    CheckUpdateVipPersistedData();
    ++persistedData.freeSlotUsedToday;
    SavePersistedData();
}
int GlobalVipDataManager::GetTodayAutoPopupTime() {
    CheckUpdateVipPersistedData();
    return persistedData.autoPopupToday;
}
void GlobalVipDataManager::AddTodayAutoPopupTime() {
    CheckUpdateVipPersistedData();
    ++persistedData.autoPopupToday;
    SavePersistedData();
}

// The club opens from a chapter index of 4 on. chapterPosition, when set, replaces the player's
// own progress; without a user the answer is false.
bool GlobalVipDataManager::Enable() const {
    if (chapterPosition) return chapterPosition() > 3;
    auto user = ProxyManager::userProxy();
    return user && StoryLineManager::GetChapterIndex(user->Model().ChapterID) > 3;
}

// Returns only the lives added by running tiers, not the whole maximum. The entries add up, so
// overlapping tiers stack. NotifyIfMaxLiveChanged compares this sum to find a change.
int GlobalVipDataManager::GetMaxLive() const {
    int sum = 0;
    for (const VipRewardEntry& e : vipLevelDatas)
        if ((e.level == VipLevel::Sliver && hasSliverVip) || (e.level == VipLevel::Gold && hasDiamondVip) ||
            (e.level == VipLevel::CrownVIP && hasNewVip))
            sum += e.extraLives;
    return sum;
}

// Adds up like GetMaxLive. BuildLevelDatas sets extraMoves for none of the tiers, so the sum rests
// on the field's default.
int GlobalVipDataManager::GetLevelMoves() const {
    int sum = 0;
    for (const VipRewardEntry& e : vipLevelDatas)
        if ((e.level == VipLevel::Sliver && hasSliverVip) || (e.level == VipLevel::Gold && hasDiamondVip) ||
            (e.level == VipLevel::CrownVIP && hasNewVip))
            sum += e.extraMoves;
    return sum;
}

// A fraction, not a percentage: 0.25 while the crown runs, and 0 otherwise.
float GlobalVipDataManager::GetCoinBonusRate() const {
    const VipRewardEntry* crown = GetVipLevelData(VipLevel::CrownVIP);
    return hasNewVip && crown ? crown->coinBonusRate : 0.0f;
}
float GlobalVipDataManager::GetDiamondBonusRate() const {
    const VipRewardEntry* gold = GetVipLevelData(VipLevel::Gold);
    return hasDiamondVip && gold ? gold->diamondBonusRate : 0.0f;
}

// Goes by purchase counts and looks at no end time, so it is not the same question as
// hasDiamondVip or hasNewVip.
bool GlobalVipDataManager::HasActiveGoldVip() const {
    IAPShopListDataManager& shop = IAPShopListDataManager::Instance();
    return shop.GetPurchaseCount(VIP_SHOP_ID) > 0 || shop.GetPurchaseCount(WEEK_VIP_SHOP_ID) > 0 ||
           shop.GetPurchaseCount(MONTH_VIP_SHOP_ID) > 0;
}

void GlobalVipDataManager::CheckShowCrystalGift(bool needCheckMain) {
    Framework::UIComponent* ui = UIExtension::UI();
    // Needs an open club, a gift not marked as shown, and money already spent. The mark is only
    // read here; opening the dialog does not set it in this method.
    if (!Enable() || Has_Pop_Ctystal_Gift() || IAPManager::IAPPurchasedCost() <= 0.0f) return;
    if (UIExtension::HasUIForm(ui, UIFormType::ShopDialog)) return;
    if (needCheckMain && !UIExtension::HasUIForm(ui, UIFormType::MainPageUI)) return;
    UIExtension::OpenUIForm(ui, UIFormType::GoldBenefitsGuideDialog, std::any(), true, false);
}

void GlobalVipDataManager::CheckShowGoldVipGuide(std::function<void()> continueShowAd) {
    const int level = currentLevel ? currentLevel() : PuzzleMatchManager::CurrentLevel();
    // The day check stands last on purpose: it is reached only when the other conditions allow the
    // dialog, so the day's one showing is not used up by a call that could not show it.
    if (!Enable() || hasNewVip || level < 25 || !TimeUtility::IsFirstTimeToday(kGoldGuideDayKey)) {
        if (continueShowAd) continueShowAd();
        return;
    }
    if (auto* s = Settings()) s->Save();
    auto data = std::make_shared<VipGuideData>();
    // The continuation runs exactly here or above, never both: at once when no dialog is shown,
    // otherwise handed to the dialog as its close action.
    data->onClose = std::move(continueShowAd);
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::GoldVIPGuideDialog, std::any(data), false, false);
}

// Not a plain getter: it moves the streak on and saves. A last sign-in yesterday turns 4 into 5, a
// gap of two or more days restarts at 1, and a second call on the same day changes nothing. With
// the clock set back, days is negative and the streak stays as it is.
int GlobalVipDataManager::GetConsecutiveSignInDay() {
    const DateTime now = TimeUtility::FromUnixSeconds(Now());
    const int64_t today = now.DayNumber();
    const int64_t last = DateTime(dailySignRecord.lastSignTicks).DayNumber();
    const int64_t days = today - last;
    if (days > 0) dailySignRecord.gotToday = false;
    if (days == 1) {
        ++dailySignRecord.signDays;
        dailySignRecord.lastSignTicks = now.Ticks();
    } else if (days > 1) {
        dailySignRecord.signDays = 1;
        dailySignRecord.lastSignTicks = now.Ticks();
    }
    SaveDailySign();
    return dailySignRecord.signDays;
}

bool GlobalVipDataManager::HasTodayBenefitsDailyGet() {
    // Called for its side effect: on a new day it clears gotToday, which would otherwise still
    // report yesterday's reward.
    GetConsecutiveSignInDay();
    return dailySignRecord.gotToday;
}

void GlobalVipDataManager::GetBenefitsDailyReward() {
    dailySignRecord.gotToday = true;
    SaveDailySign();
}

int GlobalVipDataManager::GetDailyCrystalCount() {
    const int d = GetConsecutiveSignInDay();
    int index = static_cast<int>(dailyCrystal.size()) - 1;
    // Before the claim this is today's amount, afterwards the next day's. With a table of 7, day 3
    // reads index 2 and then 3. From day 7 on the condition fails and the last entry stays in use.
    if (index >= d) index = std::max(0, d - 1) + (dailySignRecord.gotToday ? 1 : 0);
    return dailyCrystal[std::min<size_t>(index, dailyCrystal.size() - 1)];
}

int GlobalVipDataManager::GetDailySliverCount() {
    const int d = GetConsecutiveSignInDay();
    int index = static_cast<int>(dailySliver.size()) - 1;
    if (index >= d) index = std::max(0, d - 1) + (dailySignRecord.gotToday ? 1 : 0);
    // Same rule as for the crystals, on the coin table. The limit holds the index to the last
    // entry when the step after a claim would pass the end.
    return dailySliver[std::min<size_t>(index, dailySliver.size() - 1)];
}

}  // namespace DrelkGame
