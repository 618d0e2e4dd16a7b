#pragma once
// A character's name as the player reads it: the dictionary's spelling in the player's language
// ("Мия", "ミア"), the table's name (which also names the character's files) where the dictionary
// has none.
#include <string>

namespace DrelkGame {

class DRCharacters;

class CharacterNameText {
  public:
    static std::string Of(const DRCharacters* row);
    static std::string Of(const std::string& tableName);
};

}  // namespace DrelkGame
