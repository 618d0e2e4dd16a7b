/*
 * Plays one story part and then sends the player on through a black transition. OnEnter waits for
 * the story scene, then the part's text is loaded, parsed and handed to the scene's StoryManager,
 * whose end callback leads to StoryEnd; a step that fails or takes too long leads to CannotPlay
 * instead. Callbacks compare the visit number they captured with m_Visit, so work left from an
 * earlier visit does nothing. m_Ended lets only the first ending of a visit act. A replayChapterId
 * of -1 means the player's own story; another value is a replay, which leaves the saved scene
 * status alone.
 */
#include "boot/procedure/ProcedureStory.h"

#include "ads/InterstitialAdPolicy.h"
#include "boot/entry/GameEntry.h"
#include "boot/procedure/ProcedureSceneBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/tables/DRScene.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/resource/AssetKind.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/SceneComponent.h"
#include "makeover/PrefabPoolManager.h"
#include "makeover/tasks/DressUpManager.h"
#include "match/PuzzleMatchManager.h"
#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/SceneTransition.h"
#include "shell/ui/UIExtension.h"
#include "shop/gifts/StoryGiftManager.h"
#include "story/StoryCharacterCatalog.h"
#include "story/StoryLineManager.h"
#include "story/StoryManager.h"
#include "story/StoryPart.h"
#include "story/StoryPartLoader.h"
#include "story/StoryPlace.h"
#include "story/StoryProgressContext.h"

namespace DrelkGame {

namespace {
// The scene change a story's end hands to its transition: on the procedure current by then.
SceneTransition::ChangeSceneBlock SwitchFrom(const char* sourceSceneKey, bool checkStoryGift) {
    // The block runs later and keeps only the pointer to the source key, so that text must live
    // on, as a constant does. The chapter is also read at that point, after StoryEnd has called
    // SwitchChapterOrTaskGroup, and the gift check is made before the scene is switched.
    return [sourceSceneKey, checkStoryGift](const std::string& sceneKey) {
        if (checkStoryGift) {
            auto user = ProxyManager::userProxy();
            if (user && !StoryCharacterCatalog::IsCharacterChapter(user->Model().ChapterID))
                StoryGiftManager::Instance()->CheckOpenStoryGift();
        }
        if (ISceneSwitcher* switcher = ISceneSwitcher::Current())
            switcher->SwitchScene(sceneKey, true, false, false, sourceSceneKey, -1);
    };
}
}  // namespace

void ProcedureStory::OnEnter(Framework::ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    // Raised on enter and again on leave, so callbacks go stale as soon as the procedure is left.
    // If entering makes it 5, leaving makes it 6 and the next enter 7, and a callback holding 5
    // matches neither.
    ++m_Visit;
    m_Ended = false;
    m_PartAnswered = false;
    // A static hook through which code outside can end the running story; OnLeave clears it so
    // that it is not called once the story has been left.
    StoryManager::SkipToStoryEnd = [this, visit = m_Visit] {
        if (visit == m_Visit) StoryEnd();
    };
    UIExtension::CloseUIForm(GameEntry::UI(), UIFormType::MainPageUI);
    int32_t sceneId = owner.GetData<int32_t>(Constant::ProcedureData::NextSceneId, 0);
    replayChapterId = owner.GetData<int32_t>(Constant::ProcedureData::ReplayChapterId, -1);

    Framework::DataTableComponent* tables = GameEntry::DataTable();
    auto* sceneTable = tables ? tables->GetDataTable<DRScene>() : nullptr;
    const DRScene* row = sceneTable ? sceneTable->GetDataRow(sceneId) : nullptr;
    Framework::SceneComponent* scenes = GameEntry::Scene();
    // Without a row the failure is posted, not handled on the spot, so the rest of OnEnter runs
    // first. CannotPlay takes the player out of story mode, and the status set at the end of this
    // method would otherwise put it back.
    if (row && scenes)
        scenes->StartCoroutine(StartStoryManager(row->AssetName(), m_Visit));
    else
        Engine::MainThreadQueue::Post([this, visit = m_Visit] {
            if (visit == m_Visit) CannotPlay("the story scene has no scene row");
        });
    ProcedureSceneBase::RemoveLaunchCanvas();

    // Only the player's own story prepares the characters of the parts that may follow and records
    // story mode, the status that brings the player back to the story at the next start.
    if (replayChapterId == -1) {
        if (PrefabPoolManager* pool = PrefabPoolManager::Instance())
            for (const DRStoryTaskDB* next : StoryLineManager::Instance().NextParts())
                pool->PreloadCharacData(next->Id(), nullptr);
        if (auto user = ProxyManager::userProxy()) user->SetSceneStatus(UserModel::Status::Story);
    }
}

void ProcedureStory::OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) {
    ++m_Visit;
    StoryManager::SkipToStoryEnd = nullptr;
    ProcedureBase::OnLeave(owner, isShutdown);
}

// The name is taken by value because the coroutine outlives the call: a reference could dangle
// once the wait has begun.
Engine::Coroutine ProcedureStory::StartStoryManager(std::string sceneAssetName, int visit) {
    std::string path = AssetUtility::GetSceneAsset(sceneAssetName);
    const double start = Engine::Time::realtimeSinceStartupAsDouble();
    // A named predicate: the wait keeps its own copy for as long as it runs.
    std::function<bool()> ready = [this, visit, path, start] {
        Framework::SceneComponent* scenes = GameEntry::Scene();
        return visit != m_Visit || (scenes && scenes->SceneIsLoaded(path)) ||
               Engine::Time::realtimeSinceStartupAsDouble() - start >= kAnswerTimeoutSeconds;
    };
    co_await Engine::WaitUntil(ready);
    // The wait ends for one of three reasons: the visit is over, the scene is loaded or the time
    // is up. The visit is checked first, since nothing may be done for a story already left; the
    // scene is then asked again to tell the other two apart.
    if (visit != m_Visit) co_return;
    Framework::SceneComponent* scenes = GameEntry::Scene();
    if (!scenes || !scenes->SceneIsLoaded(path)) {
        CannotPlay(Engine::Str("the scene '", path, "' did not load"));
        co_return;
    }
    LoadStoryPart();
}

void ProcedureStory::LoadStoryPart() {
    const DRStoryTaskDB* part = replayChapterId == -1 ? StoryLineManager::Instance().CurrentPart()
                                                      : StoryLineManager::GetStoryPart(replayChapterId);
    if (!part) {
        CannotPlay("there is no story part for the chapter");
        return;
    }
    // The marker for a chapter without a story; it is caught here so that it is never used as an
    // asset path.
    if (part->StoryAssetsPath() == kNoStoryAsset) {
        CannotPlay(Engine::Str("chapter ", part->Id(), " has no story asset"));
        return;
    }
    Framework::ResourceComponent* resource = GameEntry::Resource();
    if (!resource) {
        CannotPlay("there is no resource component");
        return;
    }
    int visit = m_Visit;
    Framework::LoadAssetCallbacks callbacks;
    // Success, failure and the timer in WaitForPart compete, and whichever comes first sets
    // m_PartAnswered. The others then do nothing, so a part that arrives after the time-out does
    // not start playing during the transition home.
    callbacks.success = [this, visit](const std::string&, const Framework::AssetHandle& asset, float,
                                      const std::any&) {
        if (visit != m_Visit || m_PartAnswered) return;
        m_PartAnswered = true;
        LoadStoryPartCallback(asset);
    };
    callbacks.failure = [this, visit](const std::string& name, Framework::LoadResourceStatus,
                                      const std::string& error, const std::any&) {
        if (visit != m_Visit || m_PartAnswered) return;
        m_PartAnswered = true;
        CannotPlay(Engine::Str("the story part '", name, "' did not load: ", error));
    };
    resource->LoadAsset(AssetUtility::GetAsset(part->StoryAssetsPath()), Framework::AssetKind::Text, 0,
                        callbacks);
    if (Framework::SceneComponent* scenes = GameEntry::Scene()) scenes->StartCoroutine(WaitForPart(visit));
}

Engine::Coroutine ProcedureStory::WaitForPart(int visit) {
    co_await Engine::WaitForSecondsRealtime(kAnswerTimeoutSeconds);
    if (visit != m_Visit || m_PartAnswered) co_return;
    // Set before giving up, so that a late answer from the loader is ignored.
    m_PartAnswered = true;
    CannotPlay(Engine::Str("the story part did not load within ", kAnswerTimeoutSeconds, " s"));
}

void ProcedureStory::LoadStoryPartCallback(const Framework::AssetHandle& asset) {
    std::string error;
    // A null handle or an asset that is not text gives no part and leaves error empty, which
    // selects the general message below; a parsing failure brings its own text.
    std::shared_ptr<const StoryPart> part =
        asset && asset->Kind() == Framework::AssetKind::Text
            ? StoryPartLoader::Parse(std::string(asset->Text()), asset->Name(), &error)
            : nullptr;
    if (!part) {
        CannotPlay(error.empty() ? "the loaded asset is not a story part" : error);
        return;
    }
    Engine::Scene* scene = Engine::SceneManager::GetSceneByName(kStorySceneName);
    if (!scene || !scene->isLoaded()) {
        CannotPlay("the story scene is not open");
        return;
    }
    StoryManager* manager = nullptr;
    // The assignment sits inside the condition: a root with the right name but no StoryManager
    // leaves manager null and the search goes on to the next root.
    for (Engine::GameObject* root : scene->GetRootGameObjects())
        if (root->name() == kStoryManagerName && (manager = root->GetComponent<StoryManager>())) break;
    if (!manager) {
        CannotPlay("the story scene has no StoryManager");
        return;
    }
    // The part and the resume point are set before Play, which is called last.
    manager->storyPart = part;

    auto user = ProxyManager::userProxy();
    if (user) {
        const UserModel& model = user->Model();
        StoryProgressContext::ChapterId = model.ChapterID;
        // The chapter number is the length of the player's story line history, so a history of
        // four entries gives 4.
        StoryProgressContext::Chapter = static_cast<int32_t>(model.StroyLineHistroy.size());
        if (const DRStoryTaskDB* row = StoryLineManager::GetStoryPart(model.ChapterID)) {
            StoryProgressContext::LineId = row->LineID();
            StoryProgressContext::LineSeq = row->LineSequence();
        }
    }
    StoryProgressContext::StoryId = StoryLineManager::Instance().GetOpeningChaptersText();
    // Emptied so that a replay has no talk to resume at; only the player's own story asks
    // StoryPlace where it was left.
    manager->resumeTalkId.clear();
    if (replayChapterId == -1) StoryPlace::Resume(manager->resumeSceneIndex, manager->resumeTalkId);
    int visit = m_Visit;
    manager->Play(false, [this, visit] {
        if (visit == m_Visit) StoryEnd();
    });
}

// A part that cannot play was not seen: the player goes home with the chapter, the task group and
// the story line as they were, and only leaves story mode so the game does not come back here at
// every start. The part plays once it can.
void ProcedureStory::CannotPlay(const std::string& why) {
    // A late failure must not start a second transition after the story has already ended or
    // failed.
    if (m_Ended) return;
    m_Ended = true;
    Engine::Log::Error(
        Engine::Str("ProcedureStory: nothing to play (", why, "); going home, nothing advances"));
    if (replayChapterId == -1)
        if (auto user = ProxyManager::userProxy()) user->SetSceneStatus(UserModel::Status::DressUp);
    SceneTransition::Instance()->PerformBlackTransition(Constant::Config::DressUpScene, 0.0f,
                                                        SwitchFrom(Constant::Config::StoryScene, false));
}

// Reached both from the end of Play and from SkipToStoryEnd. A skip followed by the normal end
// would otherwise advance the chapter twice.
void ProcedureStory::StoryEnd() {
    if (m_Ended) return;
    m_Ended = true;
    auto user = ProxyManager::userProxy();
    SceneTransition* transition = SceneTransition::Instance();
    StoryLineManager& line = StoryLineManager::Instance();
    if (replayChapterId == -1) {
        // Read before SwitchChapterOrTaskGroup, which is handed the result along with the order to
        // move on.
        bool reachedEnd = line.IsLastChapter();
        if (reachedEnd && user) user->SetIsReachAllStroyEnd(true);
        DressUpManager::Instance().SwitchChapterOrTaskGroup(true, reachedEnd);
        if (user) user->SetSceneStatus(UserModel::Status::DressUp);
        // Forgotten only once the game no longer comes back to this chapter's story.
        StoryPlace::Clear();
        if (line.IsSecondChapter()) line.showTaskArrow = true;
        transition->PerformBlackTransition(Constant::Config::DressUpScene, 0.0f,
                                           SwitchFrom(Constant::Config::StoryScene, true));
    } else {
        int index = StoryLineManager::GetChapterIndex(replayChapterId);
        // For a replay the chapter's index decides where to go: an unknown chapter (-1) or an odd
        // index such as 3 goes home and asks for the story panel, while an even one such as 4 goes
        // to the chapter finish scene.
        if (index == -1 || index % 2 != 0) {
            transition->PerformBlackTransition(Constant::Config::DressUpScene, 0.0f,
                                               SwitchFrom(Constant::Config::StoryScene, false));
            StoryCharacterCatalog::ReplayChapterId = -1;
            EventManager::Instance().NotifyEvent(Constant::Event::StoryDirsytemPanelShow, {});
        } else {
            // Set before the transition begins, so the chapter is already in place when the finish
            // scene is entered.
            StoryCharacterCatalog::ReplayChapterId = replayChapterId;
            transition->PerformBlackTransition(Constant::Config::ChapterFinishScene, 0.0f,
                                               SwitchFrom(Constant::Config::DressUpScene, false));
        }
    }
    // Runs after a replay as well as after the player's own story; without a user proxy the
    // chapter is passed as 0.
    InterstitialAdPolicy::TryPreloadInterAd(PuzzleMatchManager::CurrentLevel(),
                                            user ? user->Model().ChapterID : 0);
}

}  // namespace DrelkGame
