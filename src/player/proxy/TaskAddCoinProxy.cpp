/*
 * Restores the coin task's settings on construction and saves the whole model after each accepted
 * change.
 */
#include "player/proxy/TaskAddCoinProxy.h"

namespace DrelkGame {

TaskAddCoinProxy::TaskAddCoinProxy(const std::string& proxyName, std::any data)
    : BaseProxy(proxyName, std::move(data)) {
    RestoreModel<TaskAddCoinProxyModel>();
}

void TaskAddCoinProxy::SetModel(const CommonBootCoinTaskModel& serverModel) {
    Model().ServerModel = serverModel;
    Save();
}

void TaskAddCoinProxy::SetTaskDialogCoinCount(int32_t count) {
    // Zero is accepted. A refused count returns before the save, so neither memory nor the store
    // changes.
    if (count < 0) {
        Engine::Log::Warning(Engine::Str(ProxyName(), ": refused a task coin count of ", count));
        return;
    }
    Model().TaskDialogAddCoinCount = count;
    Save();
}

bool TaskAddCoinProxy::Save() {
    return SaveModel<TaskAddCoinProxyModel>();
}

}  // namespace DrelkGame
