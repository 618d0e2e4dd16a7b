/*
 * Keeps one character's dress-up record and turns it to and from JSON through a single list of
 * fields. Fields walks that list and hands each name and member to a visitor; to_json passes a
 * visitor that stores, from_json one that reads. Saving and loading therefore share the same names
 * and cannot drift apart. Equality and Clone work on the members themselves and do not use the
 * list, so a new member needs its own line in Fields before it is saved.
 */
#pragma once
// One story character as the player dressed it: skin paths by slot, the skin lists the makeover
// scenes keep, and the dinner and pumpkin task choices. Saved inside the user model, one JSON
// member per field, named as the field. An unset text is the empty text.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

// Members are plain values, texts and vectors, so a copy shares nothing with its source and needs
// no custom copy code. The member names matter beyond this struct, because Fields repeats them as
// the saved JSON names.
struct CharacterModel {
    int32_t characID = 0;
    std::string characName;
    std::string ResourcePath;  // design name
    // The lists keep their order and any duplicates, both in memory and in JSON, and two records
    // with the same entries in another order are not equal.
    std::vector<std::string> needRemoveExtraSkinList;
    std::vector<std::string> cacheEquipSkinList;
    std::vector<int32_t> needRemoveUnderTakeDressType;
    std::vector<int32_t> needRemoveUnderTakeMakeUpType;
    std::vector<std::string> cacheSpecialSpineSkinList;
    std::vector<std::string> cacheSpecialClickSpineSkinList;
    std::string eyeSkin;
    std::string eyebrowSkinPath;
    std::string eyeShadowSkinPath;
    // The capital K is part of the saved name too, and JSON names are matched exactly, case
    // included.
    std::string eyelashSKin;  // design name
    std::string earringSkin;
    std::string hairSkinPath;
    std::string blushSkinPath;
    std::string lipstickSkinPath;
    std::string clothSkinPath;
    std::string pantsSkinPath;
    std::string shoesSkinPath;
    std::string bagSkin;
    std::string dressSkin;
    std::string necklaceSkin;
    std::string faceSkin;
    std::string coatSkin;
    std::string glassSkin;
    std::string sockSkin;
    std::string tieSkin;
    std::string braceletSkin;
    std::string braceletRightSkin;
    std::string nailSkin;
    std::string backgroundName;
    bool hasShaveLegHair = false;
    bool isInMasking = false;
    std::string hairBand;
    std::string scarfSkin;
    std::string hatSkin;
    std::string gogglesSkin;
    std::string glovesSkin;
    std::string beltSkin;
    std::string jewelrySkin;
    std::string featherSkin;
    std::string giftBoxSkin;
    std::string tattooingSkin;
    std::string maskSkin;
    int32_t pumkinShapeType = 0;  // design name
    std::string pumkinShapeSkin;  // design name
    std::string pumkinLightSkin;  // design name
    std::string plantSkin;
    std::string carpetSkin;
    std::string chairSkin;
    std::string floorSkin;
    std::string lampSkin;
    std::string paintingSkin;
    std::string pendantSkin;
    std::string tableSkin;
    std::string wallSkin;
    // The type numbers start at 0, so a fresh record that finds no such member in the JSON cannot
    // be told from one that was saved with 0.
    int32_t dressChooseType = 0;
    int32_t dressDyeType = 0;
    int32_t dressFabricType = 0;
    int32_t RestaurantType = 0;    // design name
    std::string DinnerScenesSkin;  // design name
    std::string DinnerRoseSkin;    // design name
    std::string DinnerWineSkin;    // design name
    std::string DinnerCandleSkin;  // design name

    // A deep copy (the record holds values only).
    CharacterModel Clone() const { return *this; }

    // Compares every member, including one left out of Fields. Such a member would be lost on
    // saving, and the reloaded record would then differ from the one saved whenever the member
    // held something other than its default.
    bool operator==(const CharacterModel&) const = default;

    // Calls v(name, field) for every field, in declaration order.
    template <class Self, class V>
    static void Fields(Self& m, V&& v) {
        // Self is deduced as const when saving and as non-const when loading, so one list serves
        // both ways. The text is the key in records already saved and must stay as it is even if
        // the member is renamed.
        v("characID", m.characID);
        v("characName", m.characName);
        v("ResourcePath", m.ResourcePath);
        v("needRemoveExtraSkinList", m.needRemoveExtraSkinList);
        v("cacheEquipSkinList", m.cacheEquipSkinList);
        v("needRemoveUnderTakeDressType", m.needRemoveUnderTakeDressType);
        v("needRemoveUnderTakeMakeUpType", m.needRemoveUnderTakeMakeUpType);
        v("cacheSpecialSpineSkinList", m.cacheSpecialSpineSkinList);
        v("cacheSpecialClickSpineSkinList", m.cacheSpecialClickSpineSkinList);
        v("eyeSkin", m.eyeSkin);
        v("eyebrowSkinPath", m.eyebrowSkinPath);
        v("eyeShadowSkinPath", m.eyeShadowSkinPath);
        // For example, if this text became "eyelashSkin", a saved "eyelashSKin" value would no
        // longer be looked up and a fresh record would keep the empty text.
        v("eyelashSKin", m.eyelashSKin);
        v("earringSkin", m.earringSkin);
        v("hairSkinPath", m.hairSkinPath);
        v("blushSkinPath", m.blushSkinPath);
        v("lipstickSkinPath", m.lipstickSkinPath);
        v("clothSkinPath", m.clothSkinPath);
        v("pantsSkinPath", m.pantsSkinPath);
        v("shoesSkinPath", m.shoesSkinPath);
        v("bagSkin", m.bagSkin);
        v("dressSkin", m.dressSkin);
        v("necklaceSkin", m.necklaceSkin);
        v("faceSkin", m.faceSkin);
        v("coatSkin", m.coatSkin);
        v("glassSkin", m.glassSkin);
        v("sockSkin", m.sockSkin);
        v("tieSkin", m.tieSkin);
        v("braceletSkin", m.braceletSkin);
        v("braceletRightSkin", m.braceletRightSkin);
        v("nailSkin", m.nailSkin);
        v("backgroundName", m.backgroundName);
        v("hasShaveLegHair", m.hasShaveLegHair);
        v("isInMasking", m.isInMasking);
        v("hairBand", m.hairBand);
        v("scarfSkin", m.scarfSkin);
        v("hatSkin", m.hatSkin);
        v("gogglesSkin", m.gogglesSkin);
        v("glovesSkin", m.glovesSkin);
        v("beltSkin", m.beltSkin);
        v("jewelrySkin", m.jewelrySkin);
        v("featherSkin", m.featherSkin);
        v("giftBoxSkin", m.giftBoxSkin);
        v("tattooingSkin", m.tattooingSkin);
        v("maskSkin", m.maskSkin);
        v("pumkinShapeType", m.pumkinShapeType);
        v("pumkinShapeSkin", m.pumkinShapeSkin);
        v("pumkinLightSkin", m.pumkinLightSkin);
        v("plantSkin", m.plantSkin);
        v("carpetSkin", m.carpetSkin);
        v("chairSkin", m.chairSkin);
        v("floorSkin", m.floorSkin);
        v("lampSkin", m.lampSkin);
        v("paintingSkin", m.paintingSkin);
        v("pendantSkin", m.pendantSkin);
        v("tableSkin", m.tableSkin);
        v("wallSkin", m.wallSkin);
        v("dressChooseType", m.dressChooseType);
        v("dressDyeType", m.dressDyeType);
        v("dressFabricType", m.dressFabricType);
        v("RestaurantType", m.RestaurantType);
        v("DinnerScenesSkin", m.DinnerScenesSkin);
        v("DinnerRoseSkin", m.DinnerRoseSkin);
        v("DinnerWineSkin", m.DinnerWineSkin);
        v("DinnerCandleSkin", m.DinnerCandleSkin);
    }
};

inline void to_json(nlohmann::json& j, const CharacterModel& m) {
    // Drops whatever j held before. Indexing by name below would throw if j still held a number,
    // text or array.
    j = nlohmann::json::object();
    // The generic lambda is compiled once per field type: number, flag, text, list of texts and
    // list of numbers. A field of a new type needs a JSON conversion known to nlohmann.
    CharacterModel::Fields(m, [&j](const char* name, const auto& field) { j[name] = field; });
}

inline void from_json(const nlohmann::json& j, CharacterModel& m) {
    ModelJson::RequireObject(j);
    // Fields are written straight into m in list order, so if one read throws, the fields before
    // it have already been changed.
    CharacterModel::Fields(m, [&j](const char* name, auto& field) { ModelJson::Read(j, name, field); });
}

}  // namespace DrelkGame
