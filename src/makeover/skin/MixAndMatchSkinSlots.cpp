/*
 * Ties each slot of the composer to the saved record's field through member pointers, so that
 * loading, saving and drawing can walk one table instead of naming every slot. The drawn slots
 * form the base list, and the loaded list is a copy of it with the two undrawn slots at the end.
 * Both are handed out as references to data that stays unchanged for the whole run.
 */
#include "makeover/skin/MixAndMatchSkinSlots.h"

namespace DrelkGame {

namespace {

using M = MixAndMatchSkinBaseManager;
using C = CharacterModel;

// The position of a row decides what covers what: dressSkin stands after clothSkin and pantsSkin,
// so the dress hides both. The record's field names follow no single pattern (clothSkinPath,
// earringSkin, hairBand), so each pair is written out.
const std::vector<MixAndMatchSkinSlot> kDrawn = {
    {"clothSkin", &M::clothSkin, &C::clothSkinPath},
    {"pantsSkin", &M::pantsSkin, &C::pantsSkinPath},
    {"shoesSkin", &M::shoesSkin, &C::shoesSkinPath},
    {"eyebrowSkin", &M::eyebrowSkin, &C::eyebrowSkinPath},
    {"eyeShadowSkin", &M::eyeShadowSkin, &C::eyeShadowSkinPath},
    {"hairSkin", &M::hairSkin, &C::hairSkinPath},
    {"blushSkin", &M::blushSkin, &C::blushSkinPath},
    {"lipstickSkin", &M::lipstickSkin, &C::lipstickSkinPath},
    {"earringSkin", &M::earringSkin, &C::earringSkin},
    {"bagSkin", &M::bagSkin, &C::bagSkin},
    {"dressSkin", &M::dressSkin, &C::dressSkin},
    {"necklaceSkin", &M::necklaceSkin, &C::necklaceSkin},
    {"braceletSkin", &M::braceletSkin, &C::braceletSkin},
    {"braceletRightSkin", &M::braceletRightSkin, &C::braceletRightSkin},
    {"coatSkin", &M::coatSkin, &C::coatSkin},
    {"glassSkin", &M::glassSkin, &C::glassSkin},
    {"sockSkin", &M::sockSkin, &C::sockSkin},
    {"tieSkin", &M::tieSkin, &C::tieSkin},
    {"eyeSkin", &M::eyeSkin, &C::eyeSkin},
    {"eyelashSkin", &M::eyelashSkin, &C::eyelashSKin},
    {"hairBandSkin", &M::hairBandSkin, &C::hairBand},
    {"scarfSkin", &M::scarfSkin, &C::scarfSkin},
    {"glovesSkin", &M::glovesSkin, &C::glovesSkin},
    {"tattooingSkin", &M::tattooingSkin, &C::tattooingSkin},
    {"hatSkin", &M::hatSkin, &C::hatSkin},
    {"jewelrySkin", &M::jewelrySkin, &C::jewelrySkin},
    {"featherSkin", &M::featherSkin, &C::featherSkin},
    {"beltSkin", &M::beltSkin, &C::beltSkin},
    {"giftBoxSkin", &M::giftBoxSkin, &C::giftBoxSkin},
    {"gogglesSkin", &M::gogglesSkin, &C::gogglesSkin},
    {"wallSkin", &M::wallSkin, &C::wallSkin},
    {"floorSkin", &M::floorSkin, &C::floorSkin},
    {"plantSkin", &M::plantSkin, &C::plantSkin},
    {"carpetSkin", &M::carpetSkin, &C::carpetSkin},
    {"chairSkin", &M::chairSkin, &C::chairSkin},
    {"lampSkin", &M::lampSkin, &C::lampSkin},
    {"paintingSkin", &M::paintingSkin, &C::paintingSkin},
    {"pendantSkin", &M::pendantSkin, &C::pendantSkin},
    {"tableSkin", &M::tableSkin, &C::tableSkin},
    {"maskSkin", &M::maskSkin, &C::maskSkin},
};

}  // namespace

const std::vector<MixAndMatchSkinSlot>& MixAndMatchSkinSlots::DrawOrder() {
    return kDrawn;
}

const std::vector<MixAndMatchSkinSlot>& MixAndMatchSkinSlots::Loaded() {
    // Built on the first call and kept. It copies kDrawn, so it must not be called from another
    // file's static initialiser, which could run before kDrawn is filled.
    static const std::vector<MixAndMatchSkinSlot> all = [] {
        std::vector<MixAndMatchSkinSlot> v = kDrawn;
        v.push_back({"faceSkin", &M::faceSkin, &C::faceSkin});
        // The nails are drawn by the hand scene's own skeleton; the characters have no nail skins.
        v.push_back({"nailSkin", &M::nailSkin, &C::nailSkin});
        return v;
    }();
    return all;
}

}  // namespace DrelkGame
