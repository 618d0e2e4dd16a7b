#pragma once
// The story directory's tracked events: the parameters are built, nothing is sent.
#include <nlohmann/json.hpp>
#include <string>

namespace DrelkGame {

class StoryDirectoryTracker {
  public:
    // `action`: "exit", "bar_click", "bar_slide", "catalog_slide_locked" or "catalog_click_play".
    static nlohmann::json TrackStoryDirectory(int sourceType, const std::string& action) {
        return {{"source_type", sourceType}, {"action", action}};
    }
    // `duration`: whole seconds the directory was open.
    static nlohmann::json TrackStoryDirectoryDuration(int sourceType, int duration) {
        return {{"source_type", sourceType}, {"duration", duration}};
    }
};

}  // namespace DrelkGame
