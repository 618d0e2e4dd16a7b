/*
 * Keeps the match game's saved record: entries per level made on demand, the player's power and
 * layer, and the reward of the latest hard level. Changes are saved as they are made.
 */
#include "player/proxy/MatchGameProxy.h"

#include "engine/math/Random.h"

namespace DrelkGame {

MatchGameProxy::MatchGameProxy(const std::string& proxyName, std::any data)
    : BaseProxy(proxyName, std::move(data)) {
    RestoreModel<MatchGameModel>();
}

bool MatchGameProxy::Save() {
    return SaveModel<MatchGameModel>();
}

// The reference points into the saved list, so use it at once: adding another level may move the
// entries.
MatchGameLevelModel& MatchGameProxy::GetOrCreateLevel(int level) {
    MatchGameModel& model = Model();
    if (!model.levelList) {
        model.levelList.emplace();
        Save();
    }
    for (auto& entry : *model.levelList)
        if (entry.level == level) return entry;
    MatchGameLevelModel entry;
    entry.level = level;
    model.levelList->push_back(entry);
    Save();
    return model.levelList->back();
}

void MatchGameProxy::GotFreeExtraStep(int level) {
    GetOrCreateLevel(level).hasGotFreeExtraStep = true;
    Save();
}

void MatchGameProxy::SetUserPower(int value) {
    Model().userPower = value;
    Save();
}

void MatchGameProxy::SetUserPowerV3(int value) {
    Model().userPowerV3 = value;
    Save();
}

void MatchGameProxy::SetUserLayer(int layer) {
    MatchGameModel& model = Model();
    model.userLayer = layer;
    // Keeps the smallest non-zero layer, with 0 meaning none yet: from 0, setting 3, 5 and 2
    // leaves 3, 3 and 2.
    if (layer != 0 && (model.useMaxrLayer == 0 || model.useMaxrLayer >= layer)) model.useMaxrLayer = layer;
    Save();
}

void MatchGameProxy::SetBonusLevelId(int id) {
    Model().bonusLevelId = id;
    Save();
}

HardLevelReward MatchGameProxy::UpdateHardLevelDataAndGet(int level) {
    MatchGameModel& model = Model();
    if (!model.hardLevelReward) model.hardLevelReward.emplace();
    HardLevelReward& reward = *model.hardLevelReward;
    // The reward is drawn only when the level changes, so asking again for the same level returns
    // the same diamonds instead of a new draw.
    if (level != reward.hardLevel) {
        reward.hardLevel = level;
        const int position = LevelPositionOf ? LevelPositionOf(level) : 0;
        // Without the position hook the position is 0 and there are no coins; position 1 gives
        // 300, later ones 350.
        reward.hardLevelCoinReward = position < 1 ? 0 : position == 1 ? 300 : 350;
        static constexpr int kDiamonds[] = {40, 45, 50};
        // The index must stay within 0 to 2, so this relies on Range leaving out its upper bound.
        reward.hardLevelDiamondReward = kDiamonds[Engine::Random::Range(0, 3)];
        Save();
    }
    return reward;
}

void MatchGameProxy::SetHardLevelRewardHasFreeGot() {
    MatchGameModel& model = Model();
    if (!model.hardLevelReward) return;
    model.hardLevelReward->hasFreeGot = true;
    Save();
}

}  // namespace DrelkGame
