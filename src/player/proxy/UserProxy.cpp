#include "player/proxy/UserProxy.h"

#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"

namespace DrelkGame {

UserProxy::UserProxy(const std::string& proxyName, std::any data) : BaseProxy(proxyName, std::move(data)) {
    RestoreModel<UserModel>([](UserModel& m) {
        m.ChapterID = 0;
        m.CoinCount = 100;
        m.SliverCoinCount = 0;
        m.CrystalCount = 0;
        m.DiamondCount = 0;
        m.MoneyCount = 0;
        m.LiveCount = 5;
        m.status = UserModel::Status::Story;
        m.newUserGuideStatus = 0;
    });
}

void UserProxy::SetSceneStatus(UserModel::Status status) {
    Model().status = status;
    Save();
}

void UserProxy::SetIsReachAllStroyEnd(bool finish) {
    Model().IsReachAllStroyEnd = finish;
    Save();
    EventManager::Instance().NotifyEvent(Constant::Event::AllStoryReachEnd, {});
}

bool UserProxy::Save() { return SaveModel<UserModel>(); }

}  // namespace DrelkGame
