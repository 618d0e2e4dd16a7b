#pragma once
// The tile game's saved model: per-level free-item flags, user power values, the user layer, a
// bonus level id and the reward drawn for the current hard level. Every change is saved at once.
#include <any>
#include <functional>
#include <string>

#include "player/model/MatchGameModel.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class MatchGameProxy : public BaseProxy {
  public:
    // The difficulty position (0 normal, 1 hard, 2 super hard) of a level number; the tile game
    // installs it at start-up (it maps the level and reads its file). Without it every level is 0.
    static inline std::function<int(int level)> LevelPositionOf;

    // Reads the stored model, or creates an empty one and saves it at once.
    explicit MatchGameProxy(const std::string& proxyName, std::any data = std::any());

    MatchGameModel& Model() { return ModelAs<MatchGameModel>(); }

    void OnRegister() override {}
    bool Save() override;

    MatchGameLevelModel& GetOrCreateLevel(int level);
    bool HasGotFreeExtraStep(int level) { return GetOrCreateLevel(level).hasGotFreeExtraStep; }
    void GotFreeExtraStep(int level);
    void SetUserPower(int value);
    void SetUserPowerV3(int value);
    // Also keeps the smallest non-zero layer ever set.
    void SetUserLayer(int layer);
    void SetBonusLevelId(int id);
    // The reward of a hard level: drawn anew (and saved) when `level` differs from the last one
    // asked for; the same amounts otherwise.
    HardLevelReward UpdateHardLevelDataAndGet(int level);
    void SetHardLevelRewardHasFreeGot();
};

}  // namespace DrelkGame
