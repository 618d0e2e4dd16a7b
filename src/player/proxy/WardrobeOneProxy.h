#pragma once
// Keeps the second wardrobe record (guide step, revealed characters, new-player and trial flags),
// saved in the setting store under the proxy's name. Every setter saves at once unless it says not.
#include <any>
#include <cstdint>
#include <string>

#include "player/model/WardrobeOneData.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class WardrobeOneProxy : public BaseProxy {
  public:
    // The wardrobe guide's last step.
    static constexpr int32_t kWardro5 = 40000000;

    // Reads the stored model, or creates a new one and saves it at once.
    explicit WardrobeOneProxy(const std::string& proxyName, std::any data = std::any());

    WardrobeOneData& Model() { return ModelAs<WardrobeOneData>(); }

    void OnRegister() override {}
    bool Save() override;

    void GuideStart();
    void GuideFinish();
    // The guide reached its last step and was finished; does not save.
    bool IsGuideFinish();
    void SetGuideStep(int32_t status);
    // Records the character once; an id already recorded changes nothing and is not saved again.
    void UnlockChara(int32_t id);
    bool IsCharaUnlock(int32_t id);
    void SetNewPlayer(bool value);
    void SetIsShowWardrobeArrow(bool value);
    void SetIsFirstShowWardrobeTrail(bool value);
    // A test tool: forgets the revealed characters and the guide.
    void TestClearCharaUnlockData();
};

}  // namespace DrelkGame
