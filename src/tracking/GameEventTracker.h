#pragma once
// The game's event tracker in the small form the shell needs: events go to the analytics
// collector once the preload has marked the tracker initialised; events tracked before that wait
// in order and FlushPending sends them.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Preferences.h"
#include "services/ServiceLocator.h"
#include "services/analytics/AnalyticsCollector.h"
#include "services/device/DeviceInfo.h"
#include "tracking/ILevelProgress.h"

namespace DrelkGame {

class UGuiForm;

class GameEventTracker {
  public:
    static inline bool Initialized = false;

    static void Track(const std::string& eventName, nlohmann::json properties = nlohmann::json::object()) {
        if (!Initialized) {
            s_Pending.emplace_back(eventName, std::move(properties));
            return;
        }
        Services::ServiceLocator::Analytics().Track(eventName, properties);
    }
    static void FlushPending() {
        auto pending = std::exchange(s_Pending, {});
        for (auto& [name, properties] : pending)
            Services::ServiceLocator::Analytics().Track(name, properties);
    }
    static const std::vector<std::pair<std::string, nlohmann::json>>& Pending() { return s_Pending; }

    static void TrackDeviceActive() { Track("device_active"); }
    static void TrackLoadingPageEnter() { Track("loading_page_enter"); }
    // `time`: 1 on a first launch, 2 for a returning player.
    static void TrackLoadingPageShow(int time) {
        Track("loading_page_show", {{"time", std::to_string(time)}});
        Engine::Preferences::SetInt("store_error_path", 1);
    }
    static void TrackLanguageRecord(const std::string& source_type) {
        Track("language_record", {{"device_lan", Services::ServiceLocator::Device().SystemLanguage()},
                                  {"source_type", source_type}});
    }
    // The new-story dialogs: built, not sent.
    static nlohmann::json TrackBuyNewStory(int record, const std::string& action,
                                           const std::string& unlock_tape, int diamond_cost,
                                           const std::string& unlock_status) {
        return {{"record", record},
                {"action", action},
                {"unlock_tape", unlock_tape},
                {"diamond_cost", diamond_cost},
                {"unlock_status", unlock_status}};
    }
    static nlohmann::json TrackNewStoryUnlock(const std::string& action) { return {{"action", action}}; }
    // A story part starts or ends: built, not sent.
    static nlohmann::json TrackStoryPlay(int chapter, int chapter_id, int line_id, int line_seq,
                                         const std::string& story_id, const std::string& action,
                                         const std::string& last_chapter_id, const std::string& state) {
        return {{"chapter", chapter},
                {"chapter_id", chapter_id},
                {"line_id", line_id},
                {"line_seq", line_seq},
                {"story_id", story_id},
                {"action", action},
                {"last_chapter_id", last_chapter_id},
                {"state", state}};
    }
    // Records nothing in this game.
    // "level_success": the success dialog shown (type 1 the dialog, 2 its ways out) and clicked.
    static void TrackLevelSuccess(int type, int level, const std::string& action,
                                  const std::string& click = {}) {
        nlohmann::json p{{"type", type}, {"level", level}, {"action", action}};
        if (!click.empty()) p["click"] = click;
        Track("level_success", std::move(p));
    }
    // "game_entrance": a screen that offers a level opened; only the source is sent.
    static void TrackGameEntrance(const std::string& source_type, const std::string& /*action*/,
                                  const std::string& /*current_level*/, const std::string& /*task_id*/) {
        nlohmann::json p = nlohmann::json::object();
        if (!source_type.empty()) p["source_type"] = source_type;
        Track("game_entrance", std::move(p));
    }
    // "cash_gain": money won.
    static void TrackCashGain(const std::string& source_type, int num) {
        Track("cash_gain", {{"source_type", source_type}, {"num", num}});
    }

    // "coin_use": coins spent; `source_type` left out when empty.
    static void TrackCoinUse(const std::string& source_type, int num) {
        nlohmann::json p = nlohmann::json::object();
        if (!source_type.empty()) p["source_type"] = source_type;
        p["current_level"] = std::to_string(ILevelProgress::Level());
        p["current_chapter"] = std::to_string(ILevelProgress::Chapter());
        p["num_int"] = std::to_string(num);
        Track("coin_use", std::move(p));
    }

    // "cash_use": money spent on a wardrobe item.
    static void TrackCashUse(int num, int characterId, int itemId) {
        Track("cash_use", {{"num_int", std::to_string(num)},
                           {"current_level", std::to_string(ILevelProgress::Level())},
                           {"current_chapter", std::to_string(ILevelProgress::Chapter())},
                           {"character_id", std::to_string(characterId)},
                           {"item_id", std::to_string(itemId)}});
    }
    // "wardrobe_show": the wardrobe or one of its tips opened.
    static void TrackWardrobeShow(int sourceType) {
        Track("wardrobe_show", {{"source_type", std::to_string(sourceType)}});
    }

    // The story directory: built, not sent. `action`: "exit", "bar_click", "bar_slide",
    // "catalog_slide_locked" or "catalog_click_play"; `duration`: whole seconds it was open.
    static nlohmann::json TrackStoryDirectory(int sourceType, const std::string& action) {
        return {{"source_type", sourceType}, {"action", action}};
    }
    static nlohmann::json TrackStoryDirectoryDuration(int sourceType, int duration) {
        return {{"source_type", sourceType}, {"duration", duration}};
    }

    static void TrackFormClose(UGuiForm* /*form*/) {}

    // A new run (tests).
    static void ResetState() {
        Initialized = false;
        s_Pending.clear();
    }

  private:
    static inline std::vector<std::pair<std::string, nlohmann::json>> s_Pending;
};

}  // namespace DrelkGame
