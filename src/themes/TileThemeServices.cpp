/*
 * Forwards each question of the themes to the function the start-up put in the matching entry.
 * When that entry is empty, the method logs through Missing and gives a fallback that grants
 * nothing: no unlock, a null row, empty prices, level 1.
 */
#include "themes/TileThemeServices.h"

#include <set>

#include "engine/log/Log.h"
#include "shell/ui/UIFormType.h"
#include "themes/ThemeUi.h"

namespace DrelkGame {

namespace {

// The set lives as long as the process, so a name is logged once even if Clear empties the entries
// again.
void Missing(const char* name) {
    static std::set<std::string> told;
    if (told.insert(name).second)
        Engine::Log::Warning(
            Engine::Str("TileThemeServices: no ", name, " connected; answering as for a new player"));
}

}  // namespace

int TileThemeServices::UnlockCharacter(bool showUI) const {
    if (unlockCharacter) return unlockCharacter(showUI);
    Missing("unlockCharacter");
    return 0;
}

bool TileThemeServices::IsCharacterUnlocked(int characterType) const {
    if (isCharacterUnlocked) return isCharacterUnlocked(characterType);
    Missing("isCharacterUnlocked");
    return false;
}

const DRCharacters* TileThemeServices::CharacterRow(int characterType) const {
    if (characterRow) return characterRow(characterType);
    Missing("characterRow");
    return nullptr;
}

const DRShop* TileThemeServices::ShopRow(int shopId) const {
    if (shopRow) return shopRow(shopId);
    Missing("shopRow");
    return nullptr;
}

ThemePriceTexts TileThemeServices::Prices(const DRShop& row) const {
    if (prices) return prices(row);
    Missing("prices");
    return {};
}

// True means the purchase was handed over, not that it succeeded; `granted` reports that. On false
// neither callback runs.
bool TileThemeServices::BuyProduct(const DRShop& row, int source, std::function<void()> granted,
                                   std::function<void()> successClosed) const {
    if (!buyProduct) {
        Missing("buyProduct");
        return false;
    }
    buyProduct(row, source, std::move(granted), std::move(successClosed));
    return true;
}

void TileThemeServices::RecordPurchase(int shopId) const {
    if (recordPurchase)
        recordPurchase(shopId);
    else
        Missing("recordPurchase");
}

// The fallback still opens the directory form, but without the source type.
void TileThemeServices::OpenStoryDirectory(int sourceType) const {
    if (openStoryDirectory) return openStoryDirectory(sourceType);
    Missing("openStoryDirectory");
    ThemeUi::OpenForm(ToFormId(UIFormType::StoryCharacterDirSystemUI));
}

// The fallback of 1 is below VibeThemeManager's OpenLevel of 30, so that offer stays closed while
// no level is connected.
int TileThemeServices::CurrentLevel() const {
    if (currentLevel) return currentLevel();
    Missing("currentLevel");
    return 1;
}

}  // namespace DrelkGame
