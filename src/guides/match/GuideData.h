#pragma once
// The authored match guides: a guide per level number, a list of steps, and the booster it
// introduces first. They ship in data/guides/match_guides.json (MatchGuideFile reads them).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "player/item/BoosterType.h"

namespace Engine {
class Template;
}

namespace DrelkGame {

enum class ItemGuideType : int32_t { NotGuide = 0, Glover = 1, Rollback = 2, Fan = 3, Magnet = 4 };

// The booster a value introduces; none for NotGuide and any value outside the table.
bool IntroducedBooster(ItemGuideType type, BoosterType& booster);

struct GuideStepData {
    // design names
    int32_t swapTileIndexA = 0;  // 1-based in the scene's tile list; 0: no finger
    int32_t swapTileIndexB = 0;
    std::vector<int32_t> highlightTiles;  // 0-based in the tiles ordered from the top row down
    bool collectCoinGoal = false;
    std::shared_ptr<const Engine::Template> guideTemplate;
    bool showSkipBtn = false;
    bool showContinueBtn = false;
    bool autoClose = false;
    std::string guideTips;
    std::string guideTipsNum;
    float waitTime2Next = 0.0f;
    bool resetDialogPos = false;
    Engine::Vector2 dialogPosition;
    // The template's path, as the file names it.
    std::string templatePath;
};

struct GuideData {
    int32_t id = 0;
    std::vector<GuideStepData> steps;
    ItemGuideType showItemGuide = ItemGuideType::NotGuide;  // design name
};

}  // namespace DrelkGame
