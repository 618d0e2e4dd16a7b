#pragma once
// The kinds of dress-up section a task changes, and the pumpkin task's steps. The make-up and
// dress-up slot types are used by their integer values until the dress-up code brings their enums.
#include <cstdint>

namespace DrelkGame {

enum class ChangeSectionType : int32_t {
    ChangeSectionTypeDressUp = 0,
    ChangeSectionTypeMakeUp = 1,
    ChangeSectionTypeRoom = 2,
    ChangeSectionTypeFurniture = 3,
};

enum class PumkinProcessType : int32_t {  // design name
    // design names
    PumkinProcessTypeClean = 1,
    PumkinProcessTypeScoop = 2,
    PumkinProcessTypeCarve = 3,
    PumkinProcessTypeLight = 4,
};

}  // namespace DrelkGame
