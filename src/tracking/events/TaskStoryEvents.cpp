/*
 * Sends to-do list, task, chapter and wardrobe events through EventTrackerCore::Track. The values
 * come from the arguments, except in TrackChapterStep, which asks TrackerGameState for the current
 * story position.
 */
#include "tracking/events/TaskStoryEvents.h"

#include "tracking/EventTrackerCore.h"
#include "tracking/TrackerGameState.h"

namespace DrelkGame {

void TaskStoryEvents::TrackTodoListShow(const std::string& source_type) {
    TrackObjectMap p;
    p.SetIfSet("source_type", source_type);
    EventTrackerCore::Track("todo_list_show", std::move(p));
}

void TaskStoryEvents::TrackTodoListClick(const std::string& source_type, const std::string& task_id,
                                         const std::string& click_record) {
    TrackObjectMap p;
    p.SetIfSet("source_type", source_type);
    p.SetIfSet("task_id", task_id);
    p.SetIfSet("click_record", click_record);
    EventTrackerCore::Track("todo_list_click", std::move(p));
}

void TaskStoryEvents::TrackTaskFinished(int32_t, int32_t coin_cost, const std::string&, const std::string&,
                                        int32_t diamond_cost, int32_t, const std::string&, int32_t chapter,
                                        int32_t chapterOrder, int32_t) {
    // The coin cost is set even at 0, but a diamond cost of 0 or less leaves its key out: 100
    // coins and 0 diamonds give coin_cost_int 100, chapter and chapter_order only.
    TrackObjectMap p{{"coin_cost_int", coin_cost}};
    if (diamond_cost > 0) p.Set("diamond_cost_int", diamond_cost);
    p.Set("chapter", chapter);
    p.Set("chapter_order", chapterOrder);
    EventTrackerCore::Track("task_finished", std::move(p));
}

void TaskStoryEvents::TrackChapterComingSoon() {
    EventTrackerCore::Track("chapter_comingsoon");
}

void TaskStoryEvents::TrackChapterStep() {
    auto& source = TrackerGameState::Get().storyPosition;
    // The position is fetched once, so the four values sent come from the same reading. With no
    // callback registered, the default position makes them all 0.
    TrackedStoryPosition at = source ? source() : TrackedStoryPosition{};
    EventTrackerCore::Track(
        "chapter_step",
        TrackObjectMap{{"chapter", at.chapter}, {"scene", at.scene}, {"talk", at.talk}, {"order", at.order}});
}

void TaskStoryEvents::TrackWardrobeShow(int32_t source_type) {
    // The source is a number for the caller but text in the event: 3 goes out as "3".
    EventTrackerCore::Track("wardrobe_show", TrackObjectMap{{"source_type", std::to_string(source_type)}});
}

}  // namespace DrelkGame
