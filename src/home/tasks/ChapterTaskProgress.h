#pragma once
// The chapter's task progress as the home page shows it: the tasks of the current chapter, plus
// those of the previous chapter when that one had no finish scene (its tasks carry over into this
// bar), against the tasks finished so far. Finishing the chapter's story task fills the bar.
//
// A chapter with no task at all has nothing to finish: it shows 0 % and is never complete (0 / 0
// would otherwise read as done and open the chapter reward for an empty chapter).
#include <cstdint>
#include <string>
#include <vector>

#include "player/model/DressUpChapterSectionModel.h"

namespace DrelkGame {

class ChapterTaskProgress {
  public:
    // What the count is made of; recomputed on every call.
    struct Counts {
        int32_t totalTaskCount = 0;        // design name
        int32_t lastChapterTaskCount = 0;  // design name
        int32_t finished = 0;
        bool reachAllStoryEnd = false;
        // A finished task of the kinds that lead into the story (1) or unlock the next chapter (4),
        // outside the story line's last chapter.
        bool finishedStoryTask = false;
    };

    // Task items over all sections.
    static int32_t SumTasks(const std::vector<DressUpChapterSectionModel>& sections);
    // Current and previous chapter; `last` is null when there is no previous chapter.
    static Counts Count(const std::vector<DressUpChapterSectionModel>& current,
                        const std::vector<DressUpChapterSectionModel>* last, bool lastHasFinishScene,
                        int32_t finished, bool reachAllStoryEnd, bool finishedStoryTask);

    // The count the bar shows, at most the total.
    static int32_t Shown(const Counts& c);
    // 0 to 1; 0 with no task or when all story was played.
    static float Fraction(const Counts& c);
    static bool IsComplete(const Counts& c);
    // "50%": the fraction times 100, truncated.
    static std::string PercentText(float fraction);

    // The player's current chapter, from the dress-up manager's chapter data.
    static Counts CurrentCounts();
    static float GetChapterProgress();
    // A finished task leads into the story (1) or unlocks the next chapter (4); never in the
    // story line's last chapter.
    static bool HasFinishChapterOrNewStoryTask();
};

}  // namespace DrelkGame
