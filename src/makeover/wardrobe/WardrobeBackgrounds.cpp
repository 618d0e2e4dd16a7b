// WardrobeManager: the wardrobe backgrounds, the purchase counts and the purchase bubble.
#include <algorithm>
#include <random>

#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/datatable/GameTable.h"
#include "framework/localization/LocalizationComponent.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "player/model/TaskFeedbackData.h"
#include "player/proxy/WardrobeProxy.h"
#include "player/tables/DRCharacters.h"
#include "player/tables/DRCharactersBubble.h"
#include "player/tables/DRWardrobe.h"
#include "player/tables/DRWardrobeBackground.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"

namespace DrelkGame {

namespace {

// The row's gender is copied into the record, so GetWardrobeBgId can sort out the other gender's
// backgrounds without looking up the table again.
WardrobeBgItem RecordOf(const DRWardrobeBackground& row) {
    WardrobeBgItem item;
    item.Id = row.Id();
    item.IsFemale = row.IsFemale();
    // A free background is owned from the start and has nothing new to show.
    item.State = item.isSelect = row.Price() == 0 ? 1 : 0;
    return item;
}

// Draws an integer from 0 to n - 1. A Random hook, when set, replaces the built-in generator and
// its result is used unchecked. The early return for n <= 0 matters because the distribution's
// upper bound must not fall below its lower one.
int32_t UniformBelow(int32_t n) {
    if (n <= 0) return 0;
    if (WardrobeManager::Random) return WardrobeManager::Random(n);
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int32_t>(0, n - 1)(engine);
}

}  // namespace

// Makes the background records on first use and brings the red-dot list up to date. The methods
// that read the whole list call this first, so it has to stay cheap to repeat: m_BackgroundsMerged
// keeps the comparison with the table from running on each call.
void WardrobeManager::PrepareBackgrounds() {
    WardrobeData* data = Data();
    const auto* rows = Framework::GameTable<DRWardrobeBackground>();
    if (!data || !rows) return;
    if (data->unlockWardrobeBg.empty()) {
        for (const DRWardrobeBackground& row : *rows) data->unlockWardrobeBg.push_back(RecordOf(row));
        m_BackgroundsMerged = true;
        Save();
    } else if (!m_BackgroundsMerged) {
        // Rows added to the table after the records were made get theirs now, so they show.
        m_BackgroundsMerged = true;
        bool added = false;
        for (const DRWardrobeBackground& row : *rows) {
            auto& list = data->unlockWardrobeBg;
            if (std::any_of(list.begin(), list.end(),
                            [&](const WardrobeBgItem& i) { return i.Id == row.Id(); }))
                continue;
            list.push_back(RecordOf(row));
            if (list.back().isSelect == 0) data->unlockWardrobeBgRedList.push_back(row.Id());
            added = true;
        }
        if (added) Save();
    }
    // An empty red list is refilled from the records whose isSelect is still 0. Ids that the
    // getters dropped for the other gender come back this way, while clicked ones stay away
    // because ClickBgItem set their isSelect to 1.
    if (data->unlockWardrobeBgRedList.empty())
        for (const WardrobeBgItem& item : data->unlockWardrobeBg)
            if (item.isSelect == 0) data->unlockWardrobeBgRedList.push_back(item.Id);
}

const DRCharacters* WardrobeManager::ShownCharacterRow() const {
    const auto* rows = Framework::GameTable<DRCharacters>();
    return rows ? rows->GetDataRow(ShowCharcterId) : nullptr;
}

// Returns table rows in the order of the records, limited to the shown character's gender. Records
// whose row has left the table are skipped. The pointers lead into the table, not into the
// player's data.
std::vector<const DRWardrobeBackground*> WardrobeManager::GetDRWardrobeBackgrounds() {
    std::vector<const DRWardrobeBackground*> result;
    PrepareBackgrounds();
    WardrobeData* data = Data();
    const DRCharacters* character = ShownCharacterRow();
    const auto* rows = Framework::GameTable<DRWardrobeBackground>();
    if (!data || !character || !rows) return result;
    for (const WardrobeBgItem& item : data->unlockWardrobeBg) {
        const DRWardrobeBackground* row = rows->GetDataRow(item.Id);
        if (!row) continue;
        if (row->IsFemale() != character->IsFemale()) {
            // The loop walks the records and this erases from the separate red list, so the
            // iteration is not disturbed.
            std::erase(data->unlockWardrobeBgRedList, item.Id);
            continue;
        }
        // With Closet set only owned backgrounds are listed; otherwise those still to buy appear
        // too.
        if (!Closet || item.State == 1) result.push_back(row);
    }
    return result;
}

// Looks for the background chosen for the shown character first and falls back to the default of
// its gender. It also prunes the other gender's ids from the red list, so it is more than a plain
// getter. Without player data the answer is 1.
int32_t WardrobeManager::GetWardrobeBgId() {
    PrepareBackgrounds();
    WardrobeData* data = Data();
    if (!data) return 1;
    const DRCharacters* character = ShownCharacterRow();
    if (character)
        for (const WardrobeBgItem& item : data->unlockWardrobeBg)
            if (item.IsFemale != character->IsFemale()) std::erase(data->unlockWardrobeBgRedList, item.Id);
    auto it = data->CharmUsingWardrobeBg.find(std::to_string(ShowCharcterId));
    if (it != data->CharmUsingWardrobeBg.end()) return it->second;
    // A character without a table row gets the male default.
    return character && character->IsFemale() == 1 ? data->SelectFemaleBgId : data->SelectMaleBgId;
}

// The choice is keyed by the shown character's id as text, so ShowCharcterId must already be set.
// From then on it outranks the gender default for that character alone.
void WardrobeManager::UpdateSelectBg(int32_t bgId) {
    WardrobeData* data = Data();
    if (!data) return;
    data->CharmUsingWardrobeBg[std::to_string(ShowCharcterId)] = bgId;
    Save();
}

// Marks a background as owned. An id without a record changes nothing and writes nothing, and the
// seen mark isSelect is left alone.
void WardrobeManager::UpdateBgState(int32_t bgId) {
    WardrobeData* data = Data();
    if (!data) return;
    for (WardrobeBgItem& item : data->unlockWardrobeBg)
        if (item.Id == bgId) {
            item.State = 1;
            Save();
        }
}

// An unknown id reads as 0, the same as not owned. The records are not created here, so before
// PrepareBackgrounds has run even a free background gives 0.
int32_t WardrobeManager::GetUnlockBgState(int32_t bgId) const {
    if (const WardrobeData* data = Data())
        for (const WardrobeBgItem& item : data->unlockWardrobeBg)
            if (item.Id == bgId) return item.State;
    return 0;
}

bool WardrobeManager::ShowBgRed(int32_t bgId) const {
    const WardrobeData* data = Data();
    return data && std::find(data->unlockWardrobeBgRedList.begin(), data->unlockWardrobeBgRedList.end(),
                             bgId) != data->unlockWardrobeBgRedList.end();
}

// Only a background that still has its red dot gets past the check, so further clicks neither
// notify nor save.
void WardrobeManager::ClickBgItem(int32_t bgId) {
    WardrobeData* data = Data();
    if (!data || !ShowBgRed(bgId)) return;
    std::erase(data->unlockWardrobeBgRedList, bgId);
    auto& list = data->unlockWardrobeBg;
    auto it = std::find_if(list.begin(), list.end(), [&](const WardrobeBgItem& i) { return i.Id == bgId; });
    if (it != list.end()) it->isSelect = 1;
    Notify(Constant::Event::RefreshRedDot);
    Save();
}

// Counts purchases per character of the bought item and decides whether a bubble appears: the
// first purchase calls for one, later ones do so for a three-star item or on a draw of 0 to 49 out
// of 100.
void WardrobeManager::PurchaseSkin(const DRWardrobe& data) {
    WardrobeData* record = Data();
    if (!record) return;
    const std::string key = std::to_string(data.CharacterID());
    auto it = record->skinBuyCount.find(key);
    if (it == record->skinBuyCount.end()) {
        record->skinBuyCount[key] = 1;
        OnBubble();
    } else {
        ++it->second;
        if (data.StarLevel() == 3 || UniformBelow(100) < 50) OnBubble();
    }
    Save();
}

int32_t WardrobeManager::BubbleLine(int32_t r, int32_t a, int32_t b) {
    if (r < a) return 1;
    if (r < a + b) return 2;
    return 3;
}

// The speaker is curCharacter, not the character whose count PurchaseSkin raised. Without a
// current character or a bubble row nothing opens.
void WardrobeManager::OnBubble() {
    if (!curCharacter) return;
    const auto* rows = Framework::GameTable<DRCharactersBubble>();
    const DRCharactersBubble* row = rows ? rows->GetDataRow(curCharacter->characterID) : nullptr;
    if (!row) return;
    const int32_t total = row->BubbleRate1() + row->BubbleRate2() + row->BubbleRate3();
    const int32_t line = BubbleLine(UniformBelow(total), row->BubbleRate1(), row->BubbleRate2());
    const std::string& key = line == 1   ? row->BubbleString1()
                             : line == 2 ? row->BubbleString2()
                                         : row->BubbleString3();
    TaskFeedbackData feedback;
    feedback.SpriteName = row->Sprite();
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    // Without the localization component the raw key is shown as the text.
    feedback.text = localization ? localization->GetString(key) : key;
    UIExtension::OpenUIForm(UIExtension::UI(), kTaskFeedBack, std::any(feedback), true, false);
}

}  // namespace DrelkGame
