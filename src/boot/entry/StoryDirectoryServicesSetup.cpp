/*
 * Fills the story directory's service callbacks with calls into the dress-up manager and data
 * loader, so the directory needs no knowledge of either. The callbacks look the manager up when
 * they are called, not when they are set, so they see the chapter and task list of that moment. It
 * also replaces the theme services' way of opening the directory.
 */
#include "boot/entry/StoryDirectoryServicesSetup.h"

#include <algorithm>

#include "makeover/tasks/DressUpDataLoader.h"
#include "makeover/tasks/DressUpManager.h"
#include "makeover/tasks/DressUpTypes.h"
#include "player/model/DressUpChapterConfigModel.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRTasks.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIFormType.h"
#include "story/directory/StoryDirOpenParams.h"
#include "story/directory/StoryDirectoryServices.h"
#include "themes/ThemeUi.h"
#include "themes/TileThemeServices.h"

namespace DrelkGame {

namespace {

// Finished over all task rows of the current chapter.
float ChapterProgress() {
    // Counts rows, not distinct tasks: 3 finished rows out of 8 over all sections give 0.375.
    // Without a chapter configuration, a user or a single row the result is 0, which also avoids
    // dividing by zero.
    const DressUpManager& m = DressUpManager::Instance();
    std::shared_ptr<UserProxy> user = ProxyManager::userProxy();
    if (!m.CurrentConfigModel || !user) return 0.0f;
    const std::vector<int32_t>& finished = user->Model().FinishTaskIDs;
    int total = 0, done = 0;
    for (const auto& section : m.CurrentConfigModel->sections)
        for (const auto& row : section.list) {
            ++total;
            if (std::find(finished.begin(), finished.end(), row.taskId) != finished.end()) ++done;
        }
    return total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.0f;
}

}  // namespace

// Run this after ConnectTileThemeServices: both set openStoryDirectory and the last one stays, so
// in the other order the form would open without its source type.
void ConnectStoryDirectoryServices() {
    StoryDirectoryServices& s = StoryDirectoryServices::Get();
    s.removeTask = [](const std::shared_ptr<DressUpTaskInfo>& task) {
        return DressUpManager::Instance().RemoveTask(task);
    };
    s.checkNeedSwitchTaskList = [] { DressUpManager::Instance().CheckNeedSwitchTaskList(false, false); };
    s.preloadNextStory = [] { DressUpManager::Instance().PreloadNextStory(); };
    s.lastConfigModel = [] { return DressUpManager::Instance().LastConfigModel; };
    s.loadChapterConfig = [](int32_t chapterId) { return DressUpDataLoader::LoadChapterConfig(chapterId); };
    s.taskProgress = [] { return ChapterProgress(); };
    // Gives the first new-story task in list order, or null when there is none. Entries that are
    // empty or have no task row are passed over.
    s.currentStoryTask = []() -> std::shared_ptr<DressUpTaskInfo> {
        for (const DressUpTaskRef& task : DressUpManager::Instance().CurrentTaskList)
            if (task && task->task &&
                task->task->TaskType() == static_cast<int32_t>(TaskType::TaskTypeNewStory))
                return task;
        return nullptr;
    };
    // A locked background of the theme dialog opens the directory with its open parameters.
    TileThemeServices::Get().openStoryDirectory = [](int sourceType) {
        StoryDirOpenParams params;
        params.sourceType = sourceType;
        ThemeUi::OpenForm(ToFormId(UIFormType::StoryCharacterDirSystemUI), params);
    };
}

}  // namespace DrelkGame
