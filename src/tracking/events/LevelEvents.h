#pragma once
// Level and booster events (object path).
#include <cstdint>
#include <string>

namespace DrelkGame {

class LevelEvents {
  public:
    static void TrackLevelEntrance();
    // Only the source is sent.
    static void TrackGameEntrance(const std::string& source_type, const std::string& action,
                                  const std::string& current_level, const std::string& task_id);
    // type 1 the reward page (level number), 2 its ways out (level id).
    static void TrackLevelSuccess(int32_t type, int32_t current_level, const std::string& action,
                                  const std::string& click_record = {});
    static void TrackBonusLevelSuccess(int32_t type, const std::string& current_level, int32_t order,
                                       int32_t coin_number);
    // status 1 a win; any other value a loss.
    static void TrackLevelRecord(int32_t current_level, int32_t status, int32_t failTimes,
                                 int32_t diamond_cost);
    static void TrackBoosterGain(int32_t type, int32_t current_level, const std::string& source, int32_t num,
                                 int32_t diamond_cost);
    static void TrackBoosterUse(int32_t type, int32_t current_level, const std::string& level_type,
                                const std::string& get_type, int32_t num);
};

}  // namespace DrelkGame
