#include "player/util/PrefsCollections.h"

#include "engine/io/Preferences.h"
#include "foundations/text/StringUtility.h"

namespace DrelkGame {

std::vector<std::string> PrefsCollections::LoadStringList(const std::string& key,
                                                          std::vector<std::string> defaultList) {
    if (!Engine::Preferences::HasKey(key)) return defaultList;
    const std::string stored = Engine::Preferences::GetString(key, "");
    if (stored == EmptySentinel) return {};
    return StringUtility::SplitCommaList(stored);
}

void PrefsCollections::SaveStringCollection(const std::string& key,
                                            const std::vector<std::string>* collection) {
    if (!collection || collection->empty()) {
        Engine::Preferences::SetString(key, EmptySentinel);
        return;
    }
    Engine::Preferences::SetString(key, StringUtility::JoinWithComma(*collection));
}

}  // namespace DrelkGame
