#pragma once
// The parts of a wardrobe outfit by number: clothing 1xx, face and hair 2xx, the background 301;
// and whether a listed item is owned.
#include <cstdint>

namespace DrelkGame {

enum class WardrobePart : int32_t {
    Dress = 101,
    Top = 102,
    Bottom = 103,
    Coat = 104,
    Shoe = 105,
    Bag = 106,
    Sock = 107,
    Scarf = 108,
    Jewelry = 109,
    Accessories = 110,
    Hair = 201,
    Headgear = 202,
    Earring = 203,
    necklace = 204,  // design name
    EyeShadow = 205,
    Blush = 206,
    EyeBrow = 207,
    Lipstick = 208,
    Lenses = 209,
    Eyelash = 210,
    DressBg = 301,
};

// design names
enum class UnlockPartState : int32_t { None = 0, Own = 1 };

}  // namespace DrelkGame
