#pragma once
// What the themes ask of the story directory, the shop and the tile game, which sit above them.
// The start-up fills these; each one left empty answers as for a new player and logs once.
#include <functional>
#include <string>

namespace DrelkGame {

class DRCharacters;
class DRShop;

struct ThemePriceTexts {
    std::string price;
    std::string originPrice;
};

class TileThemeServices {
  public:
    // Story directory: unlocks the backgrounds of characters already met (with reward dialogs
    // when `showUI`), whether a character type was met, and its character row.
    std::function<int(bool showUI)> unlockCharacter;
    std::function<bool(int characterType)> isCharacterUnlocked;
    std::function<const DRCharacters*(int characterType)> characterRow;
    // Shop: a row, its price texts, the purchase and its record. `granted` runs once the row's
    // rewards are granted, `successClosed` when the success dialog closes.
    std::function<const DRShop*(int shopId)> shopRow;
    std::function<ThemePriceTexts(const DRShop& row)> prices;
    std::function<void(const DRShop& row, int source, std::function<void()> granted,
                       std::function<void()> successClosed)>
        buyProduct;
    std::function<void(int shopId)> recordPurchase;
    // Story directory: opens it (form 10075) with that source type above the theme dialog.
    std::function<void(int sourceType)> openStoryDirectory;
    // Tile game: the level the player plays next.
    std::function<int()> currentLevel;

    static TileThemeServices& Get() {
        static TileThemeServices services;
        return services;
    }
    void Clear() { *this = TileThemeServices(); }

    // The calls, each answering as for a new player while its entry is empty.
    int UnlockCharacter(bool showUI) const;
    bool IsCharacterUnlocked(int characterType) const;
    const DRCharacters* CharacterRow(int characterType) const;
    const DRShop* ShopRow(int shopId) const;
    ThemePriceTexts Prices(const DRShop& row) const;
    // False when nothing could be bought (no entry).
    bool BuyProduct(const DRShop& row, int source, std::function<void()> granted,
                    std::function<void()> successClosed) const;
    void RecordPurchase(int shopId) const;
    int CurrentLevel() const;
    void OpenStoryDirectory(int sourceType) const;
};

}  // namespace DrelkGame
