#pragma once
// Drives the makeover side of the story: each chapter's task configuration splits its tasks into
// ordered groups; the home page shows the unfinished tasks of the player's current group, the
// player pays coins for a task, which finishes it; an empty group gives way to the next; after
// the last one the chapter ends towards its finish scene or the next chapter's story.
//
// Progress lives in the player model and is written only through UserProxy; the manager keeps
// one preference of its own ("sendHistoryWardrobe"). Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundations/singleton/Singleton.h"
#include "makeover/tasks/DressUpTaskInfo.h"
#include "makeover/tasks/DressUpTypes.h"
#include "player/model/DressUpChapterConfigModel.h"
#include "player/model/UserModel.h"
#include "shell/event/EventDelegate.h"

namespace DrelkGame {

class DressUpManager : public Singleton<DressUpManager> {
  public:
    static constexpr const char* kSendHistoryWardrobe = "sendHistoryWardrobe";
    // The price surcharge of a task while a gold VIP is active.
    static constexpr int32_t kGoldVipSurcharge = 100;

    DressUpManager() = default;
    ~DressUpManager();

    // Task id -> running number over all groups of the current chapter, from 1.
    std::map<int32_t, int32_t> tasksOrder;
    // The unfinished tasks of the current group, in configuration order.
    std::vector<DressUpTaskRef> CurrentTaskList;
    std::shared_ptr<DressUpChapterConfigModel> CurrentConfigModel;
    // The chapter before the current one in the story line history; kept when none is found.
    std::shared_ptr<DressUpChapterConfigModel> LastConfigModel;
    // The slots the wardrobe shows, in order.
    static const std::vector<MakeUpType> wardrobeMakeUpTypes;
    static const std::vector<DressUpType> wardrobeDressUpTypes;

    // Once, when the preload is left (after the task list config is read).
    void Init();
    bool IsInitialized() const { return m_Initialized; }
    // Re-reads the chapter configurations and rebuilds the task list.
    void SwitchChapterOrTaskGroup(bool isChangeChapter, bool isReachAllEnd);
    // With the current list empty: the next group (401), or the chapter's end.
    void CheckNeedSwitchTaskList(bool autoShowChangeFinishScene, bool autoEnterStory);
    // The price first shown for the task, fixed on first use (a gold VIP adds 100 to a paid task).
    int32_t GetRealUnlockCost(int32_t Id, int32_t cost);
    // Pays for and finishes an entry of CurrentTaskList: the coins and the finished task are saved
    // together. False (nothing changes) for an entry not in the list or when the coins are short.
    bool RemoveTask(const DressUpTaskRef& task);
    // The finished ordinary tasks of one section, for the home page's bar of finished tasks.
    std::vector<DressUpTaskRef> GetUnlockedTaskList(ChangeSectionType sceneType) const;
    // 0 for a task that is not in the current chapter.
    int32_t GetTaskOrderById(int32_t id) const;
    bool IsStoryLine1() const;
    // Warms the resource cache with the next story part's asset.
    void PreloadNextStory();
    // The slot type of a wardrobe part within its section.
    static int32_t GetWardrobeTypeBySkinType(int32_t part);
    void OnUserLoginStatusChanged(const EventArgs& args);

    // The one-time wardrobe history step of Init.
    void SendWardrobe();
    void sendEardrobeSkin(const std::vector<int32_t>& taskIds,
                          const CharacterModel* character);  // design name

    // Whether the player holds an active gold VIP; the shop answers (registered at start-up).
    static void SetGoldVipCheck(std::function<bool()> check) { s_GoldVip = std::move(check); }

  private:
    // The entry for one configured task of the group; none for an unknown or finished task.
    DressUpTaskRef MakeEntry(int32_t taskId, bool isToBeContinue);
    void EndChapter(bool autoShowChangeFinishScene, bool autoEnterStory);
    EventDelegate LoginHandler();

    bool m_Initialized = false;
    bool m_Listening = false;
    static inline std::function<bool()> s_GoldVip;
};

}  // namespace DrelkGame
