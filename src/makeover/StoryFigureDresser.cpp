/*
 * Composes one visible skin out of many named skins, so that a story figure appears in a
 * character's saved look. Register gives the story a callback; on a request the callback finds the
 * figure's skeleton with SkeletonOf and hands the request's fields to UpdateStorySkins. Nothing is
 * kept between requests: the skin is built anew from the character record, the skeleton's own data
 * and the names in the request.
 */
#include "makeover/StoryFigureDresser.h"

#include <memory>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Skin.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/MixAndMatchSkinSlots.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRCharacters.h"
#include "shell/proxy/ProxyManager.h"
#include "story/StoryUndertake.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {

// Gives an empty string when the table or the row is missing; the add step below passes over an
// empty name without logging it.
std::string EmptyBodySkin(int32_t characterId) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    auto* rows = tables ? tables->GetDataTable<DRCharacters>() : nullptr;
    const DRCharacters* row = rows ? rows->GetDataRow(characterId) : nullptr;
    return row ? row->BaseEmptySkin() : std::string();
}

}  // namespace

void StoryFigureDresser::UpdateStorySkins(Engine::Skeleton& skeleton, const Replace& replace,
                                          const std::vector<std::string>& additional,
                                          CharacterRef characterModel, const std::string& baseSkin) {
    const auto& data = skeleton.data();
    if (!data) return;
    // With no user proxy either, the record stays null and just the base and additional skins are
    // added.
    if (!characterModel)
        if (auto user = ProxyManager::userProxy()) characterModel = user->Model().CurrentCharacter;
    auto skin = std::make_shared<Engine::Skin>(kSkinName);
    auto add = [&](const std::string& name, bool fromAdditional) {
        if (name.empty()) return;
        if (auto found = data->FindSkin(name))
            skin->AddSkin(found);
        else if (fromAdditional)
            Log::Error("UpdataSkins_AdditionalSkin_null_" + name);
        else
            Log::Error(Str("skin ", name, " not found"));
    };
    std::string base = baseSkin;
    if (base.empty() && characterModel) base = EmptyBodySkin(characterModel->characID);
    // The base body goes in first, because a skin added later replaces attachments it shares with
    // an earlier one.
    add(base, false);
    if (characterModel) {
        for (const auto& [slot, field] : MixAndMatchSkinSlots::DrawOrder()) {
            const std::string& saved = (*characterModel).*field;
            std::string name = replace ? replace(saved) : saved;
            add(name, false);
            // A hat's back piece is a skin of its own, named with "back" in place of "HB".
            if (field == &CharacterModel::hatSkin && data->FindSkin(name)) {
                // Only the first "HB" is replaced: a skin named "hat/HB_3" looks for "hat/back_3".
                // A hat without such a skin is normal here, so nothing is logged.
                const size_t hb = name.find("HB");
                if (hb != std::string::npos) {
                    std::string back = name;
                    back.replace(hb, 2, "back");
                    if (auto found = data->FindSkin(back)) skin->AddSkin(found);
                }
            }
        }
    }
    for (const std::string& name : additional) add(name, true);
    skeleton.SetSkin(skin);
    // Slots keep the attachments they already show when the skin changes; the reset makes them
    // take theirs from the new skin.
    skeleton.SetSlotsToSetupPose();
}

Engine::Skeleton* StoryFigureDresser::SkeletonOf(Engine::GameObject* figure) {
    if (!figure) return nullptr;
    // The `true` includes inactive children, so a hidden figure can be dressed. A
    // SkeletonAnimation that has no skeleton yet does not end the search; the graphic is tried
    // next.
    if (auto* view = figure->GetComponentInChildren<Engine::SkeletonAnimation>(true))
        if (view->skeleton()) return view->skeleton();
    if (auto* graphic = figure->GetComponentInChildren<Engine::SkeletonGraphic>(true))
        return graphic->skeleton();
    return nullptr;
}

void StoryFigureDresser::Register() {
    StoryUndertake::SetSkinDresser(
        [](Engine::GameObject* figure, const StoryUndertake::SkinRequest& request) {
            Engine::Skeleton* skeleton = SkeletonOf(figure);
            if (!skeleton) {
                Log::Warning(Str("the undertake figure '", figure ? figure->name() : std::string(),
                                 "' has no skeleton to dress"));
                return;
            }
            UpdateStorySkins(*skeleton, request.replace, request.additional, request.model, request.baseSkin);
        });
}

}  // namespace DrelkGame
