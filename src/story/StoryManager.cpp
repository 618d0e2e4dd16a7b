/*
 * Runs one play of a story part: it works out how the chapter relates to the one played last,
 * reports the start, stores the chapter as last played and hands the part to the StoryPartUI found
 * in the scene. The end report and the caller's callback travel to that UI as one function.
 * Chapter data comes from the static StoryProgressContext, so that must be filled before Play.
 */
#include "story/StoryManager.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/ui/UIExtension.h"
#include "story/StoryLineManager.h"
#include "story/StoryPartUI.h"
#include "story/StoryProgressContext.h"
#include "tracking/GameEventTracker.h"
#include "tracking/TestModeFlag.h"

namespace DrelkGame {

void StoryManager::Reflect(Engine::FieldVisitor& v) {
    v.Field("storyPartUI", storyPartUI);
}

void StoryManager::Awake() {
    s_Instance = this;
}

// The result is -1 both for a missing settings component and for a key never written; Play takes
// it as no earlier chapter.
int32_t StoryManager::realLastChapterId() {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    return settings && settings->HasSetting(kLastChapterKey) ? settings->GetInt(kLastChapterKey, -1) : -1;
}

void StoryManager::SetRealLastChapterId(int32_t id) {
    if (auto* settings = Framework::Components::Get<Framework::SettingComponent>()) {
        settings->SetInt(kLastChapterKey, id);
        settings->Save();
    }
}

StoryPartUI* StoryManager::partUI() const {
    Engine::GameObject* go = Engine::GameObject::Find(storyPartUI);
    return go ? go->GetComponent<StoryPartUI>() : nullptr;
}

void StoryManager::Play(bool testMode, std::function<void()> endAction) {
    ++m_Plays;
    CurrentScene = nullptr;
    CurrentTalk = nullptr;
    // Read before SetRealLastChapterId overwrites it below, or the chapter would be compared with
    // itself.
    const int32_t last = realLastChapterId();
    m_LastState.clear();
    if (last != -1) {
        m_LastState = "normal";
        const int32_t chapter = StoryProgressContext::ChapterId;
        // A replay or the step to the next chapter stays "normal". For other jumps the line
        // positions decide: on 10-20-30-40, going from 40 to 20 compares 1 < 3 and gives "error",
        // while 10 to 30 compares 2 < 0 and gives "normal".
        if (StoryLineManager::Instance().GetPreviousChapterId(chapter) != last && last != chapter)
            m_LastState = StoryLineManager::GetChapterIndex(chapter) < StoryLineManager::GetChapterIndex(last)
                              ? "error"
                              : "normal";
    }
    Report("start", last == -1 ? "" : std::to_string(last), m_LastState);
    SetRealLastChapterId(StoryProgressContext::ChapterId);
    StoryPartUI* part = partUI();
    Engine::Ref<StoryManager> self(this);
    // The callback may outlive the manager, so the Ref is tested before reporting; the caller's
    // endAction runs either way.
    auto finish = [self, endAction = std::move(endAction)] {
        if (self) self->Report("end", "", "");
        if (endAction) endAction();
    };
    if (!part) {
        // Without the UI the play ends at once, so the caller still gets its callback.
        finish();
        return;
    }
    part->PlayFrom(storyPart.get(), testMode, finish, resumeSceneIndex, resumeTalkId);
    if (TestModeFlag::IsTestMode()) ShowTestButton(*part);
}

void StoryManager::Report(const std::string& action, const std::string& lastChapter,
                          const std::string& state) {
    GameEventTracker::TrackStoryPlay(StoryProgressContext::Chapter, StoryProgressContext::ChapterId,
                                     StoryProgressContext::LineId, StoryProgressContext::LineSeq,
                                     StoryProgressContext::StoryId, action, lastChapter, state);
    m_Reports.push_back({{"chapter", StoryProgressContext::Chapter},
                         {"chapter_id", StoryProgressContext::ChapterId},
                         {"line_id", StoryProgressContext::LineId},
                         {"line_seq", StoryProgressContext::LineSeq},
                         {"story_id", StoryProgressContext::StoryId},
                         {"action", action},
                         {"last_chapter_id", lastChapter},
                         {"state", state}});
}

void StoryManager::ShowTestButton(StoryPartUI& part) {
    Engine::Transform* parent = part.transform()->parent();
    Engine::Transform* button = parent ? parent->Find(kTestButton) : nullptr;
    if (!button) {
        Engine::Log::Warning("StoryManager: test mode, but the scene has no TestButton");
        return;
    }
    button->gameObject()->SetActive(true);
    if (auto* click = button->gameObject()->GetComponent<Engine::Button>()) {
        Engine::Ref<StoryManager> self(this);
        // Earlier handlers are removed first; otherwise each play in test mode would add another
        // and one tap would run them all.
        click->onClick().Clear();
        click->onClick().Add([self] {
            if (self) self->ShowDebugDialog();
        });
    }
}

void StoryManager::StopStory() {
    EventManager::Instance().NotifyEvent(Constant::Event::StoryReplayTalk, {});
}

void StoryManager::ShowDebugDialog() {
    DebugDialogGate::Open();
}

}  // namespace DrelkGame
