#pragma once
// What a red dot tells: an unseen story, a new character or wardrobe item, a charm reward ready.
#include <cstdint>

namespace DrelkGame {

enum class RedDotType : int32_t {
    // design names
    story = 0,
    newCharacters = 1,
    newWardrobePart = 2,
    newCharactersId = 3,
    newWardrobePartId = 4,
    charmReward = 5,
    newWardrobeId = 6,
    newWardrobePartList = 7,
    allcharmReward = 8,
    newWardrobePartList2 = 9,
};

}  // namespace DrelkGame
