#pragma once
// Task, story and wardrobe events (object path).
#include <cstdint>
#include <string>

namespace DrelkGame {

class TaskStoryEvents {
  public:
    static void TrackTodoListShow(const std::string& source_type);
    static void TrackTodoListClick(const std::string& source_type, const std::string& task_id,
                                   const std::string& click_record);
    // Only the costs, the chapter and its order are sent; diamonds only when some were paid.
    static void TrackTaskFinished(int32_t record, int32_t coin_cost, const std::string& task_type,
                                  const std::string& unlock_tape, int32_t diamond_cost, int32_t choose_record,
                                  const std::string& task_name, int32_t chapter, int32_t chapterOrder,
                                  int32_t choose_order);
    static void TrackChapterComingSoon();
    // The story position's chapter, scene, talk and order.
    static void TrackChapterStep();
    static void TrackWardrobeShow(int32_t source_type);
};

}  // namespace DrelkGame
