/*
 * Gives the story a callback that dresses its figures. For each request the callback settles a
 * character id, asks ComposerOf for the figure's composer and hands the requested skins to
 * UpdateStorySkins. A figure without a skeleton is left undressed, with a warning.
 */
#include "makeover/skin/StorySkinDresser.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "makeover/skin/RoleSkinManager.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "story/StoryUndertake.h"

namespace DrelkGame {

MixAndMatchSkinBaseManager* StorySkinDresser::ComposerOf(Engine::GameObject* figure, int characterId) {
    if (!figure) return nullptr;
    if (auto* own = figure->GetComponentInChildren<MixAndMatchSkinBaseManager>(true)) return own;
    Engine::GameObject* host = nullptr;
    if (auto* view = figure->GetComponentInChildren<Engine::SkeletonAnimation>(true))
        host = view->gameObject();
    else if (auto* graphic = figure->GetComponentInChildren<Engine::SkeletonGraphic>(true))
        host = graphic->gameObject();
    // A composer is put only on an object that carries a skeleton; a SkeletonAnimation is
    // preferred over a SkeletonGraphic.
    if (!host) return nullptr;
    auto* composer = host->AddComponent<RoleSkinManager>();
    composer->isStoryMode = true;
    // Set only on a composer made here; one found on the figure keeps its own id.
    composer->characterID = characterId;
    return composer;
}

void StorySkinDresser::Register() {
    StoryUndertake::SetSkinDresser(
        [](Engine::GameObject* figure, const StoryUndertake::SkinRequest& request) {
            // The request's model decides the id; without one it is the user's current character,
            // or 0.
            int id = request.model ? request.model->characID : 0;
            if (!request.model)
                if (auto user = ProxyManager::userProxy())
                    if (user->Model().CurrentCharacter) id = user->Model().CurrentCharacter->characID;
            MixAndMatchSkinBaseManager* composer = ComposerOf(figure, id);
            if (!composer) {
                Engine::Log::Warning(Engine::Str("the undertake figure '",
                                                 figure ? figure->name() : std::string(),
                                                 "' has no skeleton to dress"));
                return;
            }
            composer->isStoryMode = true;
            // Copied and captured by value, so the callback does not depend on the request staying
            // alive.
            std::vector<std::string> additional = request.additional;
            composer->UpdateStorySkins(
                request.replace, [additional] { return additional; }, request.model, request.baseSkin);
        });
}

}  // namespace DrelkGame
