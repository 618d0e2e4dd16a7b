/*
 * Restores the activity's record on construction and saves after each setter, so a change made
 * through a setter does not wait for a later save. Values are stored as given, with no range
 * check.
 */
#include "player/proxy/GatherItemActivityProxy.h"

#include "foundations/constant/Constant.h"
#include "shell/event/EventManager.h"

namespace DrelkGame {

GatherItemActivityProxy::GatherItemActivityProxy(const std::string& proxyName, std::any data)
    : BaseProxy(proxyName, std::move(data)) {
    RestoreModel<GatherItemActivityModel>();
}

bool GatherItemActivityProxy::Save() {
    return SaveModel<GatherItemActivityModel>();
}

void GatherItemActivityProxy::SetTaskIndex(int32_t value) {
    Model().taskIndex = value;
    Save();
}

void GatherItemActivityProxy::SetCurrentCollectNum(int32_t value) {
    Model().currentCollectNum = value;
    Save();
}

void GatherItemActivityProxy::SetTotalCollectNum(int32_t value) {
    Model().totalCollectNum = value;
    Save();
}

void GatherItemActivityProxy::SetCycleIndex(int32_t value) {
    Model().cycleIndex = value;
    Save();
}

void GatherItemActivityProxy::SetActivityStatus(GatherItemActivityStatus status) {
    Model().activityStatus = status;
    // The model already holds the new status here, so a listener that reads it while refreshing
    // sees the new value.
    EventManager::Instance().NotifyEvent(Constant::Event::UIMainButtonRefresh, {});
    Save();
}

}  // namespace DrelkGame
