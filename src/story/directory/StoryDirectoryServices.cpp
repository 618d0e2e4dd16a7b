/*
 * Forwards each request to the function stored for it, or gives a neutral answer when none is
 * stored: false, null, zero progress, or no action. Callers can therefore use these methods
 * without testing the functions themselves. The stored function is looked at on every call, so one
 * that is filled in or cleared later takes effect with the next call.
 */
#include "story/directory/StoryDirectoryServices.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/log/Log.h"
#include "player/model/DressUpChapterConfigModel.h"

namespace DrelkGame {

namespace {

// One line per missing entry and run, not one per call.
void Missing(const char* what) {
    // The set lives until the program ends, so Clear() does not bring a warning back. insert()
    // reports true only for a name not seen before.
    static std::set<std::string> logged;
    if (logged.insert(what).second)
        Engine::Log::Warning(Engine::Str("StoryDirectoryServices: no ", what,
                                         " connected; answering as for a player without tasks"));
}

}  // namespace

bool StoryDirectoryServices::RemoveTask(const std::shared_ptr<DressUpTaskInfo>& task) const {
    if (removeTask) return removeTask(task);
    Missing("removeTask");
    return false;
}

void StoryDirectoryServices::CheckNeedSwitchTaskList() const {
    if (checkNeedSwitchTaskList)
        checkNeedSwitchTaskList();
    else
        Missing("checkNeedSwitchTaskList");
}

void StoryDirectoryServices::PreloadNextStory() const {
    if (preloadNextStory)
        preloadNextStory();
    else
        Missing("preloadNextStory");
}

std::shared_ptr<DressUpChapterConfigModel> StoryDirectoryServices::LastConfigModel() const {
    if (lastConfigModel) return lastConfigModel();
    Missing("lastConfigModel");
    return nullptr;
}

std::shared_ptr<DressUpChapterConfigModel> StoryDirectoryServices::LoadChapterConfig(
    int32_t chapterId) const {
    if (loadChapterConfig) return loadChapterConfig(chapterId);
    Missing("loadChapterConfig");
    return nullptr;
}

float StoryDirectoryServices::TaskProgress() const {
    // Keeps the result usable as a fraction: 1.2 becomes 1 and -0.1 becomes 0.
    if (taskProgress) return std::clamp(taskProgress(), 0.0f, 1.0f);
    Missing("taskProgress");
    return 0.0f;
}

std::shared_ptr<DressUpTaskInfo> StoryDirectoryServices::CurrentStoryTask() const {
    if (currentStoryTask) return currentStoryTask();
    Missing("currentStoryTask");
    return nullptr;
}

}  // namespace DrelkGame
