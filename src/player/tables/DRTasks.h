#pragma once
// Table "Tasks". One row per story task; the id is the task id the finished-task list holds.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "foundations/tables/DataRow.h"
#include "player/tables/DataRowGroup.h"

namespace DrelkGame {

class DRTasks final : public DataRow<DRTasks> {
  public:
    int32_t Id() const override { return m_Id; }
    // DRSkins ids the task puts on.
    const std::vector<int32_t>& SkinsArr() const { return m_SkinsArr; }
    // Section: 0 dress-up, 1 make-up, 2 room, 3 furniture.
    int32_t SceneType() const { return m_SceneType; }
    // Task kind; selects the task's scene change.
    int32_t Type() const { return m_Type; }
    // Base coin cost.
    int32_t UnlockCost() const { return m_UnlockCost; }
    // Task name, shown unchanged when NameLocalID is -1.
    const std::string& Name() const { return m_Name; }
    // Localization key of the name; -1 for none.
    int32_t NameLocalID() const { return m_NameLocalID; }
    // Task icon under DressUp/Common/MainUITaskIcon/.
    const std::string& SpriteName() const { return m_SpriteName; }
    // x, y: the icon's anchored position in the home task cell.
    Engine::Vector3 SpritePosition() const { return m_SpritePosition; }
    // Not read.
    const std::string& TaskListSprite() const { return m_TaskListSprite; }
    // 0 ordinary; others stay out of chapter progress; 6 and 10 select special skin changes.
    int32_t TaskType() const { return m_TaskType; }
    // Animation played when the task is done ("-1.0" none).
    const std::string& AnimationName() const { return m_AnimationName; }
    // Skin shown during that animation ("-1.0" none).
    const std::string& AnimationSkinPath() const { return m_AnimationSkinPath; }
    // Purchase that unlocks the task.
    int32_t IAPLockID() const { return m_IAPLockID; }
    // Second animation skin.
    const std::string& AnimationSkinPath2() const { return m_AnimationSkinPath2; }
    // Third animation skin.
    const std::string& AnimationSkinPath3() const { return m_AnimationSkinPath3; }
    // Small diamond unlock price of a locked task.
    int32_t UnlockTaskDiamondSmall() const { return m_UnlockTaskDiamondSmall; }
    // Big diamond unlock price; either above 0 locks the task.
    int32_t UnlockTaskDiamondBig() const { return m_UnlockTaskDiamondBig; }
    // Title of the unlock dialog.
    const std::string& UnlockTaskTitle() const { return m_UnlockTaskTitle; }
    // Text of the unlock dialog.
    const std::string& UnlockTaskContent() const { return m_UnlockTaskContent; }
    // Picture of the unlock dialog.
    const std::string& UnlockTaskSpriteName() const { return m_UnlockTaskSpriteName; }
    // First feedback text ("-1.0" none).
    const std::string& TaskFeedBack0() const { return m_TaskFeedBack0; }
    // Its localization key (-1: text unchanged).
    int32_t TaskFeedBackLocalID0() const { return m_TaskFeedBackLocalID0; }
    // Second feedback text.
    const std::string& TaskFeedBack1() const { return m_TaskFeedBack1; }
    // Its localization key.
    int32_t TaskFeedBackLocalID1() const { return m_TaskFeedBackLocalID1; }
    // Third feedback text.
    const std::string& TaskFeedBack2() const { return m_TaskFeedBack2; }
    // Its localization key.
    int32_t TaskFeedBackLocalID2() const { return m_TaskFeedBackLocalID2; }
    // Fourth feedback text.
    const std::string& TaskFeedBack3() const { return m_TaskFeedBack3; }
    // Its localization key.
    int32_t TaskFeedBackLocalID3() const { return m_TaskFeedBackLocalID3; }
    // Sprite shown with each feedback text ("-1.0" none).
    const std::string& FeedBackIcon() const { return m_FeedBackIcon; }
    // True: left out of the home page's list of unlocked tasks.
    bool HideInHomeRightBar() const { return m_HideInHomeRightBar; }
    // Camera position while the task's scene change plays.
    Engine::Vector3 TaskCameraPos() const { return m_TaskCameraPos; }
    // DRSound id played by a click task.
    int32_t TaskSound() const { return m_TaskSound; }
    // DRSpecialTaskSpine id of the task's special scene.
    int32_t SpecialSpineId() const { return m_SpecialSpineId; }
    // Asset id of the dryer object.
    int32_t DryMachinePrefabID() const { return m_DryMachinePrefabID; }
    // Position of the dryer object.
    Engine::Vector3 DryMachinePos() const { return m_DryMachinePos; }
    // Skin of the dryer object.
    const std::string& DryMachineSkinPath() const { return m_DryMachineSkinPath; }

    // Group AnimationSkinPath: numbers 2, 3 (AnimationSkinPath2, AnimationSkinPath3).
    int32_t AnimationSkinPathCount() const { return m_AnimationSkinPathGroup.Count(); }
    const std::string& GetAnimationSkinPath(int32_t id) const { return m_AnimationSkinPathGroup.Get(id); }
    const std::string& GetAnimationSkinPathAt(int32_t index) const {
        return m_AnimationSkinPathGroup.GetAt(index);
    }

    // Group TaskFeedBack: numbers 0, 1, 2, 3 (TaskFeedBack0, TaskFeedBack1, TaskFeedBack2, TaskFeedBack3).
    int32_t TaskFeedBackCount() const { return m_TaskFeedBackGroup.Count(); }
    const std::string& GetTaskFeedBack(int32_t id) const { return m_TaskFeedBackGroup.Get(id); }
    const std::string& GetTaskFeedBackAt(int32_t index) const { return m_TaskFeedBackGroup.GetAt(index); }

    // Group TaskFeedBackLocalID: numbers 0, 1, 2, 3 (TaskFeedBackLocalID0, TaskFeedBackLocalID1,
    // TaskFeedBackLocalID2, TaskFeedBackLocalID3).
    int32_t TaskFeedBackLocalIDCount() const { return m_TaskFeedBackLocalIDGroup.Count(); }
    int32_t GetTaskFeedBackLocalID(int32_t id) const { return m_TaskFeedBackLocalIDGroup.Get(id); }
    int32_t GetTaskFeedBackLocalIDAt(int32_t index) const { return m_TaskFeedBackLocalIDGroup.GetAt(index); }

  private:
    friend class DataRow<DRTasks>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);
    void BuildGroups();

    int32_t m_Id = 0;
    std::vector<int32_t> m_SkinsArr;
    int32_t m_SceneType = 0;
    int32_t m_Type = 0;
    int32_t m_UnlockCost = 0;
    std::string m_Name;
    int32_t m_NameLocalID = 0;
    std::string m_SpriteName;
    Engine::Vector3 m_SpritePosition;
    std::string m_TaskListSprite;
    int32_t m_TaskType = 0;
    std::string m_AnimationName;
    std::string m_AnimationSkinPath;
    int32_t m_IAPLockID = 0;
    std::string m_AnimationSkinPath2;
    std::string m_AnimationSkinPath3;
    int32_t m_UnlockTaskDiamondSmall = 0;
    int32_t m_UnlockTaskDiamondBig = 0;
    std::string m_UnlockTaskTitle;
    std::string m_UnlockTaskContent;
    std::string m_UnlockTaskSpriteName;
    std::string m_TaskFeedBack0;
    int32_t m_TaskFeedBackLocalID0 = 0;
    std::string m_TaskFeedBack1;
    int32_t m_TaskFeedBackLocalID1 = 0;
    std::string m_TaskFeedBack2;
    int32_t m_TaskFeedBackLocalID2 = 0;
    std::string m_TaskFeedBack3;
    int32_t m_TaskFeedBackLocalID3 = 0;
    std::string m_FeedBackIcon;
    bool m_HideInHomeRightBar = false;
    Engine::Vector3 m_TaskCameraPos;
    int32_t m_TaskSound = 0;
    int32_t m_SpecialSpineId = 0;
    int32_t m_DryMachinePrefabID = 0;
    Engine::Vector3 m_DryMachinePos;
    std::string m_DryMachineSkinPath;
    DataRowGroup<std::string> m_AnimationSkinPathGroup{"AnimationSkinPath"};
    DataRowGroup<std::string> m_TaskFeedBackGroup{"TaskFeedBack"};
    DataRowGroup<int32_t> m_TaskFeedBackLocalIDGroup{"TaskFeedBackLocalID"};
};

}  // namespace DrelkGame
