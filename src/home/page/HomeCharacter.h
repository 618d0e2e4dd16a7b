#pragma once
// The home scene's character as the page's views reach it: its skin composer (none while the
// scene has no character), its id in the player record, and the skin rows by id.
#include <cstdint>

#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRSkins.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame::HomeCharacter {

inline MixAndMatchSkinBaseManager* Composer() {
    return dynamic_cast<MixAndMatchSkinBaseManager*>(DressUpDataLoader::CurrentCharacter());
}

inline int32_t CurrentCharacterId() {
    auto user = ProxyManager::userProxy();
    return user && user->Model().CurrentCharacter ? user->Model().CurrentCharacter->characID : 0;
}

inline const DRSkins* SkinRow(int32_t id) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* table = tables ? tables->GetDataTable<DRSkins>() : nullptr;
    return table ? table->GetDataRow(id) : nullptr;
}

}  // namespace DrelkGame::HomeCharacter
