/*
 * Builds a property map for each currency gain or spend and hands it to EventTrackerCore::Track
 * under a fixed event name. Silver and crystal events and the coin and diamond spends share the
 * helpers Use and Gain, which read level and chapter from ILevelProgress at the time of the call.
 * Coin and diamond gains take both from the caller instead. The cash events send their numbers as
 * text, and TrackCashUse asks TrackerGameState for its chapter.
 */
#include "tracking/events/EconomyEvents.h"

#include "tracking/EventTrackerCore.h"
#include "tracking/ILevelProgress.h"
#include "tracking/TrackerGameState.h"

namespace DrelkGame {

namespace {

// Casts the level to int32_t so that the map entries and the subtraction in TrackCashGain work on
// one fixed type.
int32_t Level() {
    return static_cast<int32_t>(ILevelProgress::Level());
}

// "coin_use" and its likes: source, current level, player chapter, amount.
void Use(const char* event, const std::string& source_type, int32_t num) {
    TrackObjectMap p;
    p.SetIfSet("source_type", source_type);
    p.Set("current_level", Level());
    p.Set("current_chapter", ILevelProgress::Chapter());
    p.Set("num_int", num);
    EventTrackerCore::Track(event, std::move(p));
}

// "sliver_gain" and its likes: source, amount, current level, player chapter.
void Gain(const char* event, const std::string& source_type, int32_t num) {
    TrackObjectMap p;
    p.SetIfSet("source_type", source_type);
    p.Set("num_int", num);
    p.Set("current_level", Level());
    p.Set("current_chapter", ILevelProgress::Chapter());
    EventTrackerCore::Track(event, std::move(p));
}

}  // namespace

// Level and chapter come from the caller, so a gain can be reported for a level other than the one
// ILevelProgress holds at that moment.
void EconomyEvents::TrackCoinGain(const std::string& source_type, int32_t num, int32_t current_level,
                                  int32_t current_chapter, const std::string&, const std::string&) {
    TrackObjectMap p;
    p.SetIfSet("source_type", source_type);
    p.Set("num_int", num);
    p.Set("current_level", current_level);
    p.Set("current_chapter", current_chapter);
    EventTrackerCore::Track("coin_gain", std::move(p));
}

void EconomyEvents::TrackCoinUse(const std::string& source_type, int32_t num) {
    Use("coin_use", source_type, num);
}

void EconomyEvents::TrackDiamondGain(const std::string& source_type, int32_t num, int32_t current_level,
                                     int32_t current_chapter) {
    // source_type is a plain entry of the list here, while TrackCoinGain passes it through
    // SetIfSet.
    EventTrackerCore::Track("diamond_gain", TrackObjectMap{{"source_type", source_type},
                                                           {"num_int", num},
                                                           {"current_level", current_level},
                                                           {"current_chapter", current_chapter}});
}

void EconomyEvents::TrackDiamondUse(const std::string& source_type, int32_t num) {
    Use("diamond_use", source_type, num);
}

void EconomyEvents::TrackSilverGain(const std::string& source_type, int32_t num) {
    Gain("sliver_gain", source_type, num);
}

void EconomyEvents::TrackSilverUse(const std::string& source_type, int32_t num) {
    Use("sliver_use", source_type, num);
}

void EconomyEvents::TrackCrystalGain(const std::string& source_type, int32_t num) {
    Gain("crystal_gain", source_type, num);
}

void EconomyEvents::TrackCrystalUse(const std::string& source_type, int32_t num) {
    Use("crystal_use", source_type, num);
}

void EconomyEvents::TrackCashGain(int32_t num_int) {
    // With the current level at 12, current_level goes out as the text "11". Both values are text
    // here, unlike the int32_t entries that Use and Gain set.
    EventTrackerCore::Track("cash_gain", TrackObjectMap{{"num_int", std::to_string(num_int)},
                                                        {"current_level", std::to_string(Level() - 1)}});
}

void EconomyEvents::TrackCashUse(int32_t num_int, int32_t character_id, int32_t item_id) {
    // The callback is empty until it is registered, and calling an empty std::function throws, so
    // it is tested first and the chapter id falls back to 0.
    auto& position = TrackerGameState::Get().storyPosition;
    int32_t chapterId = position ? position().chapterId : 0;
    // current_chapter is the story position's chapterId here, not the ILevelProgress chapter that
    // Use sends under the same key.
    EventTrackerCore::Track("cash_use", TrackObjectMap{{"num_int", std::to_string(num_int)},
                                                       {"current_level", std::to_string(Level())},
                                                       {"current_chapter", std::to_string(chapterId)},
                                                       {"character_id", std::to_string(character_id)},
                                                       {"item_id", std::to_string(item_id)}});
}

}  // namespace DrelkGame
