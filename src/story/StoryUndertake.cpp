/*
 * Makes one live model per undertake character and at most one 2D background, then lets a
 * registered dresser change their skins. Init creates the figures hidden and sets both cameras;
 * InitUndertakeBackground must follow it, because Init switches the background camera off. After
 * that the figures are looked up, shown and hidden by character id. The dresser is shared by all
 * holders, while the figures belong to one.
 */
#include "story/StoryUndertake.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "story/StoryAssets.h"
#include "ui/effects/PostProcessingBlur.h"

namespace DrelkGame {

namespace {
// A local static is created on first use, so a dresser can be registered even while other globals
// are still being set up.
StoryUndertake::SkinDresser& Dresser() {
    static StoryUndertake::SkinDresser d;
    return d;
}
// Reaches the object and its direct children only; anything deeper keeps its own layer.
void SetLayerOfChildren(Engine::GameObject* go, int layer) {
    go->SetLayer(layer);
    for (int i = 0; i < go->transform()->childCount(); ++i)
        go->transform()->GetChild(i)->gameObject()->SetLayer(layer);
}
// A story copy stands still: its template's animation does not play.
void StopAnimation(Engine::GameObject* go) {
    if (auto* view = go->GetComponentInChildren<Engine::SkeletonAnimation>(true)) view->SetAnimationName("");
    if (auto* graphic = go->GetComponentInChildren<Engine::SkeletonGraphic>(true))
        graphic->SetAnimationName("");
}
Engine::GameObject* Create(const std::string& templatePath, Engine::Transform* parent) {
    return StoryAssets::Instantiate(templatePath, parent);
}
}  // namespace

void StoryUndertake::SetSkinDresser(SkinDresser dresser) {
    Dresser() = std::move(dresser);
}

// Does nothing for a null figure or when no dresser is registered, so callers can pass a failed
// look-up straight in.
void StoryUndertake::Dress(Engine::GameObject* figure, const SkinRequest& request) {
    if (figure && Dresser()) Dresser()(figure, request);
}

void StoryUndertake::Reflect(Engine::FieldVisitor& v) {
    v.Field("UTCamera", UTCamera);
    v.Field("UTBgCamera", UTBgCamera);
}

Engine::GameObject* StoryUndertake::Child(const std::string& path) const {
    // "../" names a place beside the holder: the background camera's stand-in draws inside the
    // scene screen's 2D mask, under the talk.
    Engine::Transform* from = transform();
    // One leading "../" is understood: "../Mask/Cam" looks for "Mask/Cam" below the parent, and
    // "../" alone gives null.
    std::string rest = path;
    if (rest.rfind("../", 0) == 0) {
        from = from->parent();
        rest = rest.substr(3);
    }
    Engine::Transform* t = from && !rest.empty() ? from->Find(rest) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void StoryUndertake::Init(const std::vector<const StoryCharacter*>& undertakeCharacterList) {
    m_Characters.clear();
    m_Initialised = true;
    for (const StoryCharacter* character : undertakeCharacterList) {
        if (!character || character->undertakePrefab.empty()) continue;
        if (m_Characters.count(character->characterID))
            Engine::Log::Error(Engine::Str("StoryUndertake: two undertake characters have the id ",
                                           character->characterID, "; the later one is used"));
        Engine::GameObject* copy = Create(character->undertakePrefab, transform());
        if (!copy) continue;
        m_Characters[character->characterID] = copy;
        copy->transform()->SetLocalPosition(character->undertalePrefabOffset);
        copy->transform()->SetLocalScale({character->undertakeScale, character->undertakeScale, 1});
        StopAnimation(copy);
        // Figures wait switched off until ShowByCharacterId turns them on.
        copy->SetActive(false);
        SetLayerOfChildren(copy, kCharacterLayer);
    }
    // The character camera runs only if at least one figure was really created, not merely asked
    // for.
    if (Engine::GameObject* camera = Child(UTCamera)) camera->SetActive(!m_Characters.empty());
    if (Engine::GameObject* camera = Child(UTBgCamera)) camera->SetActive(false);
}

// Only the first scene in the list with a usable 2D background counts; later ones are ignored, and
// without one nothing changes.
void StoryUndertake::InitUndertakeBackground(const std::vector<const StoryScene*>& scenes,
                                             const UndertakeTestData* /*testData*/) {
    const StoryScene* scene = nullptr;
    for (const StoryScene* s : scenes)
        if (s && s->needUndertakeBackground && s->undertakeBgType == StoryScene::UndertakeBgType::Object2D &&
            !s->undertakeBgPrefab.empty()) {
            scene = s;
            break;
        }
    if (!scene) return;
    Engine::GameObject* camera = Child(UTBgCamera);
    if (camera) camera->SetActive(true);
    // The stand-in shows the background where the camera's picture goes, first in it, so that
    // its blur layer lies over the background and the talk and characters over both.
    m_Background = Create(scene->undertakeBgPrefab, camera ? camera->transform() : transform());
    if (!m_Background) return;
    if (camera) m_Background->transform()->SetSiblingIndex(0);
    m_Background->transform()->SetLocalPosition(
        {scene->backgroundCoordinatePosition.x, scene->backgroundCoordinatePosition.y, 0});
    m_Background->transform()->SetLocalScale({scene->backgroundScale, scene->backgroundScale, 1});
    StopAnimation(m_Background);
    SkinRequest request;
    const auto* replaceList = &scene->undertakeBgReplaceSkins;
    // The rule points into the scene's own list, so the scene has to live as long as the request
    // or a copy of it is used.
    request.replace = [replaceList](const std::string& path) {
        for (const auto& pair : *replaceList)
            if (pair.originSkin == path) return pair.replaceSkin;
        return path;
    };
    request.additional = scene->undertakeBgAdditionalSkins;
    Dress(m_Background, request);
    if (auto* blur = camera ? camera->GetComponent<PostProcessingBlur>() : nullptr)
        blur->SetEnabled(scene->blurBackground);
    m_Background->SetActive(true);
    SetLayerOfChildren(m_Background, kBackgroundLayer);
}

// Gives null both for an id that has no figure and for a figure whose object is gone.
Engine::GameObject* StoryUndertake::GetByCharacterId(int characterId) const {
    auto it = m_Characters.find(characterId);
    return it == m_Characters.end() ? nullptr : it->second.get();
}

void StoryUndertake::ShowByCharacterId(int characterId) {
    if (Engine::GameObject* go = GetByCharacterId(characterId)) go->SetActive(true);
}

// The figures are only switched off and stay in the map, so a later talk can show them again
// without creating them anew.
void StoryUndertake::HideAll() {
    for (auto& [id, go] : m_Characters)
        if (go) go->SetActive(false);
}

}  // namespace DrelkGame
