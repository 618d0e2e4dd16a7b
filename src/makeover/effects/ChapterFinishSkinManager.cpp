/*
 * Plays the chapter finish scene as one timed sequence. Awake spawns the character and hides it;
 * the coroutine begun in Start shows it, turns it with sound and particles, and then leaves the
 * scene. The steps reach the character through characterSkinManager and check it first, so after a
 * failed spawn the scene still runs its time and moves on. StoryCharacterCatalog::ReplayChapterId,
 * where -1 means no replay, decides both the outfit put on during the turn and the scene that
 * follows.
 */
#include "makeover/effects/ChapterFinishSkinManager.h"

#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTable.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/PrefabPoolManager.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/tasks/DressUpManager.h"
#include "player/model/DressUpChapterConfigModel.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRCharacters.h"
#include "shell/constant/Constant.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/transition/SceneTransition.h"
#include "shell/ui/UISound.h"
#include "story/StoryLineManager.h"
#include "story/directory/StoryCharacterCatalog.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {

const Framework::DataTable<DRCharacters>* Characters() {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    return tables ? tables->GetDataTable<DRCharacters>() : nullptr;
}

}  // namespace

// Awake hands this to GetDataRow as the row filter. The story directory's config takes precedence
// over the current one; with neither, no row matches and nobody is spawned.
bool ChapterFinishSkinManager::IsChapterCharacter(const DRCharacters& row) {
    auto config = StoryCharacterCatalog::LoadChapterDressUpConfig();
    if (!config) config = DressUpManager::Instance().CurrentConfigModel;
    return config && row.Id() == config->characterID;
}

Engine::GameObject* ChapterFinishSkinManager::Character() const {
    return characterSkinManager ? characterSkinManager->gameObject() : nullptr;
}

void ChapterFinishSkinManager::Awake() {
    // An object assigned beforehand is kept; the lookup by name only fills an empty reference.
    if (!ParticleObj)
        if (Engine::Transform* t = transform()->Find("ParticleObj")) ParticleObj = t->gameObject();
    if (ParticleObj)
        for (auto* ps : ParticleObj->GetComponentsInChildren<Engine::ParticleSystem>(true))
            finishParticles.emplace_back(ps);

    const auto* table = Characters();
    const DRCharacters* row = table ? table->GetDataRow(IsChapterCharacter) : nullptr;
    if (!row) {
        Log::Error("ChapterFinishSkinManager: no row of the chapter's character; the scene shows nobody");
        return;
    }
    // An id below 1 counts as unset: 0 gives 6001, while 6003 would stay 6003.
    const int32_t prefab = row->PrefabID() < 1 ? kDefaultCharacterPrefab : row->PrefabID();
    PrefabPoolManager* pool = PrefabPoolManager::Instance();
    // The pool can hand out other kinds of object, so one that is not a skin composer is treated
    // like a failed spawn.
    auto* composer = pool ? dynamic_cast<MixAndMatchSkinBaseManager*>(pool->SpawnObj(prefab)) : nullptr;
    if (!composer) {
        Log::Error(Str("ChapterFinishSkinManager: character ", prefab, " did not spawn"));
        return;
    }
    characterSkinManager = composer;
    CharacterAnimation = composer->gameObject()->GetComponentInChildren<Engine::SkeletonAnimation>(true);
    // The base look is put together while the character is still out of sight, so that the turn
    // has a visible change to make.
    composer->showDefaultSkin(true);
    composer->UpdataSkins();
    composer->gameObject()->SetActive(false);
}

void ChapterFinishSkinManager::Start() {
    StartCoroutine(PlayChangeAnimation());
}

void ChapterFinishSkinManager::OnDestroy() {
    // The turn is bound to the transform of a pooled character, which does not belong to this
    // object, so it is ended explicitly here.
    if (Engine::GameObject* go = Character()) Engine::Tween::KillTarget(go->transform());
}

// The waits add up to 1.5 + 0.7 + 5.9 = 8.1 seconds. The half-second turn runs inside the last
// wait, as VezaMoveAnimation only starts it and returns.
Engine::Coroutine ChapterFinishSkinManager::PlayChangeAnimation() {
    co_await Engine::WaitForSeconds(kShowAfter);
    if (Engine::GameObject* go = Character()) {
        go->SetActive(true);
        const auto* table = Characters();
        // Position and scale come from the character's row; without one the character appears
        // where the prefab put it.
        if (const DRCharacters* row =
                table ? table->GetDataRow(characterSkinManager->characterID) : nullptr) {
            go->transform()->SetPosition(row->ChapterFinishPosition());
            go->transform()->SetLocalScale(row->ChapterFinishScale());
        }
    }
    co_await Engine::WaitForSeconds(kTurnAfter);
    VezaMoveAnimation();
    PlayParticle();
    co_await Engine::WaitForSeconds(kLeaveAfter);
    ChangeScene();
}

void ChapterFinishSkinManager::VezaMoveAnimation() {
    UISound::Play(kTurnSound);
    Engine::GameObject* go = Character();
    if (!go) return;
    Engine::Transform* t = go->transform();
    // The flag is shared with the update callback, which runs after this function has returned, so
    // it cannot be a plain local. Each turn gets a new one and can change the outfit once.
    auto ischange = std::make_shared<bool>(false);
    Engine::Ref<ChapterFinishSkinManager> self(this);
    // FastBeyond360 makes the tween go the whole way round. Taking the shortest way, a target of
    // 360 degrees equals the start and nothing would turn.
    Engine::Tweens::LocalRotate(t, {0, 360, 0}, kTurnSeconds, Engine::RotateMode::FastBeyond360)
        .OnUpdate([self, ischange] {
            if (self) self->OnTurnUpdate(*ischange);
        })
        .OnComplete([self] {
            if (self) self->OnTurnComplete();
        });
}

void ChapterFinishSkinManager::OnTurnUpdate(bool& ischange) {
    Engine::GameObject* go = Character();
    // At 170 degrees this returns, at 190 the outfit changes. The comparison is with a threshold
    // because updates come at frame steps and may never hit 180 exactly.
    if (ischange || !go || go->transform()->eulerAngles().y <= 180.0f) return;
    const int32_t replay = StoryCharacterCatalog::ReplayChapterId;
    if (replay == -1) {
        characterSkinManager->UpdateRoleInfo(false);
        characterSkinManager->ResetLastSkins();
    } else {
        auto user = ProxyManager::userProxy();
        CharacterRef model = user ? user->GetCharacterModelInChapter(replay) : nullptr;
        if (model)
            characterSkinManager->RedrawWithCharacterModel(model);
        else
            Log::Warning(Str("ChapterFinishSkinManager: no look stored for chapter ", replay));
    }
    // Also set when no look was stored for the chapter, so the warning is logged once and not at
    // each later update of the turn.
    ischange = true;
}

void ChapterFinishSkinManager::OnTurnComplete() {
    // Replaces the full-turn angle, and any remainder of it, with exact zeros on all axes.
    if (Engine::GameObject* go = Character()) go->transform()->SetEulerAngles({0, 0, 0});
}

void ChapterFinishSkinManager::PlayParticle() {
    for (auto& ps : finishParticles)
        if (ps) ps->Play(true);
}

void ChapterFinishSkinManager::ChangeScene() {
    // The character goes back to its pool before the scene is left, and also when no transition is
    // found and the method stops below.
    if (characterSkinManager)
        if (PrefabPoolManager* pool = PrefabPoolManager::Instance())
            pool->Despawn(characterSkinManager.get());
    SceneTransition* transition = SceneTransition::Instance();
    if (!transition) {
        Log::Error("ChapterFinishSkinManager: no scene transition; the scene cannot be left");
        return;
    }
    const int32_t replay = StoryCharacterCatalog::ReplayChapterId;
    if (replay == -1) {
        transition->PerformBlackTransition(Constant::Config::DressUpScene, 0.0f, HomeChangeScene);
        return;
    }
    // Taken before the transition begins, so that the story continues in the procedure the replay
    // ran in; StoryChangeScene falls back to the current one if this is null.
    ISceneSwitcher* state = ISceneSwitcher::Current();
    const int32_t nextChapter = StoryLineManager::Instance().GetNextChapterId(replay);
    // The catalog moves on to the next chapter before the transition starts. The old id had to be
    // read first, since it chooses the branch and gives the next chapter.
    StoryCharacterCatalog::ReplayChapterId = nextChapter;
    transition->PerformTransition(
        Constant::Config::StoryScene, 0.0f,
        [state, nextChapter](const std::string& key) { StoryChangeScene(state, nextChapter, key); },
        nextChapter);
}

// The scene key is ignored because this path has a single destination, the dress-up scene; -1 is
// passed where a replay would pass its next chapter.
void ChapterFinishSkinManager::HomeChangeScene(const std::string&) {
    if (ISceneSwitcher* on = ISceneSwitcher::Current())
        on->SwitchScene(Constant::Config::DressUpScene, false, false, true,
                        Constant::Config::ChapterFinishScene, -1);
    else
        Log::Error("ChapterFinishSkinManager: no procedure to go home");
}

void ChapterFinishSkinManager::StoryChangeScene(ISceneSwitcher* state, int32_t nextChapter,
                                                const std::string& sceneKey) {
    // Without the procedure the replay began in, the one current now goes on: the scene never stays.
    ISceneSwitcher* on = state ? state : ISceneSwitcher::Current();
    if (!on) {
        Log::Error("ChapterFinishSkinManager: no procedure to go on to the story");
        return;
    }
    on->SwitchScene(sceneKey, true, false, false, Constant::Config::DressUpScene, nextChapter);
}

}  // namespace DrelkGame
