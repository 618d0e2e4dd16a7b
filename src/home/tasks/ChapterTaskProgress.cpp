#include "home/tasks/ChapterTaskProgress.h"

#include <algorithm>

#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

int32_t ChapterTaskProgress::SumTasks(const std::vector<DressUpChapterSectionModel>& sections) {
    int32_t sum = 0;
    for (const auto& section : sections) sum += static_cast<int32_t>(section.list.size());
    return sum;
}

ChapterTaskProgress::Counts ChapterTaskProgress::Count(const std::vector<DressUpChapterSectionModel>& current,
                                                       const std::vector<DressUpChapterSectionModel>* last,
                                                       bool lastHasFinishScene, int32_t finished,
                                                       bool reachAllStoryEnd, bool finishedStoryTask) {
    Counts c;
    c.totalTaskCount = SumTasks(current);
    if (last && !lastHasFinishScene) c.lastChapterTaskCount = SumTasks(*last);
    c.totalTaskCount += c.lastChapterTaskCount;
    c.finished = reachAllStoryEnd ? 0 : std::max(0, finished);
    c.reachAllStoryEnd = reachAllStoryEnd;
    c.finishedStoryTask = finishedStoryTask;
    return c;
}

int32_t ChapterTaskProgress::Shown(const Counts& c) {
    int32_t shown = c.finished + c.lastChapterTaskCount;
    if (shown > c.totalTaskCount || c.finishedStoryTask) shown = c.totalTaskCount;
    return shown;
}

float ChapterTaskProgress::Fraction(const Counts& c) {
    if (c.reachAllStoryEnd || c.totalTaskCount <= 0) return 0.0f;
    return static_cast<float>(Shown(c)) / static_cast<float>(c.totalTaskCount);
}

bool ChapterTaskProgress::IsComplete(const Counts& c) {
    if (c.reachAllStoryEnd || c.totalTaskCount <= 0) return false;
    return Shown(c) == c.totalTaskCount;
}

std::string ChapterTaskProgress::PercentText(float fraction) {
    const float clamped = std::clamp(fraction, 0.0f, 1.0f);
    return std::to_string(static_cast<int>(clamped * 100.0f + 1e-4f)) + "%";
}

float ChapterTaskProgress::GetChapterProgress() {
    auto user = ProxyManager::userProxy();
    if (!user) return 0.0f;
    const UserModel& model = user->Model();
    // The chapter's task lists come with the dress-up manager's chapter data; until it holds one
    // the chapter counts no task and the bar stays empty.
    static const std::vector<DressUpChapterSectionModel> none;
    return Fraction(Count(none, nullptr, false, static_cast<int32_t>(model.FinishTaskIDs.size()),
                          model.IsReachAllStroyEnd, false));
}

}  // namespace DrelkGame
