#pragma once
// One entry of a task list: the task row, its skin rows (in the order of its SkinsArr), whether
// the chapter is still to come, the entry's kind and the coins an ad entry pays.
#include <cstdint>
#include <memory>
#include <vector>

#include "makeover/tasks/DressUpTypes.h"

namespace DrelkGame {

class DRSkins;
class DRTasks;

struct DressUpTaskInfo {
    std::vector<const DRSkins*> skins;
    // An ad entry holds a row of its own with default values (adTask keeps it alive).
    const DRTasks* task = nullptr;
    std::shared_ptr<DRTasks> adTask;
    bool isToBeContinue = false;
    DressUpTaskType entryType = DressUpTaskType::DressUpTaskTypeTask;
    int32_t adCoinCount = 0;
};

using DressUpTaskRef = std::shared_ptr<DressUpTaskInfo>;

}  // namespace DrelkGame
