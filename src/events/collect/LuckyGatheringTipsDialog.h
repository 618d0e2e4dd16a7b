#pragma once
// The tip shown once, in the first match level with collect tiles (form 10179): its panel grows
// in, then a tap closes it and runs its callback once.
#include <any>
#include <functional>
#include <memory>

#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class LuckyGatheringTipsDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10179;
    static constexpr const char* moreRewardObj = "Panel/MoreReward";  // design name
    static constexpr const char* tapToContinue = "TapToContinue";     // design name

    struct Data {
        std::function<void()> closeCallBack;
    };
    std::shared_ptr<Data> data;  // design name

    void Awake() override;
    void TapToContinue();

  protected:
    void OnOpen(const std::any& userData) override;
};

}  // namespace DrelkGame
