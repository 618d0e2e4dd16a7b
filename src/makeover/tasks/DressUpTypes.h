#pragma once
// The makeover's type vocabulary. All are int enumerations whose numbers the data tables and the
// player model store: slot types of skins within a section, task kinds, restaurants, entry kinds.
#include <cstdint>

#include "player/model/ChangeSectionType.h"

namespace DrelkGame {

// design names
enum class DecorateRoomType : int32_t { DecorateRoomTypeWall = 0, DecorateRoomTypeFloor = 1 };

// design names
enum class DecorateFurnitureType : int32_t {
    DecorateFurnitureTypeDesk = 0,
    DecorateFurnitureTypeChair = 1,
    DecorateFurnitureTypeLamp = 2,
    DecorateFurnitureTypeShelf = 3,
    DecorateFurnitureTypeWallArt = 4,
    DecorateFurnitureTypeCarpet = 5,
    DecorateFurnitureTypePlant = 6,
};

// design names
enum class TaskType : int32_t {
    TaskTypeNormal = 0,
    TaskTypeFinishChapter = 1,
    TaskTypeOneTime = 2,
    TaskTypeDinner = 3,
    TaskTypeNewStory = 4,
    TaskTypeNailArt = 5,
    TaskTypeRoomFinish = 6,
    TaskTypePumpkin = 7,
    TaskTypeSpecialTask = 8,
    TaskTypeSpecialClickTask = 9,
    TaskTypeHangFinish = 10,
};

// design names
enum class DinnerRestaurantType : int32_t {
    DinnerRestaurantTypeCityView = 1,
    DinnerRestaurantTypeSunSet = 2,
    DinnerRestaurantTypeFoggy = 3,
};

// design names
enum class DressUpTaskType : int32_t { DressUpTaskTypeTask = 0, DressUpTaskTypeAd = 1 };

// The steps of the book-dinner scene; 5 sets the rose and the candle with one choice.
enum class DinnerProcessType : int32_t {
    // design names
    DinnerProcessTypeDinner = 1,
    DinnerProcessTypeRose = 2,
    DinnerProcessTypeWine = 3,
    DinnerProcessTypeCandle = 4,
    DinnerProcessTypeRoseMixCandle = 5,
};

// The steps of the special task scenes (a task row's Type).
enum class SpecialTaskSkinType : int32_t {
    // design names
    SpecialTaskSkinTypeDIYMask = 1,
    SpecialTaskSkinTypeMaskLiquid = 2,
    SpecialTaskSkinTypeTakeOutMask = 3,
    SpecialTaskSKinTypeStoneSpa = 4,
};

// The task of the click-target scenes (a task row's Type).
enum class SpecialClickTaskType : int32_t { SpecialClickTaskBag = 1 };  // design name

// The kind of item tapped in a click-target scene.
enum class SpecialClickTaskSubType : int32_t {
    // design names
    Glof = 1,
    Phone = 2,
    FirstAid = 3,
    SunscreenSpray = 4,
    Handkerchief = 5,
};

// There is no value 10.
enum class DressUpType : int32_t {
    // design names
    DressUpTypeShirt = 0,
    DressUpTypeTrousers = 1,
    DressUpTypeShoes = 2,
    DressUpTypeDress = 3,
    DressUpTypeBag = 4,
    DressUpTypeBracelet = 5,
    DressUpTypeRemoveSuite = 6,
    DressUpTypeCoat = 7,
    DressUpTypeGlass = 8,
    DressUpTypeSocks = 9,
    DressUpTypeRemoveCoat = 11,
    DressUpTypeTie = 12,
    DressUpTypeWearPerFume = 13,
    DressUpTypeWearPerfumeSelect = 14,
    DressUpTypeScarf = 15,
    DressUpTypeHat = 16,
    DressUpTypeGoggles = 17,
    DressUpTypeRemoveRivurovThings = 18,
    DressUpTypeGloves = 19,
    DressUpTypeMeditate = 20,
    DressUpTypeGun = 21,
    DressUpTypeRepairHoles = 22,
    DressUpTypeRepairDressTail = 23,
    DressUpTypeRepairDressUpper = 24,
    DressUpTypeIronDress = 25,
    DressUpTypeAddFeather = 26,
    DressUpTypeAddJewelry = 27,
    DressUpTypeAddBelt = 28,
    DressUpTypeChooseDressType = 29,
    DressUpTypeDyeDress = 30,
    DressUpTypeChooseFabric = 31,
    DressUpTypePickGiftBox = 32,
    DressUpTypeTattooing = 33,
    DressUpTypeBodyLotion = 34,
    DressUpTypeBraceletR = 35,
    DressUpTypeAddMask = 36,
};

// Numbered from 0 in order; there is no value 71.
enum class MakeUpType : int32_t {
    // design names
    MakeUpTypeHair = 0,
    MakeUpTypeBask,
    MakeUpTypeLipsticks,
    MakeUpTypeEyeBrows,
    MakeUpTypeEyeShadow,
    MakeUpTypeNecklace,
    MakeUpTypeEarrings,
    MakeUpTypeWashFace,
    MakeUpTypeAcne,
    MakeUpTypeDarkCircles,
    MakeUpTypeDarkFacialMask,  // 10
    MakeUpTypeFoundation,
    MakeUpTypeArmpitHair,
    MakeUpTypeLegHair,
    MakeUpTypeWashHair,
    MakeUpTypeDryHair,
    MakeUpTypeRemoveMakeUp,
    MakeUpTypeBookDinner,
    MakeUpTypeApplyMask,
    MakeUpTypeApplyRemoveMask,
    MakeUpTypeDropHair,  // 20
    MakeUpTypeDyeHair,
    MakeUpTypeApplyMakeUp,
    MakeUpTypeTypeRemoveGlass,
    MakeUpTypeApplyEyeMask,
    MakeUpTypeRemoveEyeMask,
    MakeUpTypeShaveFace,
    MakeUpTypeApplySunBlock,
    MakeUpTypePermHair,
    MakeUpTypeTrimEyebrow,
    MakeUpTypePupil,  // 30
    MakeUpTypeNailArt,
    MakeUpTypeTrimPowderContour,
    MakeUpTypeEyelash,
    MakeUpTypeCombHair,
    MakeUpTypeHairBand,
    MakeUpTypeClearBlackHead,
    MakeUpTypeApplyLipMask,
    MakeUpTypeNoseHair,
    MakeUpTypeWaxEyebrows,
    MakeUpTypeHairMask,  // 40
    MakeUpTypeRinseHairMask,
    MakeUpTypeBraidHair,
    MakeUpTypeApplyLipLiner,
    MakeUpTypeApplyLipAuto,
    MakeUpTypeSteamFace,
    MakeUpTypeApplyEyeliner,
    MakeUpTypeApplyEyeMakeup,
    MakeUpTypeCurlHair,
    MakeUpApplyHairspray,
    MakeUpApplyToner,  // 50
    MakeUpWearContactLenses,
    MakeUpTypeWashFaceTools,
    MakeUpTypeWholeBodySunBlock,
    MakeUpTypeApplyEssence,
    MakeUpTypeApplyFoundation,
    MakeUpTypeApplyFalseEyelashes,
    MakeUpTypeApplyLiquidBlush,
    MakeUpTypeApplyShaveLeg,
    MakeUpTypeApplyBodyHair,
    MakeUpTypeWashFaceV2,  // 60
    MakeUpTypeSprayFacialToner,
    MakeUpTypeWearSteamEyeMask,
    MakeUpTypeFacialMassage,
    MakeUpTypeMakeupFixer,
    MakeUpTypeApplyMascara,
    MakeUpTypeHairMaskNoEquip,
    MakeUpTypeStraigeHair,
    MakeUpTypeEaringClean,
    MakeUpTypeAnceTreatment,
    MakeUpTypeEssentialOil,  // 70
    MakeUpTypeLipHair = 72,
    MakeUpTypeBlackHead,
    MakeUpTypeApplyEssentialOilComb,
    MakeUpTypeApplyEyewashSolutions,
    MakeUpTypeSelectDyeHair,
    MakeUpTypeGiveNeckMassage,
    MakeUpTypeApplyFoundation2,
    MakeUpTypeBrushLash,
    MakeUpTypePintLashes,
    MakeUpApplyFreckles,  // 81
    MakeUpTypeAcnePatch,
    MakeUpLaserHairRemoval,
    MakeUpApplyHairSerum,
    MakeUpApplyWashFaceAndRemoveMakeUp,
    MakeUpApplyDeodorant,
    MakeUpTypeWashFaceV3,  // 87
};

static_assert(static_cast<int>(MakeUpType::MakeUpTypeEssentialOil) == 70);
static_assert(static_cast<int>(MakeUpType::MakeUpApplyFreckles) == 81);
static_assert(static_cast<int>(MakeUpType::MakeUpTypeWashFaceV3) == 87);

}  // namespace DrelkGame
