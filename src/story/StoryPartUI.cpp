/*
 * Runs a story part as a chain of callbacks. PlayFrom resets the shared progress and play mode,
 * links talks to their scenes and picks the first scene; ShowNextScene starts it through
 * WithTransition, and the scene's end comes back to OnSceneEnd, which moves m_SceneIndex and calls
 * ShowNextScene again. The end action is handed along the whole chain and FinishPart runs it when
 * there is nothing to show. Callbacks that may run later hold Refs, because the view can be
 * destroyed during a fade or a scene.
 */
#include "story/StoryPartUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "story/StoryCharacterCatalog.h"
#include "story/StoryPlaySettings.h"
#include "story/StoryProgressContext.h"
#include "story/StorySceneUI.h"
#include "story/StoryTweens.h"
#include "story/StoryUndertake.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

// These fields hold the names of child objects, not the objects; Awake uses them to find the
// components, so they have to match the names in the design.
void StoryPartUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("sceneUI", sceneUI);
    v.Field("transitionMask", transitionMask);
    v.Field("undertake", undertake);
}

void StoryPartUI::Awake() {
    m_Scene = FindChildComponent<StorySceneUI>(sceneUI);
    m_Mask = FindChildComponent<Engine::Image>(transitionMask);
    m_Undertake = FindChildComponent<StoryUndertake>(undertake);
    // The view stays hidden until PlayFrom turns it on.
    gameObject()->SetActive(false);
    // Joins the scene view to the story views under this one.
    AddChild(m_Scene);
}

void StoryPartUI::Update() {
    if (!Engine::Input::GetMouseButtonDown(0)) return;
    Engine::EventSystem* events = Engine::EventSystem::current();
    // A press on an interface object is left to that object, so one tap does not also count as a
    // story click. Without an event system every press counts.
    if (events && events->IsPointerOverGameObject()) return;
    HandleClickEvent(nullptr);
}

// Gives each talk a pointer back to its scene and must run before a scene plays. A talk listed by
// several scenes ends up pointing to the last of them. Null scenes are skipped, but a null talk
// stops the pass with false; ending the part is then up to the caller. No part at all counts as
// success.
bool StoryPartUI::InitTalkData(std::string* error) {
    if (!m_Part) return true;
    for (const StoryScene* scene : m_Part->scenes) {
        if (!scene) continue;
        for (const StoryTalk* talk : scene->talks) {
            if (!talk) {
                if (error) *error = "scene " + scene->objectId + " 里存在空的talk.";
                return false;
            }
            talk->TheScene = scene;
        }
    }
    return true;
}

void StoryPartUI::Play(const StoryPart* storyPart, bool testMode, std::function<void()> endAction) {
    // An empty talk id asks for the beginning, so no search is made and no warning is logged.
    PlayFrom(storyPart, testMode, std::move(endAction), 0, std::string());
}

void StoryPartUI::PlayFrom(const StoryPart* storyPart, bool testMode, std::function<void()> endAction,
                           int sceneIndex, const std::string& talkId) {
    gameObject()->SetActive(true);
    // Only the pointer is kept, so the caller must keep the part alive while it plays.
    m_Part = storyPart;
    m_TestMode = testMode;
    if (m_Scene) m_Scene->SetTestMode(testMode);
    // Start from the first scene; the search below changes this only once it has found the talk,
    // so a failed resume leaves it at 0.
    m_SceneIndex = 0;
    StoryProgressContext::Order = 0;
    StoryPlaySettings::PlayMode = StoryPlayMode::Manual;
    EventManager::Instance().NotifyEvent(Constant::Event::StoryAutoPlayButtonShow, {std::any(true)});
    std::string error;
    if (!InitTalkData(&error)) {
        // The part does not start; ending it keeps the player from waiting in an empty scene.
        Log::Error(Str("StoryPartUI: ", storyPart ? storyPart->source : std::string(), ": ", error));
        FinishPart(endAction);
        return;
    }
    if (m_Undertake && storyPart) {
        m_Undertake->Init(storyPart->undertakeCharacterList);
        // The part's test background is passed only in test mode and only if the part has one;
        // otherwise null is passed.
        m_Undertake->InitUndertakeBackground(storyPart->scenes, testMode && storyPart->undertakeTestBgData
                                                                    ? &*storyPart->undertakeTestBgData
                                                                    : nullptr);
    }
    if (m_Scene) {
        m_Scene->SetStoryUndertake(m_Undertake);
        m_Scene->SetUndertakeTestData(storyPart ? &storyPart->undertakeTestData : nullptr);
    }
    const StoryTalk* firstTalk = nullptr;
    // `sceneIndex` counts from 0 and may come from a stored place that no longer fits the part, so
    // it is checked against the list before use. Only that one scene is searched for the talk.
    if (!talkId.empty() && storyPart && sceneIndex >= 0 &&
        sceneIndex < static_cast<int>(storyPart->scenes.size()))
        if (const StoryScene* scene = storyPart->scenes[static_cast<size_t>(sceneIndex)])
            for (const StoryTalk* talk : scene->talks)
                if (talk && talk->objectId == talkId) {
                    firstTalk = talk;
                    m_SceneIndex = sceneIndex;
                    break;
                }
    if (!talkId.empty() && !firstTalk)
        Log::Warning(Str("StoryPartUI: ", storyPart ? storyPart->source : std::string(), " has no talk '",
                         talkId, "' in scene entry ", sceneIndex + 1, " to go on from; it starts over"));
    ShowNextScene(std::move(endAction), firstTalk);
    EventManager::Instance().NotifyEvent(Constant::Event::StoryBackButtonShow,
                                         {std::any(StoryCharacterCatalog::ReplayChapterId != -1)});
}

const StoryScene* StoryPartUI::FilterPreviewScene(const StoryScene* scene) {
    // A preview scene is treated like a missing one. As the current scene it ends the part; as the
    // next one it makes the playing scene see no successor.
    return !scene || scene->isPreviewForNewStory ? nullptr : scene;
}

void StoryPartUI::ShowNextScene(std::function<void()> endAction, const StoryTalk* firstTalk) {
    const auto& scenes = m_Part ? m_Part->scenes : std::vector<const StoryScene*>{};
    // With three scenes, indexes 0 to 2 play and index 3 falls through to FinishPart. A null or
    // preview entry falls through as well, so the part ends there and does not skip to the entry
    // after it.
    if (m_SceneIndex >= 0 && m_SceneIndex < static_cast<int>(scenes.size())) {
        // The shared scene number counts from 1, while m_SceneIndex counts from 0; StoryPlace
        // takes the 1 off again when it records a payment.
        StoryProgressContext::Scene = m_SceneIndex + 1;
        const StoryScene* current = FilterPreviewScene(scenes[static_cast<size_t>(m_SceneIndex)]);
        if (current && m_Scene) {
            // The previous entry in the list, not the scene played before: after a jump to index 5
            // it is entry 4. It is not filtered for previews.
            const StoryScene* last =
                m_SceneIndex > 0 ? scenes[static_cast<size_t>(m_SceneIndex - 1)] : nullptr;
            const StoryScene* next = m_SceneIndex + 1 < static_cast<int>(scenes.size())
                                         ? FilterPreviewScene(scenes[static_cast<size_t>(m_SceneIndex + 1)])
                                         : nullptr;
            Engine::Ref<StoryPartUI> self(this);
            // Everything is captured by value since the start may wait for the fade, long after
            // this call has returned.
            WithTransition(current->transition, [self, current, last, next, firstTalk, endAction] {
                if (!self || !self->m_Scene) return;
                self->m_Scene->Play(current, last, next, firstTalk,
                                    [self, endAction](const StorySceneAndTalk& target) {
                                        if (self) self->OnSceneEnd(target, endAction);
                                    });
            });
            return;
        }
    }
    FinishPart(endAction);
}

void StoryPartUI::OnSceneEnd(const StorySceneAndTalk& target, std::function<void()> endAction) {
    const StoryTalk* firstTalk = nullptr;
    // An empty target means the scene ran out, so the following entry is next. A jump from index 4
    // to the scene at index 1 sets the index to 1, and when that scene ends normally the part goes
    // on with index 2.
    if (!target.empty()) {
        const auto& scenes = m_Part->scenes;
        int index = -1;
        for (size_t i = 0; i < scenes.size(); ++i)
            if (scenes[i] == target.scene) {
                index = static_cast<int>(i);
                break;
            }
        if (index < 0) {
            // A jump out of the part has nowhere to go: the part ends.
            Log::Error(Str("StoryPartUI: ", m_Part->source,
                           ": a jump goes to a scene that is not in the part; the part ends"));
            FinishPart(endAction);
            return;
        }
        m_SceneIndex = index;
        firstTalk = target.talk;
    } else {
        ++m_SceneIndex;
    }
    ShowNextScene(std::move(endAction), firstTalk);
}

void StoryPartUI::WithTransition(StoryScene::StorySceneTransitionType transition,
                                 std::function<void()> play) {
    using TT = StoryScene::StorySceneTransitionType;
    // Here `play` runs before this method returns; with a fade it runs later, so callers must not
    // rely on either.
    if (transition == TT::None || !m_Mask) {
        play();
        return;
    }
    m_Mask->gameObject()->SetActive(true);
    // Starts fully transparent so the cover fades in from nothing. Every transition other than
    // WhiteFade that gets this far is black.
    m_Mask->SetColor(transition == TT::WhiteFade ? Engine::Color{1, 1, 1, 0} : Engine::Color{0, 0, 0, 0});
    Engine::Ref<Engine::Image> mask(m_Mask);
    Engine::Sequence s = Engine::Sequence::Create();
    // The scene changes while the mask is opaque, which hides the switch: 0.3 s to cover, then
    // `play`, then 0.3 s to uncover.
    s.Append(StoryTweens::Fade(m_Mask, 1, kFadeTime).SetEase(Engine::Tween::Defaults().ease))
        .AppendCallback(play)
        .Append(StoryTweens::Fade(m_Mask, 0, kFadeTime).SetEase(Engine::Tween::Defaults().ease))
        .SetTarget(Engine::Ref<Engine::Object>(this))
        .OnComplete([mask] {
            // The mask is switched off at the end, not just left transparent, and may itself be
            // gone by then.
            if (mask) mask->gameObject()->SetActive(false);
        });
}

void StoryPartUI::FinishPart(const std::function<void()>& endAction) {
    // The music stops before the end action, which comes last because it may start something else
    // or remove this view. The view is not hidden here.
    if (m_Scene) m_Scene->StopBgm();
    if (endAction) endAction();
}

}  // namespace DrelkGame
