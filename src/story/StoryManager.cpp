#include "story/StoryManager.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/ui/UIExtension.h"
#include "story/StoryLineManager.h"
#include "story/StoryPartUI.h"
#include "story/StoryProgressContext.h"

namespace DrelkGame {

void StoryManager::Reflect(Engine::FieldVisitor& v) {
    v.Field("storyPartUI", storyPartUI);
}

void StoryManager::Awake() {
    s_Instance = this;
}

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
    const int32_t last = realLastChapterId();
    m_LastState.clear();
    if (last != -1) {
        m_LastState = "normal";
        const int32_t chapter = StoryProgressContext::ChapterId;
        if (StoryLineManager::Instance().GetPreviousChapterId(chapter) != last && last != chapter)
            m_LastState = StoryLineManager::GetChapterIndex(chapter) < StoryLineManager::GetChapterIndex(last)
                              ? "error"
                              : "normal";
    }
    SetRealLastChapterId(StoryProgressContext::ChapterId);
    StoryPartUI* part = partUI();
    auto finish = [endAction = std::move(endAction)] {
        if (endAction) endAction();
    };
    if (!part) {
        finish();
        return;
    }
    part->PlayFrom(storyPart.get(), testMode, finish, resumeSceneIndex, resumeTalkId);
}

void StoryManager::StopStory() {
    EventManager::Instance().NotifyEvent(Constant::Event::StoryReplayTalk, {});
}

void StoryManager::ShowDebugDialog() {
    UIExtension::OpenUIForm(UIExtension::UI(), 10998, std::any());
}

}  // namespace DrelkGame
