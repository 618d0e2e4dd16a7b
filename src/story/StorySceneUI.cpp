/*
 * Plays one scene at a time: Play prepares music and background, then a coroutine waits out the
 * first delay and ShowNextTalk gives a talk to the talk screen. The end callback of each talk
 * moves m_TalkIndex and calls ShowNextTalk again, so the scene advances by callbacks and not by
 * updates. An index at the end of the list is the common way to finish, also used for jumps out of
 * the scene and for talks not found. EndScene then reports m_Pending, which is empty unless a talk
 * asked for another scene.
 */
#include "story/StorySceneUI.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "story/StoryAssets.h"
#include "story/StoryCanvas.h"
#include "story/StoryManager.h"
#include "story/StoryProgressContext.h"
#include "story/StoryTalkUI.h"

namespace DrelkGame {

void StorySceneUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("EmptyBackground", EmptyBackground);
    v.Field("undertakeBg2DMask", undertakeBg2DMask);
    v.Field("background", background);
    v.Field("talkUI", talkUI);
}

void StorySceneUI::Awake() {
    if (Engine::GameObject* go = FindChild(EmptyBackground))
        m_EmptyBackground = dynamic_cast<Engine::RectTransform*>(go->transform());
    m_UndertakeBg2DMask = FindChild(undertakeBg2DMask);
    m_Background = FindChildComponent<Engine::Image>(background);
    m_Talk = FindChildComponent<StoryTalkUI>(talkUI);
    m_Bgm = GetComponent<Engine::AudioSource>();
    if (!m_Bgm) m_Bgm = gameObject()->AddComponent<Engine::AudioSource>();
    m_Bgm->SetLoop(true);
    m_Bgm->SetPlayOnAwake(false);
    gameObject()->SetActive(false);
    AddChild(m_Talk);
}

void StorySceneUI::SetTestMode(bool testMode) {
    m_TestMode = testMode;
    if (m_Talk) m_Talk->SetTestMode(testMode);
}

// Keeps the pointer and not a copy, so the list must live as long as it is in use here.
void StorySceneUI::SetUndertakeTestData(const std::vector<UndertakeTestData>* testData) {
    m_UndertakeTestData = testData;
    if (m_Talk) m_Talk->SetUndertakeTestData(testData);
}

void StorySceneUI::SetStoryUndertake(StoryUndertake* storyUndertake) {
    if (m_Talk) m_Talk->SetStoryUndertake(storyUndertake);
}

// Outside test mode music needs a stored setting that says it is not muted; with no setting
// component or no stored value it stays off.
bool StorySceneUI::IsBgmEnabled() const {
    if (m_TestMode) return true;
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    return settings && settings->HasSetting(Constant::Setting::MusicMuted) &&
           !settings->GetBool(Constant::Setting::MusicMuted, true);
}

// A custom delay wins over the transition and is at least 0.01, so a custom 0 still makes
// DelayShowNextTalk wait. Without one, a fade gives 0.3 seconds and no transition gives 0.
float StorySceneUI::FirstTalkDelay(const StoryScene& scene) {
    if (scene.hasCustomFirstTalkDelay) return std::max(scene.customFirstTalkDelay, 0.01f);
    using TT = StoryScene::StorySceneTransitionType;
    return scene.transition == TT::BlackFade || scene.transition == TT::WhiteFade ? 0.3f : 0.0f;
}

void StorySceneUI::Play(const StoryScene* currentScene, const StoryScene* /*lastScene*/,
                        const StoryScene* nextScene, const StoryTalk* firstTalkWanted, EndAction endAction) {
    if (StoryManager* manager = StoryManager::Instance()) manager->CurrentScene = currentScene;
    m_CurrentScene = currentScene;
    m_NextScene = nextScene;
    // Forgets the jump that ended the previous scene; otherwise this scene would report it again
    // at its end.
    m_Pending = {};
    m_LastShownTalk = nullptr;
    gameObject()->SetActive(true);
    if (!currentScene) {
        EndScene(endAction);
        return;
    }
    const StoryScene& scene = *currentScene;
    // Scenes in a row with the same music id let it play on without a restart. A change to id 0
    // clears the clip. While music is disabled m_BgmAsset keeps its old value, so it names the
    // last clip set and not the last scene's wish.
    if (IsBgmEnabled() && m_Bgm && m_BgmAsset != scene.bgm) {
        m_BgmAsset = scene.bgm;
        m_Bgm->SetClip(scene.bgm ? StoryAssets::Clip(scene.bgm) : nullptr);
        if (m_Bgm->clip()) m_Bgm->Play();
    }
    if (m_UndertakeBg2DMask) m_UndertakeBg2DMask->SetActive(false);
    std::shared_ptr<Engine::Sprite> sprite;
    // An Object2D background replaces the picture, so the image is switched off and the 2D mask
    // shown. A Ugui one keeps the image on without a sprite and puts the prefab under
    // m_EmptyBackground, moved to where the picture is. In both cases sprite stays null, which
    // skips the sizing below.
    if (scene.needUndertakeBackground) {
        if (scene.undertakeBgType == StoryScene::UndertakeBgType::Object2D) {
            if (m_Background) m_Background->SetEnabled(false);
            if (m_UndertakeBg2DMask) m_UndertakeBg2DMask->SetActive(true);
        } else if (m_Background) {
            m_Background->SetEnabled(true);
            m_Background->SetSprite(nullptr);
            if (m_EmptyBackground)
                m_EmptyBackground->SetAnchoredPosition(m_Background->rectTransform()->anchoredPosition());
            if (Engine::GameObject* go =
                    StoryAssets::Instantiate(scene.undertakeBgPrefab, m_EmptyBackground)) {
                go->SetActive(true);
                m_UndertakeBgObject = go;
            }
        }
    } else if (m_Background) {
        m_Background->SetEnabled(true);
        sprite =
            scene.background.empty() ? nullptr : Engine::UIAssetResolver::ResolveSprite(scene.background);
        m_Background->SetSprite(sprite);
    }
    if (m_Background) m_Background->SetColor(scene.backgroundColor);
    if (sprite && m_Background) {
        const float w = sprite->rect().width, h = sprite->rect().height;
        const Engine::Vector2 px = StoryCanvas::PixelSize(this);
        const float s = StoryCanvas::ScaleFactor(this);
        float width, height;
        // Covers the screen while keeping the sprite's proportions. On a 1000x2000 pixel screen at
        // scale factor 2, a 2000x1000 sprite is relatively wider, so it takes the full height of
        // 1000 units and becomes 2000 wide, hanging over at the sides. A 1000x4000 sprite takes
        // the full width of 500 units and becomes 2000 high.
        if (h > 0 && px.y > 0 && w / h > px.x / px.y) {
            height = px.y / s;
            width = height / h * w;
        } else {
            width = px.x / s;
            height = w > 0 ? width / w * h : width;
        }
        m_Background->rectTransform()->SetSizeDelta({width, height});
        SetBgStartPosition();
    }
    EventManager::Instance().NotifyEvent(Constant::Event::StoryAutoPlayButtonShow,
                                         {std::any(!scene.isPreviewForNewStory)});
    StartCoroutine(DelayShowNextTalk(FirstTalkDelay(scene), firstTalkWanted, std::move(endAction)));
}

// Needs the final size of the picture, since both the pivot shift and the overflow come from
// sizeDelta; Play therefore sets the size first.
void StorySceneUI::SetBgStartPosition() {
    if (!m_Background || !m_CurrentScene) return;
    const StoryScene& scene = *m_CurrentScene;
    Engine::RectTransform* rt = m_Background->rectTransform();
    const float wc = StoryCanvas::Units(this).x;
    const Engine::Vector2 size = rt->sizeDelta();
    // The authored scale is applied as its inverse: 2 draws the picture at half size. A scale of 0
    // counts as 1 to avoid dividing by zero.
    const float k = scene.backgroundScale != 0 ? 1.0f / scene.backgroundScale : 1.0f;
    const Engine::Vector2 p = scene.backgroundPivot;
    // The shift is zero at scale 1 or pivot 0.5. With scale 2, pivot 0 and a width of 1000 it is
    // 0.5 * 0.5 * 1000 = 250.
    const float x0 = (1 - k) * (0.5f - p.x) * size.x;
    const float y = (1 - k) * (0.5f - p.y) * size.y;
    // Half of the width that does not fit the canvas, taken before scaling: 2000 on a canvas of
    // 500 gives 750. With ratio 1 and scale 1, Left moves a centred picture 750 to the right,
    // which brings its left edge to the canvas edge; Right mirrors this.
    const float overflow = (size.x - wc) / 2;
    float x;
    using BP = StoryScene::StoryBackgroundPosition;
    switch (scene.backgroundPosition) {
        case BP::Middle:
            x = x0;
            break;
        case BP::Right:
            x = x0 - overflow * scene.backgroundOffsetRatio;
            break;
        case BP::Left:
            x = x0 + overflow * scene.backgroundOffsetRatio;
            break;
        default:
            return;
    }
    // A tween still running on the picture would overwrite the position and scale set here.
    Engine::Tween::KillTarget(rt);
    rt->SetAnchoredPosition({x, y});
    rt->SetLocalScale({k, k, 1});
}

Engine::Coroutine StorySceneUI::DelayShowNextTalk(float delay, const StoryTalk* firstTalkWanted,
                                                  EndAction endAction) {
    if (delay > 0) co_await Engine::WaitForSeconds(delay);
    m_TalkIndex = 0;
    if (firstTalkWanted && m_CurrentScene) {
        const auto& talks = m_CurrentScene->talks;
        auto it = std::find(talks.begin(), talks.end(), firstTalkWanted);
        if (it != talks.end()) {
            m_TalkIndex = static_cast<int>(it - talks.begin());
        } else {
            // A jump to a talk the scene does not hold would otherwise read past the list.
            Engine::Log::Error(Engine::Str("StorySceneUI: the scene '", m_CurrentScene->objectId,
                                           "' has no talk '", firstTalkWanted->objectId,
                                           "'; the scene ends"));
            m_TalkIndex = static_cast<int>(talks.size());
        }
    }
    ShowNextTalk(std::move(endAction));
}

// Turns a preview talk into null, the same as an empty entry. ShowNextTalk ends the scene on a
// null current talk and does not step over it, so in a list of A, preview, B the talk B is reached
// only by a jump.
const StoryTalk* StorySceneUI::FilterPreviewTalk(const StoryTalk* talk) {
    return !talk || talk->isPreviewForNewStory ? nullptr : talk;
}

// Needs a current scene; Play sends a null scene straight to EndScene and never gets here.
void StorySceneUI::ShowNextTalk(EndAction endAction) {
    const auto& talks = m_CurrentScene->talks;
    if (m_TalkIndex >= static_cast<int>(talks.size())) {
        EndScene(endAction);
        return;
    }
    StoryProgressContext::Talk = m_TalkIndex + 1;
    const StoryTalk* current = FilterPreviewTalk(talks[static_cast<size_t>(m_TalkIndex)]);
    if (!current) {
        EndScene(endAction);
        return;
    }
    // The talk really shown before, which after a jump is not the neighbour in the list. The next
    // talk, in contrast, is the list neighbour, whatever jump the current talk may end with.
    const StoryTalk* last = m_LastShownTalk;
    const StoryTalk* next = m_TalkIndex + 1 < static_cast<int>(talks.size())
                                ? FilterPreviewTalk(talks[static_cast<size_t>(m_TalkIndex + 1)])
                                : nullptr;
    m_LastShownTalk = current;
    if (!m_Talk) {
        EndScene(endAction);
        return;
    }
    // The talk screen calls back later, when this screen may be gone; the reference then reads as
    // null and the callbacks do nothing.
    Engine::Ref<StorySceneUI> self(this);
    auto moveBg = [self, current] {
        if (self && self->m_Talk)
            self->m_Talk->MoveBackground(current, self->m_Background, StoryCanvas::Units(self.get()).x);
    };
    auto onTalkEnd = [self, endAction](const StorySceneAndTalk& target) {
        if (!self) return;
        const auto& list = self->m_CurrentScene->talks;
        // A target in this scene sets the index to that talk. A target elsewhere is stored in
        // m_Pending and the index goes to the end, so the call below finishes the scene and
        // reports it. Without a target talk the index just goes up by one, from 2 to 3 for
        // example.
        if (target.talk) {
            if (target.scene == self->m_CurrentScene) {
                auto it = std::find(list.begin(), list.end(), target.talk);
                if (it != list.end()) {
                    self->m_TalkIndex = static_cast<int>(it - list.begin());
                } else {
                    Engine::Log::Error(Engine::Str("StorySceneUI: the scene '",
                                                   self->m_CurrentScene->objectId, "' has no talk '",
                                                   target.talk->objectId, "'; the scene ends"));
                    self->m_TalkIndex = static_cast<int>(list.size());
                }
            } else {
                self->m_Pending = target;
                self->m_TalkIndex = static_cast<int>(list.size());
            }
        } else {
            ++self->m_TalkIndex;
        }
        self->ShowNextTalk(endAction);
    };
    m_Talk->Show(current, last, next, m_NextScene, onTalkEnd, moveBg);
}

// The callback comes last because it may lead to another Play, which stores its own background
// object in the same field; clearing afterwards would destroy the new one.
void StorySceneUI::EndScene(const EndAction& endAction) {
    if (Engine::GameObject* go = m_UndertakeBgObject.get()) Engine::Object::Destroy(go);
    m_UndertakeBgObject.reset();
    if (endAction) endAction(m_Pending);
}

void StorySceneUI::StopBgm() {
    if (m_Bgm && m_Bgm->isPlaying()) m_Bgm->Stop();
}

}  // namespace DrelkGame
