#pragma once
// Reads the authored match guides. The file is ours (data/guides/match_guides.json):
//   {"format": 1, "guides": [{"id": 1, "showItemGuide": 0, "steps": [{"swapTileIndexA": 6,
//     "highlightTiles": [8], "guideTemplate": "templates/guides/MatchGuideStep", "guideTips": "...",
//     "guideTipsNum": "30601", "waitTime2Next": 0.5, ...}]}]}
// Bad input costs only what it touches, with a log line each: a file that is not JSON gives no
// guides; a guide with a step that is not an object, a missing template or an unknown field is
// left out; an id seen before is left out (the first is kept).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "guides/match/GuideData.h"

namespace DrelkGame {

class MatchGuideFile {
  public:
    static constexpr const char* kPath = "guides/match_guides.json";
    // `loadTemplate` finds a step template by path (null when it does not load).
    static std::vector<GuideData> Parse(
        const std::string& text, const std::string& name,
        const std::function<std::shared_ptr<const Engine::Template>(const std::string&)>& loadTemplate);
    // The shipped file through the resource manager; empty when it does not load.
    static std::vector<GuideData> LoadShipped();
};

}  // namespace DrelkGame
