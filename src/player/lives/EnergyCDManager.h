#pragma once
// The timing of lives. The life count itself is LiveCount of the user record; this manager gives
// one life back every 900 s up to the cap, runs periods of unlimited lives, takes the life owed by
// a level that was lost or abandoned, and carries both countdowns across pauses and restarts. It
// also runs down the time-limited extra slot booster.
//
// Time away is measured on the UTC clock (pause marks are UTC seconds), so a change of time zone
// or daylight saving while away neither adds nor takes lives. Between marks the countdown runs on
// real frame time, whatever the game's time scale.
#include <cstdint>
#include <string>
#include "player/lives/ForwardMark.h"

#include "foundations/singleton/MonoSingleton.h"
#include "foundations/time/DateTime.h"
#include "shell/event/EventDelegate.h"
#include "tracking/ABExperimentManager.h"

namespace DrelkGame {

class EnergyCDManager : public MonoSingleton<EnergyCDManager> {
  public:
    // design names
    static constexpr int CD_TYPE_NONE = 0;
    static constexpr int CD_TYPE_NO_FULL = 1;
    static constexpr int CD_TYPE_NO_CONSUME = 2;

    // One life back every 900 s; the energy experiment's first group would wait 1200 s.
    static float RefillSeconds() {
        return ABExperimentManager::Instance().GetEnergyRecoverGroup() == ABExperimentGroup::Exp_1 ? 1200.0f
                                                                                                   : 900.0f;
    }
    static constexpr float DefaultNoConsumeSeconds = 1800.0f;
    static constexpr float SavePeriod = 10.0f;

    static constexpr const char* kLiveCountingDownType = "kLiveCountingDownType";
    static constexpr const char* kLiveNoFullCountDown = "kLiveNoFullCountDown";
    static constexpr const char* kLiveNoConsumeCountDown = "kLiveNoConsumeCountDown";
    static constexpr const char* kLivePauseTime = "kLivePauseTime";
    // Shown while no countdown runs.
    static constexpr const char* kNoCountDownTextKey = "20055";

    // The instance, made with its host object when missing. A reference: callers never see none.
    static EnergyCDManager& Instance();

    // Seconds left of the time-limited extra slot; the booster store adds bought or granted time.
    float LimitAddSlotLeftTime = 0.0f;  // design name

    int CountDownType() const { return countDownType; }
    bool ShowCD() const { return countDownType != CD_TYPE_NONE; }
    bool IsInNoConsumeStatus() const { return countDownType == CD_TYPE_NO_CONSUME; }
    float CountDownLeft() const { return countDownLeft; }
    // "mm:ss" of the running countdown (never negative), or the text of key 20055 when none runs.
    std::string CountDown() const;
    // Seconds until lives are full; 0 unless the refill countdown runs.
    float GetFullLiveSpan() const;
    // Whether lives will be full at the local date-time `time`; true unless the refill countdown
    // runs.
    bool CheckIfFullLive(const DateTime& time) const;
    // The stored unlimited seconds left; 0 unless the stored type is unlimited.
    int GetNoConsumeTime() const;

    void StartLifeNotFullCountDown();
    // Starts unlimited lives for `maxSec`, or adds `maxSec` to a running period. A level already
    // started costs nothing.
    void StartLifeNotConsumeCountDown(float maxSec);
    void ResetNoFullCountDown();
    void ClearCountDownCD();
    // Takes the life owed by a started level, once.
    void CheckThreeMatchGameFail();
    // Restores the countdowns from the preferences and catches up the time spent away.
    void CheckCountDownData();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    void SetCountDownType(int value);
    void EndNoConsumeCountDown();
    void ApplyOffTime(float offTime);
    void OnLiveChanged(const EventArgs& args);
    void SavePauseTime();
    void SaveOnPause();
    void SaveLimitAddSlotLeftTime();
    void SaveLimitAddSlotWithMark();
    void CatchUpLimitAddSlotTime();
    // Lives up to the cap, never fewer than now.
    void FillLives();

    ForwardMark livesMark, slotMark;
    float saveTimer = 0.0f;  // design name
    float slotSaveTimer = 0.0f;
    float countDownLeft = 0.0f;        // design name
    int countDownType = CD_TYPE_NONE;  // design name
};

}  // namespace DrelkGame
