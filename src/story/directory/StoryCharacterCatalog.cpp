/*
 * Joins the directory table with the player's line and history to answer questions about
 * characters and chapters. Queries read the table and the player's data afresh, except for the
 * type list, which is cached until RebuildCharacterTypeList runs. Most lookups walk that list,
 * fetch a type's rows with GetAllCharacDirModel and compare positions in the line or membership in
 * the history. UnlockCharacter walks the same way, but changes theme state and can open dialogs.
 */
#include "story/directory/StoryCharacterCatalog.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "player/model/DressUpChapterConfigModel.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRCharacterDirSys.h"
#include "player/tables/DRCharacters.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "story/StoryLineManager.h"
#include "story/directory/StoryDirectoryServices.h"
#include "themes/TileThemeDialogParams.h"
#include "themes/TileThemeManager.h"
#include "themes/TileThemeRewardData.h"

namespace DrelkGame {

namespace {

// Returns rows in table order with null entries dropped, so callers can dereference them
// unchecked. Without the table component or the table the result is empty. The pointers are
// borrowed from the table.
std::vector<const DRCharacterDirSys*> DirRows() {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    auto* dir = tables ? tables->GetDataTable<DRCharacterDirSys>() : nullptr;
    std::vector<const DRCharacterDirSys*> rows;
    if (dir)
        for (const DRCharacterDirSys* row : dir->GetAllDataRows())
            if (row) rows.push_back(row);
    return rows;
}

std::vector<int32_t> Line() {
    std::shared_ptr<UserProxy> user = ProxyManager::userProxy();
    return user ? user->Model().StoryLineConfig : std::vector<int32_t>{};
}

std::vector<int32_t> History() {
    std::shared_ptr<UserProxy> user = ProxyManager::userProxy();
    return user ? user->Model().StroyLineHistroy : std::vector<int32_t>{};
}

// Gives the first match, so a repeated id counts at its earliest place. The -1 for an absent id
// sorts below every real position, which the comparisons in the callers build on.
int IndexIn(const std::vector<int32_t>& list, int32_t id) {
    auto it = std::find(list.begin(), list.end(), id);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool Contains(const std::vector<int32_t>& list, int32_t id) {
    return IndexIn(list, id) >= 0;
}

// The player's line followed by the fixed chapters.
std::vector<int32_t> DirectoryList() {
    // Line() returns a copy, so appending here leaves the player's own data alone. With a line of
    // {12, 7}, chapter 7 is at position 1 and chapter 100 at position 2. Without a user proxy only
    // the fixed chapters remain.
    std::vector<int32_t> list = Line();
    for (int32_t id : StoryCharacterCatalog::kFixedChapters) list.push_back(id);
    return list;
}

void OpenBackgroundReward(const TileThemeManager::TileThemeBgData& bg) {
    auto data = std::make_shared<TileThemeRewardData>();
    data->rewardKind = TileThemeRewardKind::Background;
    data->backgroundId = bg.id;
    // The position is copied because the callback runs when the reward dialog closes, after the
    // caller's background entry may be gone.
    const int pos = bg.pos;
    data->closeCallback = [pos] {
        TileThemeDialogParams params;
        params.tab = 1;
        params.bgPos = pos;
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TileThemeDialog, params, true, false);
    };
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TileThemeRewardDialog, data, true, false);
}

}  // namespace

// The returned reference points at the cache. A rebuild replaces the contents, so don't trigger
// one while looping over the list.
const std::vector<int32_t>& StoryCharacterCatalog::GetCharacterTypeList() {
    if (!cachedCharacterTypes) RebuildCharacterTypeList();
    return *cachedCharacterTypes;
}

void StoryCharacterCatalog::RebuildCharacterTypeList() {
    const std::vector<int32_t> directory = DirectoryList();
    std::vector<const DRCharacterDirSys*> kept;
    for (const DRCharacterDirSys* row : DirRows())
        if (Contains(directory, row->Id())) kept.push_back(row);
    // The stable sort keeps table order between rows of equal sort value. A type then takes the
    // place of its first row: types 7, 4, 7 with sorts 2, 1, 3 give the list 4, 7.
    std::stable_sort(kept.begin(), kept.end(), [](const DRCharacterDirSys* a, const DRCharacterDirSys* b) {
        return a->CharacterSort() < b->CharacterSort();
    });
    std::vector<int32_t> types;
    for (const DRCharacterDirSys* row : kept)
        if (!Contains(types, row->CharacterType())) types.push_back(row->CharacterType());
    cachedCharacterTypes = std::move(types);
}

std::vector<const DRCharacterDirSys*> StoryCharacterCatalog::GetAllCharacDirModel(int32_t characType,
                                                                                  bool Ascending) {
    const std::vector<int32_t> directory = DirectoryList();
    std::vector<const DRCharacterDirSys*> rows;
    for (const DRCharacterDirSys* row : DirRows())
        if (row->CharacterType() == characType && Contains(directory, row->Id())) rows.push_back(row);
    // Sorts by place in the combined list, not by id, so fixed chapters follow the line's chapters
    // when ascending and precede them when descending.
    std::sort(rows.begin(), rows.end(), [&](const DRCharacterDirSys* a, const DRCharacterDirSys* b) {
        const int pa = IndexIn(directory, a->Id()), pb = IndexIn(directory, b->Id());
        return Ascending ? pa < pb : pa > pb;
    });
    return rows;
}

const DRCharacters* StoryCharacterCatalog::GetAllCharacterModel(int32_t characterType) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    auto* characters = tables ? tables->GetDataTable<DRCharacters>() : nullptr;
    // The first row of the type decides, whether or not its chapter is in the player's line. The
    // search ends there even if its character row can't be found.
    for (const DRCharacterDirSys* row : DirRows())
        if (row->CharacterType() == characterType)
            return characters ? characters->GetDataRow(row->CharacterID()) : nullptr;
    return nullptr;
}

// Tests the history rather than the line, so a chapter that is merely planned in the line doesn't
// count as met.
bool StoryCharacterCatalog::IsCharacterUnlocked(int32_t characterType) {
    const std::vector<int32_t> history = History();
    for (const DRCharacterDirSys* row : GetAllCharacDirModel(characterType, true))
        if (Contains(history, row->Id())) return true;
    return false;
}

int32_t StoryCharacterCatalog::GetChapterLineIndex(int32_t chapter) {
    // A result of 0 can mean the first chapter or an absent one, because the -1 is raised to 0.
    return std::max(0, IndexIn(Line(), chapter));
}

int32_t StoryCharacterCatalog::GetCharacterTypeOfChapter(int32_t chapterID) {
    const std::vector<int32_t>& types = GetCharacterTypeList();
    int32_t result = kDefaultCharacterType;
    if (types.empty()) return result;
    const std::vector<int32_t> line = Line();
    const int target = IndexIn(line, chapterID);
    int best = 0;
    for (int32_t type : types)
        for (const DRCharacterDirSys* row : GetAllCharacDirModel(type, true)) {
            const int p = IndexIn(line, row->Id());
            // With a line of {1, 20, 30, 40}, where 20 and 40 are directory rows, chapter 30 has
            // target 2. Row 20 at position 1 is taken and row 40 at 3 lies past the target, so the
            // type of 20 wins. An absent chapter has target -1, which no position above 0 can
            // meet, so the default type stays.
            if (p > best && p <= target) {
                result = type;
                best = p;
            }
        }
    return result;
}

const DRCharacterDirSys* StoryCharacterCatalog::GetNearestDirEntry(int32_t chapterID) {
    const std::vector<int32_t>& types = GetCharacterTypeList();
    if (types.empty()) return nullptr;
    const std::vector<int32_t> line = Line();
    const int target = IndexIn(line, chapterID);
    const DRCharacterDirSys* result = nullptr;
    int best = 99999;
    for (int32_t type : types)
        for (const DRCharacterDirSys* row : GetAllCharacDirModel(type, true)) {
            const int b = IndexIn(line, row->Id());
            // Keeps the smallest position not before the target. For chapter 30 in a line of {1,
            // 20, 30, 40} with rows 20 and 40, position 1 is too early and position 3 wins. A
            // chapter that is itself a row matches at its own position.
            if (b >= target && b < best) {
                result = row;
                best = b;
            }
        }
    return result;
}

bool StoryCharacterCatalog::IsCharacterChapter(int32_t chapterID) {
    const DRStoryTaskDB* part = StoryLineManager::GetStoryPart(chapterID);
    if (!part || (part->LineID() <= 1 && part->LineSequence() <= 1)) return false;
    for (int32_t type : GetCharacterTypeList())
        for (const DRCharacterDirSys* row : GetAllCharacDirModel(type, true))
            if (row->Id() == chapterID) return true;
    return false;
}

bool StoryCharacterCatalog::UnlockCharacter(bool showUI) {
    TileThemeManager& themes = TileThemeManager::Instance();
    const std::vector<int32_t> history = History();
    for (int32_t type : GetCharacterTypeList())
        for (const DRCharacterDirSys* row : GetAllCharacDirModel(type, true)) {
            if (!Contains(history, row->Id())) continue;
            // A copy: each unlock saves and redraws the list.
            const std::vector<TileThemeManager::TileThemeBgData> bgs = themes.TileThemeBgDatas;
            for (const TileThemeManager::TileThemeBgData& bg : bgs) {
                // A background belongs to a character through its role id, which is compared with
                // the type, not with the chapter id. One met chapter is therefore enough for all
                // of the type's locked backgrounds.
                if (bg.unlockRoldId != type || bg.tileThemeType != TileThemeType::Lock) continue;
                // A refused unlock is skipped before the log and the dialog, so a reward is only
                // announced for a background that was really unlocked.
                if (!themes.UnlockItemBg(bg.id)) continue;
                Engine::Log::Info(
                    Engine::Str("StoryCharacterCatalog: character ", type, " unlocks background ", bg.id));
                if (showUI) OpenBackgroundReward(bg);
            }
        }
    return false;
}

std::shared_ptr<DressUpChapterConfigModel> StoryCharacterCatalog::LoadChapterDressUpConfig() {
    // -1 marks that no replay is running, so the service is not asked for a configuration then.
    if (ReplayChapterId == -1) return nullptr;
    return StoryDirectoryServices::Get().LoadChapterConfig(ReplayChapterId);
}

}  // namespace DrelkGame
