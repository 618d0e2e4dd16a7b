// UserProxy: character records, skin paths by slot, the current character's task choices.
#include <algorithm>
#include <initializer_list>

#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/datatable/GameTable.h"
#include "player/model/IMakeoverState.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRCharacters.h"
#include "player/tables/DRWardrobe.h"

namespace DrelkGame {

namespace {

using Text = std::string CharacterModel::*;

bool In(int32_t slot, std::initializer_list<int32_t> slots) {
    return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

// The text field a dress-up, room or furniture slot is kept in (the same for writing and
// reading); null for any other slot.
Text ClothesField(ChangeSectionType type, int32_t slot) {
    switch (type) {
        case ChangeSectionType::ChangeSectionTypeDressUp:
            // The slot numbers have gaps. Slot 6, for example, gives null, which SetSkinPath
            // treats as nothing to write and GetSkinPath answers with an empty string.
            switch (slot) {
                case 0:
                    return &CharacterModel::clothSkinPath;
                case 1:
                    return &CharacterModel::pantsSkinPath;
                case 2:
                    return &CharacterModel::shoesSkinPath;
                case 3:
                    return &CharacterModel::dressSkin;
                case 4:
                    return &CharacterModel::bagSkin;
                case 5:
                    return &CharacterModel::braceletSkin;
                case 7:
                    return &CharacterModel::coatSkin;
                case 8:
                    return &CharacterModel::glassSkin;
                case 9:
                    return &CharacterModel::sockSkin;
                case 12:
                    return &CharacterModel::tieSkin;
                case 15:
                    return &CharacterModel::scarfSkin;
                case 16:
                    return &CharacterModel::hatSkin;
                case 17:
                    return &CharacterModel::gogglesSkin;
                case 19:
                    return &CharacterModel::glovesSkin;
                case 26:
                    return &CharacterModel::featherSkin;
                case 27:
                    return &CharacterModel::jewelrySkin;
                case 28:
                    return &CharacterModel::beltSkin;
                case 32:
                    return &CharacterModel::giftBoxSkin;
                case 33:
                    return &CharacterModel::tattooingSkin;
                case 35:
                    return &CharacterModel::braceletRightSkin;
                case 36:
                    return &CharacterModel::maskSkin;
                default:
                    return nullptr;
            }
        case ChangeSectionType::ChangeSectionTypeRoom:
            return slot == 0 ? &CharacterModel::wallSkin : slot == 1 ? &CharacterModel::floorSkin : nullptr;
        case ChangeSectionType::ChangeSectionTypeFurniture: {
            // Indexed directly by slot, from 0 for the table to 6 for the plant, so the order of
            // the entries is part of the slot numbering.
            static constexpr Text furniture[] = {&CharacterModel::tableSkin,    &CharacterModel::chairSkin,
                                                 &CharacterModel::lampSkin,     &CharacterModel::pendantSkin,
                                                 &CharacterModel::paintingSkin, &CharacterModel::carpetSkin,
                                                 &CharacterModel::plantSkin};
            // The range test comes before the indexing, so a negative slot or one above 6 gives
            // null instead of reading outside the array.
            return slot >= 0 && slot <= 6 ? furniture[slot] : nullptr;
        }
        default:
            return nullptr;
    }
}

// Shared by the write table, the read table and the heroine test in SetSkinPath; a slot added here
// changes all three.
bool IsFaceSlot(int32_t slot) {
    return (slot >= 7 && slot <= 11) || slot == 52;
}

// Make-up slots as written: several tools of one kind end in the same field.
Text MakeUpWriteField(int32_t slot) {
    // Slots listed together overwrite each other. A path written through slot 14 replaces one
    // written through slot 0, because both end in hairSkinPath.
    if (In(slot, {0, 14, 15, 20, 21, 28, 34, 42, 48, 49, 67, 76})) return &CharacterModel::hairSkinPath;
    if (slot == 1) return &CharacterModel::blushSkinPath;
    if (In(slot, {2, 37, 44})) return &CharacterModel::lipstickSkinPath;
    if (In(slot, {3, 39})) return &CharacterModel::eyebrowSkinPath;
    if (slot == 4) return &CharacterModel::eyeShadowSkinPath;
    if (slot == 5) return &CharacterModel::necklaceSkin;
    if (slot == 6) return &CharacterModel::earringSkin;
    if (IsFaceSlot(slot)) return &CharacterModel::faceSkin;
    if (In(slot, {30, 51})) return &CharacterModel::eyeSkin;
    if (slot == 31) return &CharacterModel::nailSkin;
    if (In(slot, {33, 65, 79})) return &CharacterModel::eyelashSKin;
    if (slot == 35) return &CharacterModel::hairBand;
    return nullptr;
}

// Make-up slots as read: one slot per field.
Text MakeUpReadField(int32_t slot) {
    // Narrower than the write table. A lipstick path written through slot 37 is read back through
    // slot 2, while asking for slot 37 itself gives null and so an empty path.
    if (slot == 0 || slot == 76) return &CharacterModel::hairSkinPath;
    if (slot == 1) return &CharacterModel::blushSkinPath;
    if (slot == 2) return &CharacterModel::lipstickSkinPath;
    if (slot == 3) return &CharacterModel::eyebrowSkinPath;
    if (slot == 4) return &CharacterModel::eyeShadowSkinPath;
    if (slot == 5) return &CharacterModel::necklaceSkin;
    if (slot == 6) return &CharacterModel::earringSkin;
    if (IsFaceSlot(slot)) return &CharacterModel::faceSkin;
    if (slot == 30) return &CharacterModel::eyeSkin;
    if (slot == 31) return &CharacterModel::nailSkin;
    if (slot == 33) return &CharacterModel::eyelashSKin;
    if (slot == 35) return &CharacterModel::hairBand;
    return nullptr;
}

// Every path of the slot tables (the leg hair flag is not a path).
constexpr Text kAllSlotPaths[] = {
    &CharacterModel::clothSkinPath,   &CharacterModel::pantsSkinPath,     &CharacterModel::shoesSkinPath,
    &CharacterModel::dressSkin,       &CharacterModel::bagSkin,           &CharacterModel::braceletSkin,
    &CharacterModel::coatSkin,        &CharacterModel::glassSkin,         &CharacterModel::sockSkin,
    &CharacterModel::tieSkin,         &CharacterModel::scarfSkin,         &CharacterModel::hatSkin,
    &CharacterModel::gogglesSkin,     &CharacterModel::glovesSkin,        &CharacterModel::featherSkin,
    &CharacterModel::jewelrySkin,     &CharacterModel::beltSkin,          &CharacterModel::giftBoxSkin,
    &CharacterModel::tattooingSkin,   &CharacterModel::braceletRightSkin, &CharacterModel::maskSkin,
    &CharacterModel::hairSkinPath,    &CharacterModel::blushSkinPath,     &CharacterModel::lipstickSkinPath,
    &CharacterModel::eyebrowSkinPath, &CharacterModel::eyeShadowSkinPath, &CharacterModel::necklaceSkin,
    &CharacterModel::earringSkin,     &CharacterModel::faceSkin,          &CharacterModel::eyeSkin,
    &CharacterModel::nailSkin,        &CharacterModel::eyelashSKin,       &CharacterModel::hairBand,
    &CharacterModel::wallSkin,        &CharacterModel::floorSkin,         &CharacterModel::tableSkin,
    &CharacterModel::chairSkin,       &CharacterModel::lampSkin,          &CharacterModel::pendantSkin,
    &CharacterModel::paintingSkin,    &CharacterModel::carpetSkin,        &CharacterModel::plantSkin,
};

// Leaves the two special spine skin lists alone; those change through their own add and remove
// methods.
void ClearLists(CharacterModel& c) {
    c.cacheEquipSkinList.clear();
    c.needRemoveExtraSkinList.clear();
    c.needRemoveUnderTakeDressType.clear();
    c.needRemoveUnderTakeMakeUpType.clear();
}

void ClearChoices(CharacterModel& c) {
    c.pumkinShapeType = 0;
    c.dressChooseType = 0;
    c.dressDyeType = 0;
    c.dressFabricType = 0;
}

// Keeps the order of first insertion and leaves the list unchanged for a duplicate. The search is
// linear.
template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// Removes every equal entry and does nothing when there is none. The value must not be a reference
// into the same list, because std::remove moves elements while it is still comparing against it.
template <class T>
void RemoveValue(std::vector<T>& list, const T& value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

// Creates a blank record on first use, so callers never handle null. Such a record is not entered
// in CharactersDic and stays apart from the numbered characters until SwitchCharacter puts one of
// them in its place. The reference is good while CurrentCharacter still holds that record.
CharacterModel& UserProxy::Current() {
    CharacterRef& current = Model().CurrentCharacter;
    if (!current) current = std::make_shared<CharacterModel>();
    return *current;
}

// Even a plain lookup can write: an unknown id gets a new record, which is saved at once. The
// caller shares the stored record rather than receiving a copy, so edits through the result change
// the player's data and need a Save afterwards, as the setters below do.
CharacterRef UserProxy::GetCharacter(int32_t ID) {
    CharacterRef& record = Model().CharactersDic[std::to_string(ID)];
    if (!record) {
        record = std::make_shared<CharacterModel>();
        record->characID = ID;
        Save();
    }
    return record;
}

void UserProxy::SetCharacter(int32_t ID, CharacterRef model) {
    // A null model is stored as a blank record, so the entry is not left null.
    Model().CharactersDic[std::to_string(ID)] = model ? std::move(model) : std::make_shared<CharacterModel>();
    Save();
}

void UserProxy::SwitchCharacter(int32_t Id) {
    CharacterRef& record = Model().CharactersDic[std::to_string(Id)];
    if (!record) {
        record = std::make_shared<CharacterModel>();
        record->characID = Id;
    }
    // The current character and the dictionary entry are now the same object. The setters that go
    // through Current() therefore also change the record GetCharacter returns for this id.
    Model().CurrentCharacter = record;
    // Works on Current(), so it has to come after the assignment above. It may return without
    // saving, which is why the save below is still needed.
    UpdateDinnerSkin();
    Save();
}

// Turns a pending background name into a restaurant type and a dinner scene. With "bg_dinner1" the
// type becomes 2 and the scene "scenes/scenes2-2"; a non-empty name that matches neither test gets
// type 1 and "scenes/scenes2-1".
void UserProxy::UpdateDinnerSkin() {
    const std::string background = Current().backgroundName;
    // An empty name means there is nothing to convert, and the type and scene set earlier stay.
    if (background.empty()) return;
    int32_t type = 1;
    std::string scene = "scenes/scenes2-1";
    if (background == "bg_dinner1") {
        type = 2;
        scene = "scenes/scenes2-2";
    } else if (background == "bg_dinner2") {
        type = 3;
        scene = "scenes/scenes2-3";
    }
    SetRestaurantType(type);
    SetDinnerSkinPath(1, scene);
    // Clearing the name makes the conversion happen once. Without it, the next switch to this
    // character would replace a dinner scene chosen in the meantime.
    SetBackgroundName("");
}

const DRCharacters* UserProxy::GetCurrentDRCharacter() {
    const auto* table = Framework::GameTable<DRCharacters>();
    // Gives null when the table is not available, so callers have to test the result.
    return table ? table->GetDataRow(Current().characID) : nullptr;
}

// The chapter entry shares the record passed in. A caller that goes on editing that object also
// changes what the chapter holds, so a fixed snapshot needs a copy.
void UserProxy::AddCharacterInChapter(int32_t chapterID, CharacterRef model) {
    Model().CharacterModelList[std::to_string(chapterID)] =
        model ? std::move(model) : std::make_shared<CharacterModel>();
    Save();
}

CharacterRef UserProxy::GetCharacterModelInChapter(int32_t chapterID) {
    auto& list = Model().CharacterModelList;
    // Uses find rather than the index operator, so asking about an unknown chapter does not add an
    // empty entry.
    auto it = list.find(std::to_string(chapterID));
    return it == list.end() ? nullptr : it->second;
}

// Picks the field from the section and slot, then stores the path there. A slot without a field
// changes no path, but the record is still saved.
void UserProxy::SetSkinPath(int32_t characterID, ChangeSectionType type, int32_t skinType,
                            const std::string& skinPath) {
    CharacterRef record = GetCharacter(characterID);
    if (type == ChangeSectionType::ChangeSectionTypeMakeUp) {
        // These slots set a flag instead of a path; skinPath is ignored, and nothing in this
        // method sets the flag back.
        if (In(skinType, {13, 59})) {
            record->hasShaveLegHair = true;
        } else if (Text field = MakeUpWriteField(skinType)) {
            // Only the first heroine keeps a face skin.
            if (!IsFaceSlot(skinType) || characterID <= 1) (*record).*field = skinPath;
        }
    } else if (Text field = ClothesField(type, skinType)) {
        (*record).*field = skinPath;
    }
    Model().CharactersDic[std::to_string(characterID)] = record;
    Save();
}

std::string UserProxy::GetSkinPath(int32_t CharacterID, ChangeSectionType type, int32_t skinType,
                                   const CharacterModel* characterModel) {
    // Runs even when characterModel is given, so reading from another model can still create and
    // save a record for CharacterID. Holding the shared pointer also keeps the record alive while
    // the reference below points into it.
    CharacterRef record = GetCharacter(CharacterID);
    const CharacterModel& from = characterModel ? *characterModel : *record;
    Text field = type == ChangeSectionType::ChangeSectionTypeMakeUp ? MakeUpReadField(skinType)
                                                                    : ClothesField(type, skinType);
    // An empty string can mean either an unknown slot or a slot with no skin set; the caller
    // cannot tell them apart.
    return field ? from.*field : std::string();
}

// Replaces the whole list instead of adding to it, so an empty argument clears it.
void UserProxy::SetNeedToRemoveSkin(int32_t charactID, const std::vector<std::string>& extraSkinList) {
    GetCharacter(charactID)->needRemoveExtraSkinList = extraSkinList;
    Save();
}

void UserProxy::SetEquipSkin(int32_t charactID, const std::vector<std::string>& epuipSkin) {
    GetCharacter(charactID)->cacheEquipSkinList = epuipSkin;
    Save();
}

void UserProxy::SetIsInMasking(int32_t characID, bool isInMasking) {
    GetCharacter(characID)->isInMasking = isInMasking;
    Save();
}

void UserProxy::SetDinnerSkinPath(int32_t processType, const std::string& skinPath) {
    CharacterModel& c = Current();
    // The numbers must keep the same meaning as in GetDinnerSkinPath. An unknown one changes no
    // skin but still saves.
    switch (processType) {
        case 1:
            c.DinnerScenesSkin = skinPath;
            break;
        case 2:
            c.DinnerRoseSkin = skinPath;
            break;
        case 3:
            c.DinnerWineSkin = skinPath;
            break;
        case 4:
            c.DinnerCandleSkin = skinPath;
            break;
        default:
            break;
    }
    Save();
}

std::string UserProxy::GetDinnerSkinPath(int32_t processType) {
    const CharacterModel& c = Current();
    switch (processType) {
        case 1:
            return c.DinnerScenesSkin;
        case 2:
            return c.DinnerRoseSkin;
        case 3:
            return c.DinnerWineSkin;
        case 4:
            return c.DinnerCandleSkin;
        default:
            return {};
    }
}

void UserProxy::SetRestaurantType(int32_t type) {
    Current().RestaurantType = type;
    Save();
}

void UserProxy::SetBackgroundName(const std::string& name) {
    Current().backgroundName = name;
    Save();
}

void UserProxy::SetPumpkinSkinPath(PumkinProcessType processType, const std::string& skinPath) {
    // Carving and lighting have separate fields, so setting one keeps the other. Any other process
    // type stores nothing.
    if (processType == PumkinProcessType::PumkinProcessTypeCarve) Current().pumkinShapeSkin = skinPath;
    if (processType == PumkinProcessType::PumkinProcessTypeLight) Current().pumkinLightSkin = skinPath;
    Save();
}

// Like the dress, dye and fabric choices below, this goes back to 0 in ClearSkinData and
// RelaceModel.
void UserProxy::SetPumkinShapeType(int32_t type) {
    Current().pumkinShapeType = type;
    Save();
}

void UserProxy::SetChooseDressType(int32_t type) {
    Current().dressChooseType = type;
    Save();
}

void UserProxy::SetDyeDressType(int32_t type) {
    Current().dressDyeType = type;
    Save();
}

void UserProxy::SetFabricType(int32_t type) {
    Current().dressFabricType = type;
    Save();
}

// Adding the same skin twice leaves one entry, so a single RemoveSpecialSpineSkin is enough to
// take it out again.
void UserProxy::AddSpecialSpineSkin(const std::string& skin) {
    AddOnce(Current().cacheSpecialSpineSkinList, skin);
    Save();
}

void UserProxy::RemoveSpecialSpineSkin(const std::string& skin) {
    RemoveValue(Current().cacheSpecialSpineSkinList, skin);
    Save();
}

void UserProxy::AddSpecialClickSpineSkin(const std::string& skin) {
    AddOnce(Current().cacheSpecialClickSpineSkinList, skin);
    Save();
}

void UserProxy::RemoveSpecialClickSpineSkin(const std::string& skin) {
    RemoveValue(Current().cacheSpecialClickSpineSkinList, skin);
    Save();
}

// Entries collect here until ClearLists empties them, which ClearSkinData, ClearFaceSkinData,
// ClearRivurovExtraSkin and RelaceModel do; ClearEquipmentSkinData does not.
void UserProxy::AddNeedToRemoveUnderTakeType(int32_t type) {
    AddOnce(Current().needRemoveUnderTakeDressType, type);
    Save();
}

void UserProxy::AddNeedToRemoveUnderTakeMakeUpType(int32_t type) {
    AddOnce(Current().needRemoveUnderTakeMakeUpType, type);
    Save();
}

// Empties the record in place instead of replacing it, so other holders of the same object see the
// change. The id, the leg hair flag, the dinner skins and the special spine lists stay as they
// are.
void UserProxy::ClearSkinData(int32_t chararcID) {
    CharacterRef c = GetCharacter(chararcID);
    for (Text field : kAllSlotPaths) (*c).*field = std::string();
    // The pumpkin skins belong to no slot, so the loop over the slot paths does not reach them.
    c->pumkinLightSkin.clear();
    c->pumkinShapeSkin.clear();
    ClearLists(*c);
    ClearChoices(*c);
    Save();
}

void UserProxy::ClearEquipmentSkinData(int32_t chararcID) {
    CharacterRef c = GetCharacter(chararcID);
    // A fixed selection, not the full slot table: hair and make-up stay, and so do hats, ties and
    // gloves. The removal lists are kept too.
    for (Text field :
         {&CharacterModel::clothSkinPath, &CharacterModel::pantsSkinPath, &CharacterModel::shoesSkinPath,
          &CharacterModel::bagSkin, &CharacterModel::dressSkin, &CharacterModel::earringSkin,
          &CharacterModel::necklaceSkin, &CharacterModel::braceletSkin, &CharacterModel::faceSkin,
          &CharacterModel::coatSkin, &CharacterModel::glassSkin, &CharacterModel::sockSkin})
        (*c).*field = std::string();
    Save();
}

void UserProxy::ClearFaceSkinData(int32_t chararcID) {
    CharacterRef c = GetCharacter(chararcID);
    // Also clears the hair path. The eye and eyelash skins are not in this selection and survive.
    for (Text field :
         {&CharacterModel::hairSkinPath, &CharacterModel::blushSkinPath, &CharacterModel::lipstickSkinPath,
          &CharacterModel::eyebrowSkinPath, &CharacterModel::eyeShadowSkinPath, &CharacterModel::faceSkin})
        (*c).*field = std::string();
    ClearLists(*c);
    Save();
}

// Takes off four accessories and empties the working lists; clothes, hair and make-up are
// untouched.
void UserProxy::ClearRivurovExtraSkin(int32_t characterID) {
    CharacterRef c = GetCharacter(characterID);
    for (Text field : {&CharacterModel::earringSkin, &CharacterModel::necklaceSkin, &CharacterModel::bagSkin,
                       &CharacterModel::glassSkin})
        (*c).*field = std::string();
    ClearLists(*c);
    Save();
}

void UserProxy::RelaceModel(int32_t id) {
    IMakeoverState* makeover = IMakeoverState::Current();
    CharacterRef source = makeover ? makeover->DressUpCharacter() : CharacterRef();
    // Without a makeover in progress, or without a character in it, the target record stays as it
    // is and nothing is saved.
    if (!source) return;
    // A copy: the source may be the very record being rewritten.
    RelaceModel(id, CharacterModel(*source));
}

// For each story skin the source wears, finds the wardrobe row that translates it and writes that
// row's wardrobe path into the same field of the target. Fields without a translation keep what
// the target had, so the result can mix old and new skins.
void UserProxy::RelaceModel(int32_t id, const CharacterModel& source) {
    CharacterRef record = GetCharacter(id);
    const auto* wardrobe = Framework::GameTable<DRWardrobe>();
    static constexpr Text kStoryFields[] = {
        &CharacterModel::hairSkinPath,      &CharacterModel::blushSkinPath,
        &CharacterModel::lipstickSkinPath,  &CharacterModel::eyebrowSkinPath,
        &CharacterModel::eyeShadowSkinPath, &CharacterModel::clothSkinPath,
        &CharacterModel::pantsSkinPath,     &CharacterModel::shoesSkinPath,
        &CharacterModel::bagSkin,           &CharacterModel::dressSkin,
        &CharacterModel::earringSkin,       &CharacterModel::necklaceSkin,
        &CharacterModel::braceletSkin,      &CharacterModel::braceletRightSkin,
        &CharacterModel::faceSkin,          &CharacterModel::coatSkin,
        &CharacterModel::eyeSkin,           &CharacterModel::nailSkin,
        &CharacterModel::eyelashSKin,       &CharacterModel::tieSkin,
        &CharacterModel::sockSkin,          &CharacterModel::glassSkin,
        &CharacterModel::hairBand,          &CharacterModel::scarfSkin,
        &CharacterModel::hatSkin,           &CharacterModel::gogglesSkin,
        &CharacterModel::jewelrySkin,       &CharacterModel::beltSkin,
        &CharacterModel::featherSkin,       &CharacterModel::giftBoxSkin,
        &CharacterModel::tattooingSkin,     &CharacterModel::maskSkin,
        &CharacterModel::glovesSkin,        &CharacterModel::plantSkin,
        &CharacterModel::carpetSkin,        &CharacterModel::chairSkin,
        &CharacterModel::floorSkin,         &CharacterModel::lampSkin,
        &CharacterModel::paintingSkin,      &CharacterModel::pendantSkin,
    };
    // Without the table no path is translated, but the lists and choices below are still reset and
    // saved.
    if (wardrobe) {
        for (Text field : kStoryFields) {
            const std::string& path = source.*field;
            // An empty source field does not clear the target's; it is skipped before any table
            // search.
            if (path.empty()) continue;
            // All three conditions must hold. To carry a skin from source character 3 to character
            // 1, the row needs CharacterID 1, StoryCharacterID 3 and exactly this story path; the
            // path alone could match a row meant for another pair.
            const DRWardrobe* row = wardrobe->GetDataRow([&](const DRWardrobe& r) {
                return r.CharacterID() == id && r.SkinPathStory() == path &&
                       r.StoryCharacterID() == source.characID;
            });
            if (!row) continue;
            // Tested again here because this overload takes its source from the caller and can run
            // without a makeover. The record is rewritten either way.
            if (IMakeoverState* makeover = IMakeoverState::Current())
                makeover->RecordCharacterSkin(id, row->Part(), row->Id());
            (*record).*field = row->SkinPathWardrobe();
        }
    }
    // Reset even when no row matched, so removal lists and choices made for the earlier look do
    // not carry over.
    ClearLists(*record);
    ClearChoices(*record);
    Save();
}

}  // namespace DrelkGame
