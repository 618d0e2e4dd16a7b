#pragma once
// Silent hooks of the home page, its tasks, the story and the wardrobe: they take what their
// callers report and send nothing.
#include <cstdint>
#include <string>

namespace DrelkGame {

class HomeStoryHooks {
  public:
    using Text = const std::string&;

    static void TrackTaskUnlock(int32_t /*record*/, int32_t /*coin_cost*/, Text /*task_type*/,
                                Text /*task_name*/, int32_t /*chapter*/, int32_t /*chapterOrder*/) {}
    static void TrackTaskComingSoon(Text /*action*/, int32_t /*type*/) {}
    static void TrackTaskAdCell(Text /*action*/) {}
    static void TrackTaskButton(Text /*action*/, Text /*type*/) {}
    static void TrackTaskListCell(Text /*record*/) {}
    static void TrackTaskListCellAlt(Text /*record*/) {}
    static void TrackTabStayDuration(int64_t /*startTime*/) {}
    static void TrackHomeStayDuration(int64_t /*startTime*/) {}
    static void TrackBottomTab(int32_t /*source_type*/, Text /*action*/) {}
    static void TrackStoreOpen() {}
    static void TrackOopsReward(Text /*ad_tag*/) {}
    static void TrackSuccessProgressStage(Text /*stage*/) {}

    static void TrackStoryChoice(Text /*action*/, Text /*currency*/, int32_t /*click_record*/,
                                 int32_t /*click_num*/) {}
    static void TrackStoryPlay(int32_t /*chapter*/, int32_t /*chapterId*/, int32_t /*lineId*/,
                               int32_t /*lineSeq*/, Text /*storyId*/, Text /*action*/, Text /*lastChapterId*/,
                               Text /*state*/) {}
    static void TrackStorySkip(Text /*action*/) {}
    static void TrackStoryAutoPlay(Text /*action*/) {}
    static void TrackStoryDirectory(int32_t /*sourceType*/, Text /*action*/) {}
    static void TrackStoryDirectoryDuration(int32_t /*sourceType*/, int32_t /*duration*/) {}
    static void TrackBuyNewStory(int32_t /*record*/, Text /*action*/, Text /*unlock_tape*/,
                                 int32_t /*diamond_cost*/, Text /*unlock_status*/) {}
    static void TrackNewStoryUnlock(Text /*action*/) {}

    static void TrackWardrobeAction(Text /*action*/) {}
    static void TrackWardrobeItemClick(int32_t /*characterId*/, int32_t /*action*/) {}
    static void TrackWardrobeEntryClick() {}
    static void TrackCharacterCardClick(int32_t /*charaID*/) {}
    static void TrackCharacterSpawn(int32_t /*characterId*/) {}
    static void TrackCharmChange(int32_t /*characterId*/, int32_t /*total_charm_value*/,
                                 int32_t /*character_charm_value*/) {}
    static void TrackCharmDialogOpen(int32_t /*source_type*/) {}
    static void TrackCharmDialogOpenAlt(int32_t /*source_type*/) {}
    static void TrackCharmRewardGet(int32_t /*current_charm_level*/) {}
};

}  // namespace DrelkGame
