// DressUpManager: the one-time wardrobe history step (the items the finished tasks of the stored
// chapter characters give) and the wardrobe part -> slot type table.
#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/datatable/GameTable.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "makeover/tasks/DressUpManager.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "player/model/WardrobePart.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRTasks.h"
#include "player/tables/DRWardrobe.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

// Handles one stored chapter at a time: its task ids and its character go to sendEardrobeSkin,
// which sorts the items into worn and unworn. Without a user proxy nothing is listed.
void DressUpManager::SendWardrobe() {
    auto user = ProxyManager::userProxy();
    if (!user) return;
    // The stored chapters in the order they were played: the record keeps its keys sorted as text
    // ("10" before "2"), so they are put in story line history order (chapters it lacks last, by
    // id). A copy: listing the items saves the player record, which must not move the walk.
    std::vector<std::pair<int32_t, CharacterRef>> stored;
    for (const auto& [key, character] : user->Model().CharacterModelList) {
        // std::stoi throws when the key has no leading number or the number does not fit an int.
        // Catching inside the loop costs that one entry and lets the walk go on.
        try {
            stored.emplace_back(std::stoi(key), character);
        } catch (const std::exception&) {
            Engine::Log::Warning("DressUpManager: a stored chapter character under '" + key +
                                 "' has no chapter id; its items are not listed");
        }
    }
    const auto& history = user->Model().StroyLineHistroy;
    // Ranks a chapter by its first position in the history, then by id. A chapter not found gets
    // the history's size, which is past any real position: history 3, 1, 10 with stored keys 1,
    // 10, 2, 3 gives the order 3, 1, 10, 2.
    auto rank = [&history](int32_t chapter) {
        auto it = std::find(history.begin(), history.end(), chapter);
        return std::pair<size_t, int32_t>(static_cast<size_t>(it - history.begin()), chapter);
    };
    std::sort(stored.begin(), stored.end(),
              [&](const auto& a, const auto& b) { return rank(a.first) < rank(b.first); });
    const size_t h = history.size();
    // With three history entries and four stored characters, 3 <= 4 holds and the walk stops
    // before the fourth; with five entries all four are handled. An empty list never enters the
    // loop, so size() - 1 cannot wrap around.
    for (size_t i = 0; i < stored.size(); ++i) {
        // The last stored character is skipped while the history is not longer than the list.
        if (h <= stored.size() && i == stored.size() - 1) break;
        std::vector<int32_t> ids;
        if (auto config = DressUpDataLoader::LoadChapterConfig(stored[i].first))
            for (const auto& section : config->sections)
                for (const auto& row : section.list) ids.push_back(row.taskId);
        sendEardrobeSkin(ids, stored[i].second.get());
    }
}

// Splits the tasks' items by whether the character wears them, comparing skin paths as exact text.
// A null character or a missing user leaves worn empty, so the items all go to listed.
void DressUpManager::sendEardrobeSkin(const std::vector<int32_t>& taskIds, const CharacterModel* character) {
    std::vector<std::string> worn;
    auto user = ProxyManager::userProxy();
    if (character && user) {
        // The slot enums are passed as plain numbers, so the section tells which one is meant. An
        // empty path stays out of worn, where it would match a row whose own path is empty.
        auto add = [&](ChangeSectionType section, int32_t slot) {
            std::string path = user->GetSkinPath(character->characID, section, slot, character);
            if (!path.empty()) worn.push_back(std::move(path));
        };
        for (MakeUpType t : wardrobeMakeUpTypes)
            add(ChangeSectionType::ChangeSectionTypeMakeUp, static_cast<int32_t>(t));
        for (DressUpType t : wardrobeDressUpTypes)
            add(ChangeSectionType::ChangeSectionTypeDressUp, static_cast<int32_t>(t));
    }
    std::vector<int32_t> owned, listed;
    const auto* tasks = Framework::GameTable<DRTasks>();
    const auto* wardrobe = Framework::GameTable<DRWardrobe>();
    for (int32_t id : taskIds) {
        const DRTasks* task = tasks ? tasks->GetDataRow(id) : nullptr;
        if (!task || task->TaskType() != static_cast<int32_t>(TaskType::TaskTypeNormal)) continue;
        for (int32_t skin : task->SkinsArr()) {
            const DRWardrobe* row = wardrobe ? wardrobe->GetDataRow(skin) : nullptr;
            if (!row || row->Show() != 1) continue;
            // The result depends on the row's path alone, so a skin named by two tasks repeats
            // within one list and cannot land in both.
            const bool wears = std::find(worn.begin(), worn.end(), row->SkinPathStory()) != worn.end();
            (wears ? owned : listed).push_back(row->Id());
        }
    }
    WardrobeManager& manager = WardrobeManager::Instance();
    manager.UnlockPart(owned, UnlockPartState::Own);
    manager.UnlockPart(listed, UnlockPartState::None);
}

// Several parts share a number, for example Dress and EyeBrow both give 3, so the part cannot be
// recovered from the result. A part without a case gives 0.
int32_t DressUpManager::GetWardrobeTypeBySkinType(int32_t part) {
    switch (static_cast<WardrobePart>(part)) {
        case WardrobePart::Dress:
        case WardrobePart::EyeBrow:
            return 3;
        case WardrobePart::Bottom:
        case WardrobePart::Blush:
            return 1;
        case WardrobePart::Coat:
            return 7;
        case WardrobePart::Shoe:
        case WardrobePart::Lipstick:
            return 2;
        case WardrobePart::Bag:
            return 4;
        case WardrobePart::Sock:
            return 9;
        case WardrobePart::Scarf:
            return 15;
        case WardrobePart::Jewelry:
        case WardrobePart::necklace:
            return 5;
        case WardrobePart::Headgear:
            return 35;
        case WardrobePart::Earring:
            return 6;
        case WardrobePart::EyeShadow:
        case WardrobePart::Eyelash:
            return 33;
        case WardrobePart::Lenses:
            return 30;
        default:
            return 0;
    }
}

}  // namespace DrelkGame
