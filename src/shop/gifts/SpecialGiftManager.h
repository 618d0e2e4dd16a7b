#pragma once
// The special gift: a configured, time-limited offer of one store product with prizes. It is open
// while its configuration is enabled, its countdown runs and its deadline has not passed. The
// deadline is kept, so the countdown resumes from it after a restart instead of starting over.
#include <cstdint>
#include <memory>
#include <string>

#include "foundations/counter/DailyCounter.h"
#include "foundations/singleton/MonoSingleton.h"
#include "player/model/SpecialGiftData.h"

namespace DrelkGame {

class PersistentCountdown;
class SpecialGiftProxy;

class SpecialGiftManager : public MonoSingleton<SpecialGiftManager> {
  public:
    static constexpr const char* kSpecialGiftDialogDailyOpenCounter = "kSpecialGiftDialogDailyOpenCounter";
    static constexpr const char* kCountdownKey = "special_gift_dialg_counter";
    static constexpr const char* kPauseTimeKey = "special_gift_dialg_counter_pause_time";
    static constexpr const char* kDeadLine = "SpecialGiftDeadLine";
    static constexpr float SaveInterval = 0.5f;

    SpecialGiftManager();
    ~SpecialGiftManager() override;

    // The saved configuration; an empty one while the proxies are not there.
    const SpecialGiftData& GiftData() const;
    // Installs a configuration: the offer opens for its countdown from now.
    void SetModel(const SpecialGiftData& data);
    bool CanShowEntrance() const;
    bool CanShowGiftDialog();
    int DayCount();
    void AddShowCounter();
    bool HasAutoShowDialog() const { return _hasAutoShowDialog; }
    void SetHasAutoShowDialog(bool value) { _hasAutoShowDialog = value; }
    float CurrentCD() const;
    std::string CurrentCDFormat() const;
    int64_t Deadline() const { return deadline; }
    void AddProductToIap();

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

  private:
    void InitCounter();
    void StartCountDown(float seconds);
    void StartProductRegistration();

    DailyCounter ShowCounter{kSpecialGiftDialogDailyOpenCounter, false, false};  // design name
    std::unique_ptr<PersistentCountdown> activityCDHelper;                       // design name
    int64_t deadline = 0;                                                        // design name
    bool _hasAutoShowDialog = false;                                             // design name
};

}  // namespace DrelkGame
