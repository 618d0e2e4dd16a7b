/*
 * Decides when the tracking guide may be offered and pays its coin reward one time. State lives in
 * the preferences: daily counters that Init clears on a new day, a flag for a request in progress,
 * and a lasting mark that the reward was given. The two answer handlers, one for a status and one
 * for text, meet in GrantOnce, which checks that mark. Init has to run before the counters are
 * consulted, or they still hold an earlier day's values.
 */
#include "ads/ATTManager.h"

#include <charconv>
#include <system_error>

#include "ads/ATTGuideDialog.h"
#include "ads/AdManager.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProgressSave.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {
namespace {

using Prefs = Engine::Preferences;

// A whole decimal number, else 0.
template <class T>
T ParseOr0(const std::string& text) {
    // The whole text has to be consumed: "-1" gives -1, while "12a", an empty text or a number too
    // large for T gives 0.
    T value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

void Add(const char* key) {
    Prefs::SetInt(key, Prefs::GetInt(key, 0) + 1);
    ProgressSave::Now();
}

}  // namespace

void ATTManager::Init() {
    const int64_t now = TimeUtility::GetNowUnixSeconds();
    const int64_t stored = ParseOr0<int64_t>(Prefs::GetString(ATTShowTime, "0"));
    // With nothing stored the time is 0, a day in 1970, so a first start also resets. The reset
    // comes before the count below, which leaves EnterGameCount at 1 after the day's first start.
    if (!TimeUtility::IsSameDay(TimeUtility::FromUnixSeconds(stored), TimeUtility::FromUnixSeconds(now))) {
        for (const char* key : {EnterGameCount, CanydGameToHome, EnterGameState, TaskShowTime})
            Prefs::SetInt(key, 0);
        Prefs::SetString(ATTShowTime, std::to_string(now));
    }
    AddEnterGameTimeCount();
}

void ATTManager::AddEnterGameTimeCount() {
    Add(EnterGameCount);
}

void ATTManager::AddCanydGameToHomeCount() {
    Add(CanydGameToHome);
}

bool ATTManager::HomeGetAttreward() {
    if (Prefs::GetInt(HasShowATTDialogKey, 0) != 0) return false;
    const bool answered = Prefs::GetInt(EnterGameState, 0) != 0;
    // Equality, not a minimum: the offer comes at the day's second start or after one return home.
    // EnterGameState then blocks a repeat until Init clears it.
    if (!answered && (Prefs::GetInt(EnterGameCount, 0) == 2 || Prefs::GetInt(CanydGameToHome, 0) == 1)) {
        Prefs::SetInt(EnterGameState, 1);
        ProgressSave::Now();
        return true;
    }
    return false;
}

bool ATTManager::CanGetATTReward(bool needTime) {
    if (needTime) {
        auto* settings = Framework::Components::Get<Framework::SettingComponent>();
        const int64_t regist = settings ? ParseOr0<int64_t>(settings->GetString("registTime", "0")) : 0;
        // A difference of 2 days still passes and 3 does not. A missing or unreadable registration
        // time reads as 0 and skips this limit.
        if (regist != 0 && TimeUtility::GetDayDifference(regist, TimeUtility::GetNowUnixSeconds()) > 2)
            return false;
    }
    return Prefs::GetInt(HasShowATTDialogKey, 0) == 0;
}

bool ATTManager::GetTaskShowTimes() {
    // True at counts 0 and 1, so two SetTaskShow calls use up the day.
    return Prefs::GetInt(TaskShowTime, 0) < 2;
}

void ATTManager::SetTaskShow() {
    Add(TaskShowTime);
}

bool ATTManager::GetAttCacheRewardState() {
    return Prefs::GetInt(AttCachestate, 0) > 0;
}

bool ATTManager::GrantOnce() {
    if (Prefs::GetInt(HasShowATTDialogKey, 0) != 0) {
        Engine::Log::Info("ATTManager: the tracking reward was given before; nothing again");
        return false;
    }
    {
        // The batch lives just for this block, so it has ended before the dialog callback below
        // runs.
        ProgressSave::Batch write;
        if (auto user = ProxyManager::userProxy()) user->AddCoin(CoinCount, true);
        Prefs::SetInt(HasShowATTDialogKey, 1);
    }
    if (ShowGrantedReward) ShowGrantedReward(CoinCount);
    return true;
}

void ATTManager::HandleATTRequestAuthorization(ATTAuthorizationStatus status) {
    if (status == ATTAuthorizationStatus::ATTAuthorizationStatusSystemTooLow) return;
    ShowTypeStr = Prefs::GetString(AttCacheType, "");
    if (status != ATTAuthorizationStatus::ATTAuthorizationStatusAuthorized) return;
    GrantOnce();
}

void ATTManager::HandleATTRequestAuthorization(const std::string& result) {
    Engine::Log::Debug("HandleATTRequestAuthorization==" + result);
    const int32_t status = ParseOr0<int32_t>(result);
    // -1 leaves the guide open and reports nothing. Text that is not a number parses to 0 and
    // counts as "not allow".
    if (status == -1) return;
    UIExtension::CloseUIForm(UIExtension::UI(), ATTGuideDialog::FormId);
    if (status == 3) {
        GameEventTracker::TrackAttResult("allow");
        GrantOnce();
    } else {
        GameEventTracker::TrackAttResult("not allow");
    }
    // Runs after a refusal as well as after consent, since ads start either way.
    AdManager::Instance().Init();
}

}  // namespace DrelkGame
