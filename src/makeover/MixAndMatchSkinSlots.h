#pragma once
// The skin slots of a dressed character, in drawing order, with the record field each is loaded
// from. A later slot's attachment covers an earlier one's at the same place (the dress over cloth
// and pants). The face slot is kept in the record but never drawn, so it is not listed.
#include <string>
#include <utility>
#include <vector>

#include "player/model/CharacterModel.h"

namespace DrelkGame {

struct MixAndMatchSkinSlots {
    using Field = std::string CharacterModel::*;
    static const std::vector<std::pair<const char*, Field>>& DrawOrder() {
        static const std::vector<std::pair<const char*, Field>> order = {
            {"clothSkin", &CharacterModel::clothSkinPath},
            {"pantsSkin", &CharacterModel::pantsSkinPath},
            {"shoesSkin", &CharacterModel::shoesSkinPath},
            {"eyebrowSkin", &CharacterModel::eyebrowSkinPath},
            {"eyeShadowSkin", &CharacterModel::eyeShadowSkinPath},
            {"hairSkin", &CharacterModel::hairSkinPath},
            {"blushSkin", &CharacterModel::blushSkinPath},
            {"lipstickSkin", &CharacterModel::lipstickSkinPath},
            {"earringSkin", &CharacterModel::earringSkin},
            {"bagSkin", &CharacterModel::bagSkin},
            {"dressSkin", &CharacterModel::dressSkin},
            {"necklaceSkin", &CharacterModel::necklaceSkin},
            {"braceletSkin", &CharacterModel::braceletSkin},
            {"braceletRightSkin", &CharacterModel::braceletRightSkin},
            {"coatSkin", &CharacterModel::coatSkin},
            {"glassSkin", &CharacterModel::glassSkin},
            {"sockSkin", &CharacterModel::sockSkin},
            {"tieSkin", &CharacterModel::tieSkin},
            {"eyeSkin", &CharacterModel::eyeSkin},
            {"nailSkin", &CharacterModel::nailSkin},
            {"eyelashSkin", &CharacterModel::eyelashSKin},
            {"hairBandSkin", &CharacterModel::hairBand},
            {"scarfSkin", &CharacterModel::scarfSkin},
            {"glovesSkin", &CharacterModel::glovesSkin},
            {"tattooingSkin", &CharacterModel::tattooingSkin},
            {"hatSkin", &CharacterModel::hatSkin},
            {"jewelrySkin", &CharacterModel::jewelrySkin},
            {"featherSkin", &CharacterModel::featherSkin},
            {"beltSkin", &CharacterModel::beltSkin},
            {"giftBoxSkin", &CharacterModel::giftBoxSkin},
            {"gogglesSkin", &CharacterModel::gogglesSkin},
            {"wallSkin", &CharacterModel::wallSkin},
            {"floorSkin", &CharacterModel::floorSkin},
            {"plantSkin", &CharacterModel::plantSkin},
            {"carpetSkin", &CharacterModel::carpetSkin},
            {"chairSkin", &CharacterModel::chairSkin},
            {"lampSkin", &CharacterModel::lampSkin},
            {"paintingSkin", &CharacterModel::paintingSkin},
            {"pendantSkin", &CharacterModel::pendantSkin},
            {"tableSkin", &CharacterModel::tableSkin},
            {"maskSkin", &CharacterModel::maskSkin},
        };
        return order;
    }
};

}  // namespace DrelkGame
