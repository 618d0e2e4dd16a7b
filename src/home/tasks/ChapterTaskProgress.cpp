/*
 * Turns the chapter data and the player's finished tasks into the numbers behind a progress bar.
 * CurrentCounts reads the managers and passes plain values to Count, which does the arithmetic
 * without touching them. Fraction and IsComplete both build on Shown, so the bar and the
 * completion check agree. The class holds no state of its own.
 */
#include "home/tasks/ChapterTaskProgress.h"

#include <algorithm>

#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/tasks/DressUpManager.h"
#include "makeover/tasks/DressUpTypes.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRTasks.h"
#include "shell/proxy/ProxyManager.h"
#include "story/StoryLineManager.h"

namespace DrelkGame {

int32_t ChapterTaskProgress::SumTasks(const std::vector<DressUpChapterSectionModel>& sections) {
    int32_t sum = 0;
    for (const auto& section : sections) sum += static_cast<int32_t>(section.list.size());
    return sum;
}

// With 8 current tasks and 4 in a last chapter without a finish scene, the total is 12, 4 of them
// carried over. With a finish scene, the total stays 8 and nothing is carried over.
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

// Carried-over tasks count as done from the start: 3 finished plus 4 carried over show 7 of 12.
// The cap covers a sum above the total, and a finished story task jumps straight to 12.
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
    // Compares whole counts rather than the fraction, so rounding cannot affect completion.
    return Shown(c) == c.totalTaskCount;
}

std::string ChapterTaskProgress::PercentText(float fraction) {
    const float clamped = std::clamp(fraction, 0.0f, 1.0f);
    // The small addend keeps a product that lands a hair below a whole number from losing a
    // percent. Truncation means 199 of 200 reads 99%, not 100%.
    return std::to_string(static_cast<int>(clamped * 100.0f + 1e-4f)) + "%";
}

ChapterTaskProgress::Counts ChapterTaskProgress::CurrentCounts() {
    static const std::vector<DressUpChapterSectionModel> none;
    auto user = ProxyManager::userProxy();
    // Without a user the default counts have a total of 0, which gives progress 0 and not
    // complete.
    if (!user) return {};
    const UserModel& model = user->Model();
    const DressUpManager& manager = DressUpManager::Instance();
    const auto& current = manager.CurrentConfigModel;
    const auto& last = manager.LastConfigModel;
    // A missing current chapter counts as an empty list, and a missing last chapter is passed as
    // null, so neither adds tasks.
    return Count(current ? current->sections : none, last ? &last->sections : nullptr,
                 last && last->hasChapterFinishScene, static_cast<int32_t>(model.FinishTaskIDs.size()),
                 model.IsReachAllStroyEnd, HasFinishChapterOrNewStoryTask());
}

bool ChapterTaskProgress::HasFinishChapterOrNewStoryTask() {
    // Checked first: in the last chapter no finished task can fill the bar through this flag.
    if (StoryLineManager::Instance().IsLastChapter()) return false;
    auto user = ProxyManager::userProxy();
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* tasks = tables ? tables->GetDataTable<DRTasks>() : nullptr;
    if (!user || !tasks) return false;
    for (int32_t id : user->Model().FinishTaskIDs) {
        const DRTasks* row = tasks->GetDataRow(id);
        // An id with no row in the task table is passed over, although CurrentCounts still counts
        // it as finished.
        if (!row) continue;
        const auto type = static_cast<TaskType>(row->TaskType());
        if (type == TaskType::TaskTypeFinishChapter || type == TaskType::TaskTypeNewStory) return true;
    }
    return false;
}

float ChapterTaskProgress::GetChapterProgress() {
    return Fraction(CurrentCounts());
}

}  // namespace DrelkGame
