/*
 * Turns a character's table name into display text by finding its dictionary key in a small fixed
 * list and asking LocalizedPattern for that key. The row overload only extracts the name and
 * passes it on; a null row gives an empty string.
 */
#include "player/util/CharacterNameText.h"

#include <array>
#include <utility>

#include "foundations/text/LocalizedPattern.h"
#include "player/tables/DRCharacters.h"

namespace DrelkGame {

std::string CharacterNameText::Of(const DRCharacters* row) {
    return row ? Of(row->CharacDirSysName()) : std::string();
}

std::string CharacterNameText::Of(const std::string& tableName) {
    // The names' keys, as the story and the wardrobe's unlock dialog use them.
    static constexpr std::array<std::pair<const char*, const char*>, 7> kKeys = {{{"Ethan", "20181"},
                                                                                  {"Sofia", "20182"},
                                                                                  {"Mia", "20183"},
                                                                                  {"Ava", "20184"},
                                                                                  {"Lucas", "20185"},
                                                                                  {"Chloe", "20186"},
                                                                                  {"The Loft", "30803"}}};
    // The match is exact and case-sensitive: "Mia" looks up key 20183, while "mia" falls through
    // and comes back unchanged, as does a name not listed.
    for (const auto& [name, key] : kKeys)
        if (tableName == name) return LocalizedPattern::Get(key, tableName);
    return tableName;
}

}  // namespace DrelkGame
