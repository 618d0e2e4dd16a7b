/*
 * Maps a guide's showItemGuide value to the booster it introduces, so one call both tests for an
 * introduction and gives its type.
 */
#include "guides/match/GuideData.h"

namespace DrelkGame {

bool IntroducedBooster(ItemGuideType type, BoosterType& booster) {
    switch (type) {
        case ItemGuideType::Glover:
            booster = BoosterType::Gloves;
            return true;
        case ItemGuideType::Rollback:
            booster = BoosterType::Rollback;
            return true;
        case ItemGuideType::Fan:
            booster = BoosterType::Fan;
            return true;
        case ItemGuideType::Magnet:
            booster = BoosterType::Magnet;
            return true;
        default:
            // `booster` keeps the caller's value here, so read it only after true.
            return false;
    }
}

}  // namespace DrelkGame
