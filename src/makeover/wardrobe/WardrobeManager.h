#pragma once
// Reads and changes the player's wardrobe: unlocked characters, listed and owned items, the item
// each character wears on each part (with the parts an item takes off), backgrounds, red dots,
// purchase counts and the purchase bubble, and the opening of the wardrobe. The saved records are
// the wardrobe proxy's (WardrobeData); every change saves through it. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundations/singleton/Singleton.h"
#include "player/model/WardrobeData.h"
#include "player/model/WardrobePart.h"

namespace DrelkGame {

class DRCharacters;
class DRWardrobe;
class DRWardrobeBackground;
class MixAndMatchSkinBaseManager;

// The charm reached by one charm key: the level, the charm of the next level (the last level's
// once all are reached) and the charm now.
struct CharacterCharmData {
    int32_t id = 0;
    int32_t level = 0;
    int32_t value = 0;
    int32_t nowValue = 0;
};

// The purchase a wardrobe cell makes: the row id, its currency (1 diamonds, 2 coins, 3 money) and
// price, and whether it is a background.
struct DressItemData {
    int32_t id = 0;
    int32_t priceType = 0;
    int32_t price = 0;
    bool isBg = false;
};

class WardrobeManager : public Singleton<WardrobeManager> {
  public:
    static constexpr int32_t kWardrobeDialog = 10142;
    static constexpr int32_t kTaskFeedBack = 10103;

    WardrobeManager();

    // design names
    bool fromWardrobe = false;
    int32_t OpenTapType = 0;
    int32_t ShowCharcterId = 0;
    int32_t ShowTabId = 0;
    // The charm keys: 0 for the total, then the wardrobe characters.
    std::vector<int> CharmCharacterId;
    bool Closet = false;
    std::map<int32_t, std::vector<int32_t>> ExclusivePartDict;
    Engine::Ref<MixAndMatchSkinBaseManager> curCharacter;
    const DRWardrobe* dressdRWardrobe = nullptr;

    // --- items and characters
    void UnlockPart(const std::vector<int32_t>& unlockList, UnlockPartState unlockPartState);
    void UnlockCharacters(int32_t id);
    void CheckAddSkins();
    bool IsUnlockCharacters(int32_t id) const;
    bool HasWardrobeId(int32_t id) const;
    int32_t GetUnlockPartState(int32_t id) const;
    int64_t GetWardrodeTime(int32_t id) const;  // design name
    void UpdatePartOwnState(int32_t id);
    void RecordPurchasePart(int32_t id);
    void LockPart(int32_t id);
    bool GetUnlockPart(int32_t part) const;
    std::vector<const DRWardrobe*> GetPartByWardrobeType(int32_t characterId, int32_t part) const;
    const DRWardrobe* DefaultPartSkin(int32_t characterId, int32_t part) const;
    std::vector<const DRWardrobe*> DefaultSkin(int32_t characterId) const;
    std::vector<const DRWardrobe*> ShadowSkin(int32_t characterId) const;
    // --- worn items
    void RecordCharacterSkin(int32_t charaID, int32_t partID, int32_t skinID);
    std::vector<int32_t> GetChartacterSkinList(int32_t characterId) const;  // design name
    bool ShowSelcet(int32_t id) const;                                      // design name
    const std::vector<int32_t>* ExclusivePart(int32_t part);
    std::vector<int32_t> ExclusivePartBylock(int32_t charaID, int32_t partID, int32_t skinID);  // design name
    // --- opening
    void OpenDialogAfterLoadAsset(int32_t characterId);
    const DRCharacters* GetCurrentDRCharacter() const;
    // --- red dots
    void CharacterRedDot(int32_t id, bool add);
    void AddCharaRedData(int32_t charaID);
    void AddSkinRedData(int32_t charaID, int32_t partID, int32_t skinID);
    void RecordWardrobePartInfo(const WardrobePartItem& item);
    void RemoveCharaRedData(int32_t charaID);
    void RemoveSkinRedData(int32_t partID);
    void RemoveWardrobePartInfo(int32_t id);
    bool GetRedDotWardrobeId(int32_t id) const;
    bool GetRedDotWardrobePart(int32_t id, int32_t part) const;
    // --- backgrounds
    std::vector<const DRWardrobeBackground*> GetDRWardrobeBackgrounds();
    int32_t GetWardrobeBgId();
    void UpdateSelectBg(int32_t bgId);
    void UpdateBgState(int32_t bgId);
    int32_t GetUnlockBgState(int32_t bgId) const;
    bool ShowBgRed(int32_t bgId) const;
    void ClickBgItem(int32_t bgId);
    // --- purchases
    void PurchaseSkin(const DRWardrobe& data);
    void OnBubble();
    // The line a draw r picks with weights a, b and c (third when r is past the first two).
    static int32_t BubbleLine(int32_t r, int32_t a, int32_t b);
    // Uniform random integers in [0, n); tests replace it.
    static inline std::function<int32_t(int32_t n)> Random;

    void Int() {}  // design name

    // --- charm (key 0 is all characters together)
    void InitCharmData();
    CharmData* GetCharmDatas(int32_t characterId);
    int32_t GetCharacterCharm(int32_t characterId);
    CharacterCharmData CharmLevel(int32_t characterId);
    void RecordCharmReward(int32_t characterId, int32_t level);
    bool CheckCharmRewardIsHaveGot(int32_t characterId, int32_t level);
    bool CheckHaveAnyCharmRewardCanGet(int characterId);
    void AddTempCharm(int32_t id, int32_t charm);
    // True when the level is reached and not yet claimed (for an unlocked character).
    bool CanClaimCharmReward(int32_t characterId, int32_t level);
    // Claims a reached, unclaimed level: the claim and `grant`'s changes are stored together.
    // False (nothing changed) otherwise.
    bool ClaimCharmReward(int32_t characterId, int32_t level, const std::function<void()>& grant);

    // --- the purchase in progress (one at a time)
    DressItemData dressItemData;
    bool purchaseInFlight = false;
    bool IsOwned(const DressItemData& d) const;
    // Takes the price of `d` and grants it (owned; an item is also worn and redrawn), stored in one
    // write. False, taking nothing, when it is owned already or the balance is short.
    bool PayDressItem(const DressItemData& d);
    const WardrobeData* Saved() const { return Data(); }

  private:
    WardrobeData* Data() const;
    void Save() const;
    void Notify(int32_t eventId) const;
    // The background records: made on first use, then merged with rows added to the table later.
    void PrepareBackgrounds();
    const DRCharacters* ShownCharacterRow() const;
    std::vector<int32_t> SaleItemsOf(int32_t characterId) const;

    bool m_BackgroundsMerged = false;
    bool m_CharmMerged = false;
};

}  // namespace DrelkGame
