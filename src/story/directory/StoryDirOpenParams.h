#pragma once
// How the story directory was opened: 1 the home page's story entry (pops in), 2 the task dialog's
// story task (plays the complete, scroll and unlock sequence; the play button finishes the task),
// 3 the stories tab or a locked background.
#include <cstdint>
#include <functional>
#include <memory>

namespace DrelkGame {

struct DressUpTaskInfo;

struct StoryDirOpenParams {
    int32_t sourceType = 0;
    std::function<void()> onClose;
    bool taskFlag = false;  // set by the task dialog; not read
    std::shared_ptr<DressUpTaskInfo> taskInfo;
    std::function<void()> onPlay;
};

}  // namespace DrelkGame
