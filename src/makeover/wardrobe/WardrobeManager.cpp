// WardrobeManager: listed and owned items, characters, worn items and their exclusive parts, red
// dots, and the opening of the wardrobe.
#include "makeover/wardrobe/WardrobeManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/datatable/GameTable.h"
#include "framework/resource/ResourceComponent.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "makeover/wardrobe/WardrobeNewPlayerManager.h"
#include "player/proxy/WardrobeProxy.h"
#include "player/tables/DRCharacters.h"
#include "player/tables/DRWardrobe.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/SceneTransition.h"
#include "shell/ui/UIExtension.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

WardrobeManager::WardrobeManager() : CharmCharacterId{0, 2003, 2001, 2002, 2004, 2005, 2006} {}

// The pointer leads into the proxy's own model, so edits through it change the live record at
// once, while Save is the separate step that hands them on. It is null while there is no wardrobe
// proxy; the methods here then return an empty, false or zero result and change nothing.
WardrobeData* WardrobeManager::Data() const {
    auto proxy = ProxyManager::WardrobeProxy();
    return proxy ? &proxy->Model() : nullptr;
}

void WardrobeManager::Save() const {
    if (auto proxy = ProxyManager::WardrobeProxy()) proxy->UpdateData();
}

void WardrobeManager::Notify(int32_t eventId) const {
    EventManager::Instance().NotifyEvent(eventId, {});
}

// Lists items that are not listed yet, in the given state. An id without a table row is skipped,
// and so is one already listed, whose state therefore stays as it was: raising a listed item to
// Own is the work of UpdatePartOwnState or RecordPurchasePart. The events and the save come once,
// after the loop, even when nothing was added.
void WardrobeManager::UnlockPart(const std::vector<int32_t>& unlockList, UnlockPartState unlockPartState) {
    WardrobeData* data = Data();
    const auto* rows = Framework::GameTable<DRWardrobe>();
    if (data && rows) {
        for (int32_t id : unlockList) {
            const DRWardrobe* row = rows->GetDataRow(id);
            // HasWardrobeId reads the list that this loop extends, so an id given twice in
            // unlockList is added once.
            if (!row || HasWardrobeId(id)) continue;
            WardrobePartItem item;
            item.Id = row->Id();
            item.State = static_cast<int32_t>(unlockPartState);
            item.Part = row->Part();
            item.CharacterId = row->CharacterID();
            item.Time = TimeUtility::GetUnixNow(true);
            // Only rows with Show 1 bring charm and a red dot on their part. Charm must be set
            // before the item is copied into the two lists below.
            if (row->Show() == 1) {
                item.Charm = row->Charm();
                AddSkinRedData(row->CharacterID(), row->Part(), row->Id());
            }
            // Three-star items also get a red-dot record of their own. Price type -1 bars that
            // unless the item arrives owned: a three-star row of price type -1 is recorded when
            // unlocked as Own but not as None, while one of price type 2 is recorded either way.
            if (row->StarLevel() == 3 && (unlockPartState == UnlockPartState::Own || row->PriceType() != -1))
                RecordWardrobePartInfo(item);
            data->unlockWardrobeList.push_back(item);
        }
    }
    Notify(Constant::Event::RefreshRedDot);
    Notify(Constant::Event::UpdateWardrobeCharm);
    Save();
}

// Picks the character's three-star rows whose price type is not -1. UnlockCharacters and
// CheckAddSkins list these as None, so they can be shown before they are owned.
std::vector<int32_t> WardrobeManager::SaleItemsOf(int32_t characterId) const {
    std::vector<int32_t> ids;
    if (const auto* rows = Framework::GameTable<DRWardrobe>())
        for (const DRWardrobe& row : *rows)
            if (row.CharacterID() == characterId && row.StarLevel() == 3 && row.PriceType() != -1)
                ids.push_back(row.Id());
    return ids;
}

// Runs once per character, since a listed id returns at the top. The character gets an entry in
// both character red-dot lists, redCharactersList and redDotCharaList, which are kept and cleared
// separately. Its sale items are then listed as not owned, and that last call also saves.
void WardrobeManager::UnlockCharacters(int32_t id) {
    WardrobeData* data = Data();
    if (!data || Contains(data->unlockCharactersList, id)) return;
    // Character 2003 is unlocked like the others but is not announced as new, so the two fields
    // keep their earlier values for it.
    if (id != 2003) {
        WardrobeNewPlayerManager& manager = WardrobeNewPlayerManager::Instance();
        manager.HasNewUnlockedCharacter = true;
        manager.NewUnlockedCharacterId = id;
    }
    data->unlockCharactersList.push_back(id);
    CharacterRedDot(id, true);
    AddCharaRedData(id);
    UnlockPart(SaleItemsOf(id), UnlockPartState::None);
}

// Lists sale items that the table holds but the saved record does not, for the characters already
// unlocked. Items listed before are skipped inside UnlockPart, so repeated calls add no duplicates
// and reset no Own state.
void WardrobeManager::CheckAddSkins() {
    WardrobeData* data = Data();
    if (!data) return;
    // A copy is walked because UnlockPart sends events, and a listener that unlocked a character
    // would grow the original vector and invalidate the loop.
    const std::vector<int32_t> characters = data->unlockCharactersList;
    for (int32_t id : characters) UnlockPart(SaleItemsOf(id), UnlockPartState::None);
}

bool WardrobeManager::IsUnlockCharacters(int32_t id) const {
    const WardrobeData* data = Data();
    return data && Contains(data->unlockCharactersList, id);
}

bool WardrobeManager::HasWardrobeId(int32_t id) const {
    const WardrobeData* data = Data();
    return data && std::any_of(data->unlockWardrobeList.begin(), data->unlockWardrobeList.end(),
                               [&](const WardrobePartItem& i) { return i.Id == id; });
}

// The result 0 also covers an id that is not listed, so a caller that must tell the cases apart
// should ask HasWardrobeId first.
int32_t WardrobeManager::GetUnlockPartState(int32_t id) const {
    if (const WardrobeData* data = Data())
        for (const auto& item : data->unlockWardrobeList)
            if (item.Id == id) return item.State;
    return 0;
}

int64_t WardrobeManager::GetWardrodeTime(int32_t id) const {
    if (const WardrobeData* data = Data())
        for (const auto& item : data->unlockWardrobeList)
            if (item.Id == id) return item.Time;
    return 0;
}

// Marks a listed item as owned; an unlisted id is not added. The charm event goes out even when
// nothing matched, unlike RecordPurchasePart, which makes the same change and saves but sends no
// event.
void WardrobeManager::UpdatePartOwnState(int32_t id) {
    if (WardrobeData* data = Data())
        for (auto& item : data->unlockWardrobeList)
            if (item.Id == id) {
                item.State = static_cast<int32_t>(UnlockPartState::Own);
                Save();
            }
    Notify(Constant::Event::UpdateWardrobeCharm);
}

void WardrobeManager::RecordPurchasePart(int32_t id) {
    WardrobeData* data = Data();
    if (!data) return;
    for (auto& item : data->unlockWardrobeList)
        if (item.Id == id) item.State = static_cast<int32_t>(UnlockPartState::Own);
    Save();
}

// Takes the item off the list altogether rather than lowering its state. HasWardrobeId is false
// for it afterwards, so a later UnlockPart can list it again with a new state and time.
void WardrobeManager::LockPart(int32_t id) {
    WardrobeData* data = Data();
    if (!data) return;
    std::erase_if(data->unlockWardrobeList, [&](const WardrobePartItem& i) { return i.Id == id; });
    Save();
}

// Tells whether the shown character has something to offer on this part. The test depends on
// Closet: in the closet an owned item counts, whatever its Show value; outside it a row with Show
// 1 counts, owned or not.
bool WardrobeManager::GetUnlockPart(int32_t part) const {
    const WardrobeData* data = Data();
    const auto* rows = Framework::GameTable<DRWardrobe>();
    if (!data) return false;
    for (const auto& item : data->unlockWardrobeList) {
        if (item.Part != part || item.CharacterId != ShowCharcterId) continue;
        if (Closet && item.State == static_cast<int32_t>(UnlockPartState::Own)) return true;
        const DRWardrobe* row = rows ? rows->GetDataRow(item.Id) : nullptr;
        if (!Closet && row && row->Show() == 1) return true;
    }
    return false;
}

// Keeps the order in which items were listed, not table order. Rows need Show 1 in both modes, and
// Closet further narrows them to owned ones. The pointers refer to table rows, so callers must not
// delete them.
std::vector<const DRWardrobe*> WardrobeManager::GetPartByWardrobeType(int32_t characterId,
                                                                      int32_t part) const {
    std::vector<const DRWardrobe*> result;
    const WardrobeData* data = Data();
    const auto* rows = Framework::GameTable<DRWardrobe>();
    if (!data || !rows) return result;
    for (const auto& item : data->unlockWardrobeList) {
        if (item.CharacterId != characterId || item.Part != part) continue;
        const DRWardrobe* row = rows->GetDataRow(item.Id);
        if (!row || row->Show() != 1) continue;
        if (!Closet || item.State == static_cast<int32_t>(UnlockPartState::Own)) result.push_back(row);
    }
    return result;
}

// Null means that the table is not there or that no row is marked as the default for this
// character and part.
const DRWardrobe* WardrobeManager::DefaultPartSkin(int32_t characterId, int32_t part) const {
    const auto* rows = Framework::GameTable<DRWardrobe>();
    return rows ? rows->GetDataRow([&](const DRWardrobe& r) {
        return r.CharacterID() == characterId && r.Part() == part && r.DefaultSkin() != 0;
    })
                : nullptr;
}

std::vector<const DRWardrobe*> WardrobeManager::DefaultSkin(int32_t characterId) const {
    const auto* rows = Framework::GameTable<DRWardrobe>();
    return rows ? rows->GetDataRows([&](const DRWardrobe& r) {
        return r.CharacterID() == characterId && r.DefaultSkin() != 0;
    })
                : std::vector<const DRWardrobe*>{};
}

std::vector<const DRWardrobe*> WardrobeManager::ShadowSkin(int32_t characterId) const {
    const auto* rows = Framework::GameTable<DRWardrobe>();
    return rows ? rows->GetDataRows([&](const DRWardrobe& r) {
        return r.CharacterID() == characterId && r.ShadowSkin() != 0;
    })
                : std::vector<const DRWardrobe*>{};
}

// Looks up which items cannot be worn together with a part. The index is built on first use by
// turning the table round: a row 5001 with exclusive parts {101, 201} puts 5001 under both 101 and
// 201. While the index is empty each call tries again, so a call made before the table is loaded
// does no lasting harm. Null means that no item excludes the part.
const std::vector<int32_t>* WardrobeManager::ExclusivePart(int32_t part) {
    if (ExclusivePartDict.empty())
        if (const auto* rows = Framework::GameTable<DRWardrobe>())
            for (const DRWardrobe& row : *rows) {
                const auto& parts = row.ExclusivePart();
                // Only the first value decides whether a row takes part: it must lie from 101 to
                // 301. The row's later values are then indexed without a check of their own.
                if (parts.empty() || parts.front() < 101 || parts.front() > 301) continue;
                for (int32_t p : parts) ExclusivePartDict[p].push_back(row.Id());
            }
    auto it = ExclusivePartDict.find(part);
    // The pointer leads into ExclusivePartDict and holds as long as that entry is not erased;
    // adding other keys to a std::map does not move it.
    return it == ExclusivePartDict.end() ? nullptr : &it->second;
}

// Puts an item on a part, then empties the parts whose items exclude that part. If part 301 wears
// 5001, which excludes 201, then recording 6001 on part 201 sets part 301 to 0. The lookup goes by
// the part being filled, not by the new item's own exclusive list.
void WardrobeManager::RecordCharacterSkin(int32_t charaID, int32_t partID, int32_t skinID) {
    WardrobeData* data = Data();
    if (!data) return;
    auto& worn = data->characterSkinDict[std::to_string(charaID)];
    worn[std::to_string(partID)] = skinID;
    // Skin 0 means that the part is bare. Taking something off cannot clash with other items, so
    // the exclusion step is skipped.
    if (skinID != 0 && partID != 0)
        if (const std::vector<int32_t>* excluding = ExclusivePart(partID)) {
            std::vector<std::string> off;
            for (int32_t id : *excluding)
                for (const auto& [part, value] : worn)
                    if (value == id) off.push_back(part);
            // The loops above read the entries as const, so the parts are gathered first and
            // emptied here. A part keeps its key with the value 0 instead of being erased.
            for (const std::string& part : off) worn[part] = 0;
        }
    Save();
}

// Tells which parts hold items that exclude partID, using the same index as RecordCharacterSkin
// but changing nothing, so a caller can ask before the change is recorded.
std::vector<int32_t> WardrobeManager::ExclusivePartBylock(int32_t charaID, int32_t partID, int32_t skinID) {
    std::vector<int32_t> parts;
    const std::vector<int32_t>* excluding = partID != 0 && skinID != 0 ? ExclusivePart(partID) : nullptr;
    const WardrobeData* data = Data();
    if (!excluding || !data) return parts;
    // Using find rather than [] keeps a mere question from adding an empty record for the
    // character.
    auto it = data->characterSkinDict.find(std::to_string(charaID));
    if (it == data->characterSkinDict.end()) return parts;
    for (int32_t id : *excluding)
        for (const auto& [part, value] : it->second)
            if (value == id) parts.push_back(std::stoi(part));
    return parts;
}

// The list can contain 0 for parts that were emptied, and its length is the number of recorded
// parts, not of worn items.
std::vector<int32_t> WardrobeManager::GetChartacterSkinList(int32_t characterId) const {
    std::vector<int32_t> ids;
    const WardrobeData* data = Data();
    if (!data) return ids;
    auto it = data->characterSkinDict.find(std::to_string(characterId));
    if (it != data->characterSkinDict.end())
        for (const auto& [part, id] : it->second) ids.push_back(id);
    return ids;
}

bool WardrobeManager::ShowSelcet(int32_t id) const {
    return Contains(GetChartacterSkinList(ShowCharcterId), id);
}

const DRCharacters* WardrobeManager::GetCurrentDRCharacter() const {
    const auto* rows = Framework::GameTable<DRCharacters>();
    return rows ? rows->GetDataRow(ShowCharcterId) : nullptr;
}

// Raises the transition cover, loads the character's template and opens the wardrobe form only
// once the load succeeds. The cover goes up before the checks, so each early exit must go through
// fail, which takes it down again.
void WardrobeManager::OpenDialogAfterLoadAsset(int32_t characterId) {
    const auto* rows = Framework::GameTable<DRCharacters>();
    const DRCharacters* row = rows ? rows->GetDataRow(characterId) : nullptr;
    SceneTransition* transition = SceneTransition::Instance();
    if (transition) transition->WardrobePerformTransition(true, [] {});
    // A failed load must not leave the cover up: the transition ends and nothing opens.
    auto fail = [transition, characterId](const std::string& why) {
        Log::Error(Str("WardrobeManager: the wardrobe of character ", characterId, " does not open: ", why));
        if (transition) transition->WardrobePerformTransitionFinish();
    };
    auto* resources = Framework::Components::Get<Framework::ResourceComponent>();
    if (!row || !resources) return fail(row ? "no resource manager" : "no character row");
    if (!DressUpDataLoader::IsSafeTablePath(row->PrefabPath(), "PrefabPath"))
        return fail("unsafe template path");
    Framework::LoadAssetCallbacks callbacks;
    // The callbacks capture by value because they may run after this method has returned. The
    // loaded handle is not used here: success only means that the form may now open, and the form
    // receives the character id.
    callbacks.success = [transition, characterId](const std::string&, const Framework::AssetHandle&, float,
                                                  const std::any&) {
        if (transition) transition->WardrobePerformTransitionFinish();
        EventManager::Instance().NotifyEvent(Constant::Event::UpdateCatState, {std::any(false)});
        UIExtension::OpenUIForm(UIExtension::UI(), kWardrobeDialog, std::any(characterId), true, false);
    };
    callbacks.failure = [fail](const std::string& name, Framework::LoadResourceStatus,
                               const std::string& message, const std::any&) { fail(name + ": " + message); };
    // PrefabPath holds the path without its extension, which is added only after the check above.
    resources->LoadAsset(AssetUtility::GetAsset(row->PrefabPath() + ".json"), callbacks);
}

// Adding a listed id or removing an absent one leaves the list alone, yet the save and the event
// still happen. AddCharaRedData and RemoveCharaRedData return early in that case.
void WardrobeManager::CharacterRedDot(int32_t id, bool add) {
    WardrobeData* data = Data();
    if (!data) return;
    auto& list = data->redCharactersList;
    if (add && !Contains(list, id)) list.push_back(id);
    if (!add) std::erase(list, id);
    Save();
    Notify(Constant::Event::RefreshRedDot);
}

void WardrobeManager::AddCharaRedData(int32_t charaID) {
    WardrobeData* data = Data();
    if (!data || Contains(data->redDotCharaList, charaID)) return;
    data->redDotCharaList.push_back(charaID);
    Notify(Constant::Event::RefreshRedDot);
    Save();
}

// Red dots are kept per part, so two new items on the same part make one entry and the skin id is
// not needed. There is no save or event here; UnlockPart does both after its loop.
void WardrobeManager::AddSkinRedData(int32_t charaID, int32_t partID, int32_t /*skinID*/) {
    WardrobeData* data = Data();
    if (!data) return;
    auto& parts = data->redDotSkinDict[std::to_string(charaID)];
    if (!Contains(parts, partID)) parts.push_back(partID);
}

void WardrobeManager::RecordWardrobePartInfo(const WardrobePartItem& item) {
    // This stores a separate copy, so a later change of State in unlockWardrobeList does not reach
    // it.
    if (WardrobeData* data = Data()) data->redDotWardrobeIdList.push_back(item);
}

void WardrobeManager::RemoveCharaRedData(int32_t charaID) {
    WardrobeData* data = Data();
    if (!data || !Contains(data->redDotCharaList, charaID)) return;
    std::erase(data->redDotCharaList, charaID);
    Notify(Constant::Event::RefreshRedDot);
    Save();
}

// Clears the part for the character in ShowCharcterId, so that field must already name the right
// character when this is called.
void WardrobeManager::RemoveSkinRedData(int32_t partID) {
    WardrobeData* data = Data();
    if (!data) return;
    auto it = data->redDotSkinDict.find(std::to_string(ShowCharcterId));
    if (it == data->redDotSkinDict.end() || !Contains(it->second, partID)) return;
    std::erase(it->second, partID);
    Notify(Constant::Event::RefreshRedDot);
    Save();
}

void WardrobeManager::RemoveWardrobePartInfo(int32_t id) {
    WardrobeData* data = Data();
    if (!data) return;
    auto& list = data->redDotWardrobeIdList;
    auto it = std::find_if(list.begin(), list.end(), [&](const WardrobePartItem& i) { return i.Id == id; });
    if (it == list.end()) return;
    list.erase(it);
    Notify(Constant::Event::RefreshRedDot);
}

bool WardrobeManager::GetRedDotWardrobeId(int32_t id) const {
    const WardrobeData* data = Data();
    return data && std::any_of(data->redDotWardrobeIdList.begin(), data->redDotWardrobeIdList.end(),
                               [&](const WardrobePartItem& i) { return i.Id == id; });
}

bool WardrobeManager::GetRedDotWardrobePart(int32_t id, int32_t part) const {
    const WardrobeData* data = Data();
    return data && std::any_of(data->redDotWardrobeIdList.begin(), data->redDotWardrobeIdList.end(),
                               [&](const WardrobePartItem& i) {
                                   // UnlockPart fills Charm only for rows with Show 1, so this
                                   // test looks for a new item that brings charm on the given
                                   // part.
                                   return i.CharacterId == id && i.Part == part && i.Charm != 0;
                               });
}

}  // namespace DrelkGame
