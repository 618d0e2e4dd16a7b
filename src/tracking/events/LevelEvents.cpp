/*
 * Turns level results, bonus levels, and booster gains and uses into object maps sent through
 * EventTrackerCore::Track. Apart from TrackLevelEntrance, which reads the level from
 * ILevelProgress, the methods work only on their arguments and keep no state. Some numbers go out
 * as int32_t and others as text, and the same key can differ between events, so check the event at
 * hand before changing a type.
 */
#include "tracking/events/LevelEvents.h"

#include "tracking/EventTrackerCore.h"
#include "tracking/ILevelProgress.h"

namespace DrelkGame {

void LevelEvents::TrackLevelEntrance() {
    // The level is the one current when the call is made, and the action is fixed, so the caller
    // has nothing to pass.
    EventTrackerCore::Track("level_entrance",
                            TrackObjectMap{{"current_level", static_cast<int32_t>(ILevelProgress::Level())},
                                           {"action", "click"}});
}

void LevelEvents::TrackGameEntrance(const std::string& source_type, const std::string&, const std::string&,
                                    const std::string&) {
    TrackObjectMap p;
    p.SetIfSet("source_type", source_type);
    EventTrackerCore::Track("game_entrance", std::move(p));
}

void LevelEvents::TrackLevelSuccess(int32_t type, int32_t current_level, const std::string& action,
                                    const std::string& click_record) {
    // The level stays a number while type becomes text: type 1 at level 30 gives current_level 30
    // and type "1".
    TrackObjectMap p{{"current_level", current_level}};
    p.SetIfSet("action", action);
    p.SetIfSet("click_record", click_record);
    p.Set("type", std::to_string(type));
    EventTrackerCore::Track("level_success", std::move(p));
}

void LevelEvents::TrackBonusLevelSuccess(int32_t type, const std::string& current_level, int32_t order,
                                         int32_t coin_number) {
    // The level arrives as text and is sent under previous_level, not current_level. The three
    // numbers are turned into text, so 50 coins go out as "50".
    TrackObjectMap p;
    p.SetIfSet("previous_level", current_level);
    p.Set("order", std::to_string(order));
    p.Set("type", std::to_string(type));
    p.Set("coin_number", std::to_string(coin_number));
    EventTrackerCore::Track("bonus_level_success", std::move(p));
}

void LevelEvents::TrackLevelRecord(int32_t current_level, int32_t status, int32_t failTimes,
                                   int32_t diamond_cost) {
    // The status number itself is not sent, only the word chosen from it: 1 gives "success", while
    // 0 and 2 both give "fail". The level, fail count and diamond cost stay numbers.
    EventTrackerCore::Track("level_record", TrackObjectMap{{"current_level", current_level},
                                                           {"status", status == 1 ? "success" : "fail"},
                                                           {"fail_times_int", failTimes},
                                                           {"diamond_cost_int", diamond_cost}});
}

void LevelEvents::TrackBoosterGain(int32_t type, int32_t current_level, const std::string& source,
                                   int32_t num, int32_t diamond_cost) {
    // type is a number here and in TrackBoosterUse, while the two success events send the same key
    // as text.
    EventTrackerCore::Track("booster_gain", TrackObjectMap{{"type", type},
                                                           {"current_level", current_level},
                                                           {"source", source},
                                                           {"num_int", num},
                                                           {"diamond_cost_int", diamond_cost}});
}

void LevelEvents::TrackBoosterUse(int32_t type, int32_t current_level, const std::string& level_type,
                                  const std::string& get_type, int32_t num) {
    // level_type and get_type are plain entries, not passed through SetIfSet. Unlike a gain, a use
    // carries no diamond cost.
    EventTrackerCore::Track("booster_use", TrackObjectMap{{"type", type},
                                                          {"current_level", current_level},
                                                          {"level_type", level_type},
                                                          {"get_type", get_type},
                                                          {"num_int", num}});
}

}  // namespace DrelkGame
