// WardrobeManager's charm: the records of claimed reward levels, the charm totals, the charm
// level of a character and the claims.
#include <algorithm>
#include <climits>
#include <functional>

#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/datatable/GameTable.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "player/proxy/WardrobeProxy.h"
#include "player/tables/DRCharmReward.h"
#include "player/tables/DRWardrobe.h"
#include "shell/constant/Constant.h"
#include "shell/proxy/ProgressSave.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

namespace {

// Keeps the table's order, which CharmLevel depends on, and returns an empty list when the table
// is not loaded. The pointers lead into the table.
std::vector<const DRCharmReward*> RewardRows(int32_t key) {
    std::vector<const DRCharmReward*> rows;
    if (const auto* table = Framework::GameTable<DRCharmReward>())
        for (const DRCharmReward& row : *table)
            if (row.Type() == key) rows.push_back(&row);
    return rows;
}

bool HasState(const CharmData& record, int32_t level) {
    return std::any_of(record.charmItemStates.begin(), record.charmItemStates.end(),
                       [&](const CharmItemState& s) { return s.level == level; });
}

}  // namespace

// Gives each key in CharmCharacterId a record with one state per reward level, 0 for unclaimed.
// Fresh records already cover the whole table, so the first branch also sets m_CharmMerged and the
// merge below is skipped.
void WardrobeManager::InitCharmData() {
    WardrobeData* data = Data();
    if (!data) return;
    if (data->charmDataList.empty()) {
        for (int32_t key : CharmCharacterId) {
            CharmData record;
            record.characterId = key;
            for (const DRCharmReward* row : RewardRows(key))
                record.charmItemStates.push_back({row->Level(), 0});
            data->charmDataList.push_back(std::move(record));
        }
        m_CharmMerged = true;
        Save();
        return;
    }
    if (m_CharmMerged) return;
    m_CharmMerged = true;
    // Reward rows added to the table after the records were made get an unclaimed state, so they
    // can be claimed once like the others; keys added later get a record.
    bool changed = false;
    for (int32_t key : CharmCharacterId) {
        auto it = std::find_if(data->charmDataList.begin(), data->charmDataList.end(),
                               [&](const CharmData& c) { return c.characterId == key; });
        if (it == data->charmDataList.end()) {
            data->charmDataList.push_back({key, {}, 0});
            // Appending may invalidate the iterator, so it is taken again. It then points at the
            // new, empty record, which the loop below fills with its levels.
            it = std::prev(data->charmDataList.end());
            changed = true;
        }
        for (const DRCharmReward* row : RewardRows(key))
            if (!HasState(*it, row->Level())) {
                it->charmItemStates.push_back({row->Level(), 0});
                changed = true;
            }
    }
    if (changed) Save();
}

// The pointer leads into charmDataList and holds only until that list grows. Running InitCharmData
// first means the merge cannot move the records right after the lookup. Null means no data or no
// record for the id.
CharmData* WardrobeManager::GetCharmDatas(int32_t characterId) {
    InitCharmData();
    WardrobeData* data = Data();
    if (!data) return nullptr;
    for (CharmData& record : data->charmDataList)
        if (record.characterId == characterId) return &record;
    return nullptr;
}

// Adds the charm of owned items and the extra charm from AddTempCharm; id 0 stands for all
// characters together. Two owned items of 30 and 20 with an extra 5 give 55.
int32_t WardrobeManager::GetCharacterCharm(int32_t characterId) {
    int64_t charm = 0;
    const WardrobeData* data = Data();
    const auto* rows = Framework::GameTable<DRWardrobe>();
    if (data && rows)
        for (const WardrobePartItem& item : data->unlockWardrobeList) {
            if (item.State != static_cast<int32_t>(UnlockPartState::Own)) continue;
            if (characterId != 0 && item.CharacterId != characterId) continue;
            const DRWardrobe* row = rows->GetDataRow(item.Id);
            // Items whose row is gone or not marked to show add nothing, though they remain owned.
            if (row && row->Show() == 1) charm += item.Charm;
        }
    const CharmData* own = GetCharmDatas(characterId);
    if (characterId != 0) {
        if (own) charm += own->tempCharm;
    } else {
        for (int32_t key : CharmCharacterId)
            if (const CharmData* record = GetCharmDatas(key)) charm += record->tempCharm;
    }
    // The sum runs in 64 bits and is clamped here, so a huge total stops at the int32 limit
    // instead of wrapping round.
    return static_cast<int32_t>(std::clamp<int64_t>(charm, INT32_MIN, INT32_MAX));
}

// Finds the level reached and the charm threshold to show beside it, relying on rows that rise in
// charm. With levels 1, 2, 3 at 100, 300, 600, a charm of 350 stops at the third row: level 2,
// value 600. A charm of 50 stops at the first: level 0, value 100. At 700 no row stops the loop,
// giving level 3 with value 600.
CharacterCharmData WardrobeManager::CharmLevel(int32_t characterId) {
    CharacterCharmData result;
    result.id = characterId;
    result.nowValue = GetCharacterCharm(characterId);
    const std::vector<const DRCharmReward*> rows = RewardRows(characterId);
    if (rows.empty()) return result;
    int32_t candidate = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        candidate = i == 0 ? 0 : rows[i]->Level() - 1;
        result.value = rows[i]->Charm();
        // Without this line a full charm would end one level short, since each row by itself
        // yields only the level before it.
        if (result.nowValue >= rows.back()->Charm()) candidate = rows.back()->Level();
        if (rows[i]->Charm() > result.nowValue) break;
    }
    result.level = candidate;
    return result;
}

// Marks the level as claimed without testing whether it was reached; ClaimCharmReward does that
// beforehand, and its check also creates the records this relies on. A level without a state is
// ignored.
void WardrobeManager::RecordCharmReward(int32_t characterId, int32_t level) {
    WardrobeData* data = Data();
    if (!data) return;
    for (CharmData& record : data->charmDataList) {
        if (record.characterId != characterId) continue;
        for (CharmItemState& state : record.charmItemStates)
            if (state.level == level) {
                state.state = 1;
                Save();
            }
    }
}

// A missing record or level counts as not claimed, so a true result needs a stored state of 1.
bool WardrobeManager::CheckCharmRewardIsHaveGot(int32_t characterId, int32_t level) {
    InitCharmData();
    const WardrobeData* data = Data();
    if (!data) return false;
    for (const CharmData& record : data->charmDataList) {
        if (record.characterId != characterId) continue;
        for (const CharmItemState& state : record.charmItemStates)
            if (state.level == level) return state.state == 1;
    }
    return false;
}

// Id 0 skips the unlock test because it stands for the total, not for a character. The charm is
// worked out once before the loop, as each calculation walks the player's whole item list.
bool WardrobeManager::CheckHaveAnyCharmRewardCanGet(int characterId) {
    if (characterId != 0 && !IsUnlockCharacters(characterId)) return false;
    const int32_t charm = GetCharacterCharm(characterId);
    for (const DRCharmReward* row : RewardRows(characterId))
        if (row->Charm() <= charm && !CheckCharmRewardIsHaveGot(characterId, row->Level())) return true;
    return false;
}

// The level must exist in the reward table, be reached and be unclaimed. Charm equal to the
// threshold is enough.
bool WardrobeManager::CanClaimCharmReward(int32_t characterId, int32_t level) {
    if (characterId != 0 && !IsUnlockCharacters(characterId)) return false;
    const auto rows = RewardRows(characterId);
    auto row =
        std::find_if(rows.begin(), rows.end(), [&](const DRCharmReward* r) { return r->Level() == level; });
    return row != rows.end() && (*row)->Charm() <= GetCharacterCharm(characterId) &&
           !CheckCharmRewardIsHaveGot(characterId, level);
}

bool WardrobeManager::ClaimCharmReward(int32_t characterId, int32_t level,
                                       const std::function<void()>& grant) {
    if (!CanClaimCharmReward(characterId, level)) {
        Engine::Log::Info(Engine::Str("WardrobeManager: charm level ", level, " of ", characterId,
                                      " is not reached or already claimed"));
        return false;
    }
    // The claim and what it grants are stored in one write: a kill never keeps one without the other.
    ProgressSave::Batch batch;
    // The mark is set before the grant runs, so a grant that asks about this level again already
    // finds it claimed. The batch lives until the function returns and therefore spans both steps.
    RecordCharmReward(characterId, level);
    if (grant) grant();
    return true;
}

// Adds to the character's extra charm; a negative amount lowers it. The records are not created
// here, so InitCharmData must have run, and an id without a record is ignored with no save or
// event.
void WardrobeManager::AddTempCharm(int32_t id, int32_t charm) {
    WardrobeData* data = Data();
    if (!data) return;
    for (CharmData& record : data->charmDataList)
        if (record.characterId == id) {
            record.tempCharm += charm;
            Save();
            Notify(Constant::Event::UpdateWardrobeCharm);
            return;
        }
}

}  // namespace DrelkGame
