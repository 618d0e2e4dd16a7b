#pragma once
// The tracking-consent prompt and its reward: a player who allows tracking gets 300 coins, once.
// Daily counters in the preferences (game starts, returns from a level, the day's guide answer,
// task showings) start over at the first start of a local day. The answer arrives as a status
// (read on the return to the foreground after the guide asked) or as text.
//
// Mended: the text answer "3" granted the coins without marking them, so it could come again;
// both paths now grant only while "HasShowATTDialogKey" is 0, and the coins and the mark are
// saved in one write at the answer, before the reward dialog shows (it only shows them).
#include <cstdint>
#include <functional>
#include <string>

#include "foundations/native/TrackingAuthorizationStatus.h"
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

using ATTAuthorizationStatus = TrackingAuthorizationStatus;

class ATTManager : public Singleton<ATTManager> {
  public:
    // design names: the preference keys
    static constexpr const char* ATTShowTime = "ATTShowTime";
    static constexpr const char* AttCacheType = "AttCacheType";
    static constexpr const char* AttCachestate = "AttCachestate";
    static constexpr const char* EnterGameCount = "EnterGame";
    static constexpr const char* CanydGameToHome = "CanydGameToHome";
    static constexpr const char* EnterGameState = "EnterGameState";
    static constexpr const char* TaskShowTime = "TaskShowTime";
    static constexpr const char* HasShowATTDialogKey = "HasShowATTDialogKey";
    static constexpr float limitiOSSystemVersion = 14.5f;
    static constexpr int32_t CoinCount = 300;

    // The reward dialog for coins already granted and saved (the home area sets it at start-up).
    static inline std::function<void(int32_t coins)> ShowGrantedReward;

    std::string ShowTypeStr = "task";  // design name

    void Init();
    void AddEnterGameTimeCount();
    void AddCanydGameToHomeCount();
    bool HomeGetAttreward();  // design name
    bool CanGetATTReward(bool needTime);
    bool GetTaskShowTimes();
    void SetTaskShow();
    bool GetAttCacheRewardState();
    void HandleATTRequestAuthorization(ATTAuthorizationStatus status);
    void HandleATTRequestAuthorization(const std::string& result);

  private:
    // The coins and the mark in one write, then the dialog; false (nothing given) once marked.
    bool GrantOnce();
};

}  // namespace DrelkGame
