/*
 * Binds the task table's column names to the row's fields and gathers the numbered columns into
 * groups. Columns is defined as a template in this source, so the explicit instantiation at the
 * end has to follow it. The groups hold copies, so they depend on the columns having been read
 * first.
 */
#include "player/tables/DRTasks.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRTasks::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("SkinsArr", self.m_SkinsArr);
    v("SceneType", self.m_SceneType);
    v("Type", self.m_Type);
    v("UnlockCost", self.m_UnlockCost);
    v("Name", self.m_Name);
    v("NameLocalID", self.m_NameLocalID);
    v("SpriteName", self.m_SpriteName);
    v("SpritePosition", self.m_SpritePosition);
    v("TaskListSprite", self.m_TaskListSprite);
    v("TaskType", self.m_TaskType);
    v("AnimationName", self.m_AnimationName);
    v("AnimationSkinPath", self.m_AnimationSkinPath);
    v("IAPLockID", self.m_IAPLockID);
    v("AnimationSkinPath2", self.m_AnimationSkinPath2);
    v("AnimationSkinPath3", self.m_AnimationSkinPath3);
    v("UnlockTaskDiamondSmall", self.m_UnlockTaskDiamondSmall);
    v("UnlockTaskDiamondBig", self.m_UnlockTaskDiamondBig);
    v("UnlockTaskTitle", self.m_UnlockTaskTitle);
    v("UnlockTaskContent", self.m_UnlockTaskContent);
    v("UnlockTaskSpriteName", self.m_UnlockTaskSpriteName);
    v("TaskFeedBack0", self.m_TaskFeedBack0);
    v("TaskFeedBackLocalID0", self.m_TaskFeedBackLocalID0);
    v("TaskFeedBack1", self.m_TaskFeedBack1);
    v("TaskFeedBackLocalID1", self.m_TaskFeedBackLocalID1);
    v("TaskFeedBack2", self.m_TaskFeedBack2);
    v("TaskFeedBackLocalID2", self.m_TaskFeedBackLocalID2);
    v("TaskFeedBack3", self.m_TaskFeedBack3);
    v("TaskFeedBackLocalID3", self.m_TaskFeedBackLocalID3);
    v("FeedBackIcon", self.m_FeedBackIcon);
    v("HideInHomeRightBar", self.m_HideInHomeRightBar);
    v("TaskCameraPos", self.m_TaskCameraPos);
    v("TaskSound", self.m_TaskSound);
    v("SpecialSpineId", self.m_SpecialSpineId);
    v("DryMachinePrefabID", self.m_DryMachinePrefabID);
    v("DryMachinePos", self.m_DryMachinePos);
    v("DryMachineSkinPath", self.m_DryMachineSkinPath);
}

// Until this runs the groups are empty: their counts are 0 and a lookup throws. Each Set replaces
// the whole group, so running it again after a new read leaves no old pairs behind.
void DRTasks::BuildGroups() {
    // The numbers are the column suffixes, not positions: GetAnimationSkinPath(2) and
    // GetAnimationSkinPathAt(0) both give AnimationSkinPath2. The column without a suffix is not
    // in the group, so asking for number 0 or 1 throws.
    m_AnimationSkinPathGroup.Set({{2, m_AnimationSkinPath2}, {3, m_AnimationSkinPath3}});
    m_TaskFeedBackGroup.Set(
        {{0, m_TaskFeedBack0}, {1, m_TaskFeedBack1}, {2, m_TaskFeedBack2}, {3, m_TaskFeedBack3}});
    m_TaskFeedBackLocalIDGroup.Set({{0, m_TaskFeedBackLocalID0},
                                    {1, m_TaskFeedBackLocalID1},
                                    {2, m_TaskFeedBackLocalID2},
                                    {3, m_TaskFeedBackLocalID3}});
}

template class DataRow<DRTasks>;

}  // namespace DrelkGame
