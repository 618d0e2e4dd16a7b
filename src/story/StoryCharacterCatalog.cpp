#include "story/StoryCharacterCatalog.h"

#include <algorithm>
#include <memory>

#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRCharacterDirSys.h"
#include "player/tables/DRCharacters.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "story/StoryLineManager.h"
#include "themes/TileThemeDialogParams.h"
#include "themes/TileThemeManager.h"
#include "themes/TileThemeRewardData.h"

namespace DrelkGame {

namespace {

Framework::DataTable<DRCharacterDirSys>* DirTable() {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    return tables ? tables->GetDataTable<DRCharacterDirSys>() : nullptr;
}

bool Contains(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void OpenBackgroundReward(const TileThemeManager::TileThemeBgData& bg) {
    auto data = std::make_shared<TileThemeRewardData>();
    data->rewardKind = TileThemeRewardKind::Background;
    data->backgroundId = bg.id;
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

bool StoryCharacterCatalog::IsCharacterChapter(int32_t chapterId) {
    const DRStoryTaskDB* part = StoryLineManager::GetStoryPart(chapterId);
    if (!part || (part->LineID() == 1 && part->LineSequence() <= 1)) return false;
    auto* dir = DirTable();
    return dir && dir->GetDataRow(chapterId) != nullptr;
}

void StoryCharacterCatalog::RebuildCharacterTypeList() {
    s_CharacterTypes.clear();
    auto* dir = DirTable();
    if (!dir) return;
    for (const DRCharacterDirSys* row : dir->GetAllDataRows())
        if (row && !Contains(s_CharacterTypes, row->CharacterType()))
            s_CharacterTypes.push_back(row->CharacterType());
}

const std::vector<int32_t>& StoryCharacterCatalog::CharacterTypeList() {
    if (s_CharacterTypes.empty()) RebuildCharacterTypeList();
    return s_CharacterTypes;
}

const DRCharacters* StoryCharacterCatalog::GetAllCharacterModel(int32_t characterType) {
    auto* dir = DirTable();
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    auto* characters = tables ? tables->GetDataTable<DRCharacters>() : nullptr;
    if (!dir || !characters) return nullptr;
    for (const DRCharacterDirSys* row : dir->GetAllDataRows())
        if (row && row->CharacterType() == characterType) return characters->GetDataRow(row->CharacterID());
    return nullptr;
}

bool StoryCharacterCatalog::IsCharacterUnlocked(int32_t characterType) {
    auto* dir = DirTable();
    std::shared_ptr<UserProxy> user = ProxyManager::userProxy();
    if (!dir || !user) return false;
    const UserModel& model = user->Model();
    for (const DRCharacterDirSys* row : dir->GetAllDataRows()) {
        if (!row || row->CharacterType() != characterType) continue;
        const int32_t id = row->Id();
        const bool listed = Contains(model.StoryLineConfig, id) || (id >= 100 && id <= 104);
        if (listed && Contains(model.StroyLineHistroy, id)) return true;
    }
    return false;
}

int StoryCharacterCatalog::UnlockCharacter(bool showUI) {
    TileThemeManager& themes = TileThemeManager::Instance();
    for (int32_t type : CharacterTypeList()) {
        if (!IsCharacterUnlocked(type)) continue;
        // Copies: each unlock saves and redraws the list.
        const std::vector<TileThemeManager::TileThemeBgData> bgs = themes.TileThemeBgDatas;
        for (const TileThemeManager::TileThemeBgData& bg : bgs) {
            if (bg.unlockRoldId != type || bg.tileThemeType != TileThemeType::Lock) continue;
            if (!themes.UnlockItemBg(bg.id)) continue;
            Engine::Log::Info(
                Engine::Str("StoryCharacterCatalog: character ", type, " unlocks background ", bg.id));
            if (showUI) OpenBackgroundReward(bg);
        }
    }
    return 0;
}

}  // namespace DrelkGame
