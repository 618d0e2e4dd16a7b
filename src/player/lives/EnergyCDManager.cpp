#include "player/lives/EnergyCDManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundations/time/GameClock.h"
#include "foundations/time/IRealTimeSource.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "player/item/BoosterStore.h"
#include "player/proxy/UserProxy.h"
#include "player/util/IntText.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Preferences;
using Engine::Str;

namespace {

// Marks above this are tick counts of an older save form (local date-time ticks), not seconds.
constexpr int64_t kTicksMarkFloor = 100'000'000'000'000LL;

std::shared_ptr<UserProxy> User() {
    return ProxyManager::userProxy();
}

int32_t LiveCount() {
    auto user = User();
    return user ? user->Model().LiveCount : 0;
}

EventDelegate LiveHandler(EnergyCDManager* self, void (EnergyCDManager::*method)(const EventArgs&)) {
    return EventDelegate(self, "OnLiveChanged", [self, method](const EventArgs& a) { (self->*method)(a); });
}

// The UTC second a stored pause mark names; 0 when there is none or it does not read.
int64_t ReadPauseMark(const std::string& text) {
    std::optional<int64_t> mark = IntText::ParseInt64(text);
    if (!mark || *mark <= 0) return 0;
    if (*mark >= kTicksMarkFloor) return DateTime(*mark).ToUnixMicrosLocal() / 1'000'000;
    return *mark;
}

}  // namespace

EnergyCDManager& EnergyCDManager::Instance() {
    EnergyCDManager* self = MonoSingleton<EnergyCDManager>::Instance();
    if (!self) {
        // The old host is on its way out at the end of this frame: a new one takes over now.
        MonoSingleton<EnergyCDManager>::DestoryInstance();
        self = MonoSingleton<EnergyCDManager>::CreateInstance();
    }
    return *self;
}

void EnergyCDManager::Awake() {}

void EnergyCDManager::OnEnable() {
    EventManager::Instance().AddEventListener(Constant::Event::UserDataLiveChangeNotify,
                                              LiveHandler(this, &EnergyCDManager::OnLiveChanged));
    LimitAddSlotLeftTime = BoosterStore::GetUnlimitedLeftTime(BoosterType::Limit_AddSlot);
}

void EnergyCDManager::OnDisable() {
    EventManager::Instance().RemoveEventListener(Constant::Event::UserDataLiveChangeNotify,
                                                 LiveHandler(this, &EnergyCDManager::OnLiveChanged));
}

std::string EnergyCDManager::CountDown() const {
    if (countDownType == CD_TYPE_NONE) {
        auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
        return localization ? localization->GetString(kNoCountDownTextKey) : std::string(kNoCountDownTextKey);
    }
    const float t = std::max(countDownLeft, 0.0f);
    const int minutes = static_cast<int>(t / 60.0f);
    const int seconds = static_cast<int>(std::fmod(t, 60.0f));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

float EnergyCDManager::GetFullLiveSpan() const {
    if (countDownType != CD_TYPE_NO_FULL) return 0.0f;
    return countDownLeft +
           RefillSeconds() * static_cast<float>(UserModel::MAX_LIVE_POINT() - LiveCount() - 1);
}

bool EnergyCDManager::CheckIfFullLive(const DateTime& time) const {
    if (countDownType != CD_TYPE_NO_FULL) return true;
    const double ahead =
        static_cast<double>(time.ToUnixMicrosLocal() / 1000 - TimeUtility::GetUnixNow(false)) / 1e3;
    return ahead >= GetFullLiveSpan();
}

int EnergyCDManager::GetNoConsumeTime() const {
    if (Preferences::GetInt(kLiveCountingDownType, CD_TYPE_NONE) != CD_TYPE_NO_CONSUME) return 0;
    return static_cast<int>(Preferences::GetFloat(kLiveNoConsumeCountDown, DefaultNoConsumeSeconds));
}

void EnergyCDManager::SetCountDownType(int value) {
    countDownType = value;
    Preferences::SetInt(kLiveCountingDownType, value);
    EventManager::Instance().NotifyEvent(Constant::Event::LiveCountDownTypeChangeNotify, {});
}

void EnergyCDManager::StartLifeNotFullCountDown() {
    if (countDownType != CD_TYPE_NONE || LiveCount() >= UserModel::MAX_LIVE_POINT()) return;
    countDownLeft = RefillSeconds();
    SetCountDownType(CD_TYPE_NO_FULL);
}

void EnergyCDManager::StartLifeNotConsumeCountDown(float maxSec) {
    if (countDownType == CD_TYPE_NO_FULL)
        Preferences::SetFloat(kLiveNoFullCountDown, countDownLeft);
    else if (Preferences::HasKey(kLiveNoFullCountDown))
        Preferences::DeleteKey(kLiveNoFullCountDown);
    if (countDownType == CD_TYPE_NO_CONSUME)
        countDownLeft += maxSec;
    else
        countDownLeft = maxSec;
    SetCountDownType(CD_TYPE_NO_CONSUME);
    // The period goes with the next save (a reward's own), not 10 s later: a kill keeps it.
    SaveOnPause();
    if (auto user = User()) user->SetReadyToMinusLive(false);
}

void EnergyCDManager::EndNoConsumeCountDown() {
    if (LiveCount() < UserModel::MAX_LIVE_POINT()) {
        countDownLeft = Preferences::GetFloat(kLiveNoFullCountDown, RefillSeconds());
        SetCountDownType(CD_TYPE_NO_FULL);
    } else {
        countDownLeft = 0.0f;
        SetCountDownType(CD_TYPE_NONE);
    }
}

void EnergyCDManager::ResetNoFullCountDown() {
    if (countDownType == CD_TYPE_NO_FULL) countDownLeft = RefillSeconds();
}

void EnergyCDManager::ClearCountDownCD() {
    SetCountDownType(CD_TYPE_NONE);
    countDownLeft = 0.0f;
}

void EnergyCDManager::CheckThreeMatchGameFail() {
    auto user = User();
    if (!user || !user->Model().ReadyToMinusLive) return;
    user->AddLive(-1);
    user->SetReadyToMinusLive(false);
}

void EnergyCDManager::OnLiveChanged(const EventArgs&) {
    if (LiveCount() < UserModel::MAX_LIVE_POINT())
        StartLifeNotFullCountDown();
    else if (countDownType == CD_TYPE_NO_FULL)
        SetCountDownType(CD_TYPE_NONE);
}

void EnergyCDManager::Update() {
    const float dt = Engine::Time::unscaledDeltaTime();
    if (countDownType != CD_TYPE_NONE) {
        countDownLeft -= dt;
        if (countDownLeft <= 0.0f) {
            if (countDownType == CD_TYPE_NO_CONSUME) {
                EndNoConsumeCountDown();
            } else if (countDownType == CD_TYPE_NO_FULL) {
                SetCountDownType(CD_TYPE_NONE);
                // Its event restarts the refill with a full interval while lives are still short.
                if (auto user = User()) user->AddLive(1);
            }
        }
        saveTimer += dt;
        if (saveTimer >= SavePeriod) {
            if (countDownType == CD_TYPE_NO_FULL) Preferences::SetFloat(kLiveNoFullCountDown, countDownLeft);
            if (countDownType == CD_TYPE_NO_CONSUME)
                Preferences::SetFloat(kLiveNoConsumeCountDown, countDownLeft);
            SavePauseTime();
            // Written now: after a kill the next start counts from this save.
            Preferences::Save();
            saveTimer = 0.0f;
        }
    }
    if (LimitAddSlotLeftTime > 0.0f) {
        LimitAddSlotLeftTime -= dt;
        slotSaveTimer += dt;
        if (LimitAddSlotLeftTime <= 0.0f) {
            LimitAddSlotLeftTime = 0.0f;
            SaveLimitAddSlotLeftTime();
        } else if (slotSaveTimer >= SavePeriod) {
            // After a kill the next start counts from this save, not from an older mark.
            SaveLimitAddSlotWithMark();
            Preferences::Save();
        }
    }
}

// The remaining time and the mark are written together, so the pair always reads "this much was
// left at that moment": a catch-up never counts an absence twice nor skips one.
void EnergyCDManager::SaveLimitAddSlotWithMark() {
    slotSaveTimer = 0.0f;
    SaveLimitAddSlotLeftTime();
    BoosterStore::SaveBoardBoosterPauseTime(slotMark.Next(GameClock::UtcNow()));
}

void EnergyCDManager::OnApplicationQuit() {
    // The countdown and its mark, whatever the periodic save last wrote: a session shorter than
    // 10 s otherwise leaves an older countdown with no mark to count the time away from.
    SaveOnPause();
    Preferences::Save();
}

void EnergyCDManager::SavePauseTime() {
    Preferences::SetString(kLivePauseTime, std::to_string(livesMark.Next(GameClock::UtcNow())));
}

void EnergyCDManager::SaveOnPause() {
    if (countDownType == CD_TYPE_NO_FULL || countDownType == CD_TYPE_NO_CONSUME) {
        Preferences::SetInt(kLiveCountingDownType, countDownType);
        Preferences::SetFloat(
            countDownType == CD_TYPE_NO_FULL ? kLiveNoFullCountDown : kLiveNoConsumeCountDown, countDownLeft);
        SavePauseTime();
    }
    SaveLimitAddSlotWithMark();
}

void EnergyCDManager::OnApplicationPause(bool paused) {
    if (paused) {
        SaveOnPause();
        // A phone may end a paused app without a word: the mark is on the disk first.
        Preferences::Save();
    } else {
        CheckCountDownData();
    }
}

void EnergyCDManager::CheckCountDownData() {
    const int storedType = Preferences::GetInt(kLiveCountingDownType, CD_TYPE_NONE);
    if (storedType == CD_TYPE_NO_CONSUME || storedType == CD_TYPE_NO_FULL) {
        const float left = storedType == CD_TYPE_NO_CONSUME
                               ? Preferences::GetFloat(kLiveNoConsumeCountDown, DefaultNoConsumeSeconds)
                               : Preferences::GetFloat(kLiveNoFullCountDown, RefillSeconds());
        const std::string markText = Preferences::GetString(kLivePauseTime, "0");
        const int64_t mark = ReadPauseMark(markText);
        if (mark == 0 && markText != "0")
            Log::Warning(
                Str("EnergyCDManager: the lives pause mark \"", markText, "\" does not read; no catch-up"));
        countDownLeft = left;
        SetCountDownType(storedType);
        const int64_t now = GameClock::UtcNow();
        if (mark > now) {
            // A mark ahead of the game clock (a save from before it, with the clock set back since):
            // the later mark stays and counts on from here, so setting the clock right gives nothing.
            Log::Info(
                Str("EnergyCDManager: the clock is ", mark - now, " s behind the last save; no catch-up"));
            livesMark.Restore(mark);
        } else if (mark > 0) {
            const float offTime = static_cast<float>(now - mark);
            if (offTime > 0.0f) {
                // Away long enough for a pause mark: the held server time has gone stale too.
                if (IRealTimeSource* clock = IRealTimeSource::Current()) clock->CleanCurrentTime();
                ApplyOffTime(offTime);
            }
            livesMark.Restore(now);
        }
        if (mark > 0) {
            // The caught-up countdown and a new mark go together, into whichever save comes first:
            // a kill before the periodic save counts the time away from here, not once more.
            if (countDownType == CD_TYPE_NO_FULL) Preferences::SetFloat(kLiveNoFullCountDown, countDownLeft);
            if (countDownType == CD_TYPE_NO_CONSUME)
                Preferences::SetFloat(kLiveNoConsumeCountDown, countDownLeft);
            SavePauseTime();
        }
    }
    CatchUpLimitAddSlotTime();
}

void EnergyCDManager::ApplyOffTime(float offTime) {
    while (true) {
        if (countDownLeft >= offTime) {
            countDownLeft -= offTime;
            return;
        }
        offTime -= countDownLeft;
        if (countDownType == CD_TYPE_NO_CONSUME) {
            EndNoConsumeCountDown();
            if (offTime > 0.0f) continue;
            return;
        }
        if (countDownType != CD_TYPE_NO_FULL) return;
        const int gained = static_cast<int>(std::floor(offTime / RefillSeconds())) + 1;
        const int missing = UserModel::MAX_LIVE_POINT() - LiveCount();
        if (missing <= gained) {
            SetCountDownType(CD_TYPE_NONE);
            FillLives();
        } else {
            if (auto user = User()) user->AddLive(gained);
            countDownLeft = RefillSeconds() - std::fmod(offTime, RefillSeconds());
        }
        return;
    }
}

void EnergyCDManager::FillLives() {
    const int missing = UserModel::MAX_LIVE_POINT() - LiveCount();
    if (missing > 0)
        if (auto user = User()) user->AddLive(missing);
}

void EnergyCDManager::SaveLimitAddSlotLeftTime() {
    BoosterStore::SetUnlimitedLeftTime(BoosterType::Limit_AddSlot, LimitAddSlotLeftTime);
}

void EnergyCDManager::CatchUpLimitAddSlotTime() {
    // A missing mark reads 0: the whole epoch counts as away and the time runs out. Every run
    // writes the mark at its first check, so only a wiped store gets here with time left.
    const int64_t mark = BoosterStore::GetBoardBoosterPauseTime();
    if (mark == 0 && LimitAddSlotLeftTime > 0.0f)
        Log::Warning(Str("EnergyCDManager: no board booster pause mark; the extra slot's ",
                         LimitAddSlotLeftTime, " s count as spent"));
    const int64_t now = GameClock::UtcNow();
    const int64_t elapsed = now - mark;
    if (elapsed >= 1)
        LimitAddSlotLeftTime = std::max(0.0f, LimitAddSlotLeftTime - static_cast<float>(elapsed));
    // A clock set back keeps the later mark (nothing given back when it is set right).
    slotMark.Restore(std::max(now, mark));
    // The absence is used up: from now on the mark is this moment.
    SaveLimitAddSlotWithMark();
}

}  // namespace DrelkGame
