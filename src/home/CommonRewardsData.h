#pragma once
// The open data of the reward list dialog (form 10084).
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "player/item/RewardItem.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "ui/UIManager.h"

namespace DrelkGame {

// Bits of CommonRewardsData::Options.
enum class CommonRewardsOptions : int32_t {
    GlowEffect = 2,
    ParticalBg = 4,  // design name
    TrailAnimation = 8,
};

class CommonRewardsData {
  public:
    // design names
    std::string TitleStr;
    std::string SubTitleStr;
    std::vector<RewardItem> ItemDatas;
    int32_t Options = 0;
    std::function<void()> CloseAction;

    // The dialog of a reward pop-up (UIManager::PopRewards); registered at start-up.
    static void Open(UIManager::CommonRewardsRequest request) {
        auto data = std::make_shared<CommonRewardsData>();
        data->TitleStr = std::move(request.title);
        data->SubTitleStr = std::move(request.subTitle);
        data->ItemDatas = std::move(request.items);
        data->Options = request.options;
        data->CloseAction = std::move(request.close);
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::CommonRewardsDialog, std::any(data),
                                request.isEnQueue, request.jumpTheQueue);
    }
};

}  // namespace DrelkGame
