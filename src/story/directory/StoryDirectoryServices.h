#pragma once
// What the story directory asks of the makeover and the home page's task bar, which sit above the
// story. The start-up fills these; each one left empty answers as for a player without tasks and
// logs once.
#include <cstdint>
#include <functional>
#include <memory>

namespace DrelkGame {

struct DressUpChapterConfigModel;
struct DressUpTaskInfo;

class StoryDirectoryServices {
  public:
    // Pays for and finishes a story task; false when it was refused (coins short, not listed).
    std::function<bool(const std::shared_ptr<DressUpTaskInfo>& task)> removeTask;
    // Moves the task list on when it is empty (no finish scene, no story entered).
    std::function<void()> checkNeedSwitchTaskList;
    std::function<void()> preloadNextStory;
    // The previous chapter's dress-up configuration, or null.
    std::function<std::shared_ptr<DressUpChapterConfigModel>()> lastConfigModel;
    // A chapter's dress-up configuration (below 1: the player's chapter), or null.
    std::function<std::shared_ptr<DressUpChapterConfigModel>(int32_t chapterId)> loadChapterConfig;
    // The player's progress over the current chapter's tasks, 0 to 1.
    std::function<float()> taskProgress;
    // The current list's new-story task, or null (the driver opens the directory with it).
    std::function<std::shared_ptr<DressUpTaskInfo>()> currentStoryTask;

    static StoryDirectoryServices& Get() {
        static StoryDirectoryServices services;
        return services;
    }
    void Clear() { *this = StoryDirectoryServices(); }

    bool RemoveTask(const std::shared_ptr<DressUpTaskInfo>& task) const;
    void CheckNeedSwitchTaskList() const;
    void PreloadNextStory() const;
    std::shared_ptr<DressUpChapterConfigModel> LastConfigModel() const;
    std::shared_ptr<DressUpChapterConfigModel> LoadChapterConfig(int32_t chapterId) const;
    float TaskProgress() const;
    std::shared_ptr<DressUpTaskInfo> CurrentStoryTask() const;
};

}  // namespace DrelkGame
