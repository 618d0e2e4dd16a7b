#pragma once
// Stand-in until the season pass code brings its reward dialog (form 10110): its open data.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "player/item/OldItemData.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "ui/FantasyPassType.h"
#include "ui/UIManager.h"

namespace DrelkGame {

class VelmoraSeasonRewardDialog {
  public:
    class Data {
      public:
        std::string Title;                      // design name
        std::string VipTitle;                   // design name
        std::string SubText;                    // design name
        std::vector<OldItemData> ItemDatas;     // design name
        std::vector<OldItemData> VipItemDatas;  // design name
        std::function<void()> CloseAction;      // design name
        int32_t Options = 0;                    // design name
        FantasyPassType passType = FantasyPassType::V1;
    };

    // The dialog of a season pass reward pop-up (UIManager::PopFantasyPassRewards); registered at
    // start-up.
    static void Open(UIManager::SeasonRewardsRequest request) {
        auto data = std::make_shared<Data>();
        data->Title = std::move(request.title);
        data->VipTitle = std::move(request.vipTitle);
        data->SubText = std::move(request.subTitle);
        data->ItemDatas = std::move(request.rewards);
        data->VipItemDatas = std::move(request.vipRewards);
        data->CloseAction = std::move(request.close);
        data->Options = request.options;
        data->passType = request.type;
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::VelmoraSeasonRewardDialog, std::any(data),
                                request.isEnQueue, request.jumpTheQueue);
    }
};

}  // namespace DrelkGame
