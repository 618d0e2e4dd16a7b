// The home page's show after a finished task: the character wears the task's looks (with its own
// animation, or at once), sparkles play where the change ends, the task's feedback lines show one
// after another, a particle flies from the changed part to the task button and the chapter's
// progress fills; then the panels come back and the task list moves on.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/UIAssetResolver.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "guides/rating/GradingGuideUI.h"
#include "home/page/HomeCharacter.h"
#include "home/page/MainPageUI.h"
#include "home/page/TaskParticles.h"
#include "home/tasks/ChapterTaskProgress.h"
#include "home/tasks/HomeText.h"
#include "makeover/CameraManager.h"
#include "makeover/effects/ParticlesManager.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "makeover/tasks/DressUpManager.h"
#include "makeover/tasks/DressUpTypes.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRTasks.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/FormDelay.h"
#include "shell/ui/UIExtension.h"
#include "story/StoryLineManager.h"
#include "tracking/ABExperimentManager.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

namespace {

// A skin animation that never reports its end must not leave the page without its panels.
constexpr float kAnimationTimeoutSeconds = 6.0f;

bool HasText(const std::string& s) {
    return !s.empty() && s != "-1.0";
}

}  // namespace

std::vector<TaskFeedbackData> MainPageUI::FeedbackLines(const DRTasks& task) {
    std::vector<TaskFeedbackData> lines;
    const std::string icon = HasText(task.FeedBackIcon()) ? task.FeedBackIcon() : std::string();
    for (int32_t i = 0; i < task.TaskFeedBackCount(); ++i) {
        const std::string& text = task.GetTaskFeedBackAt(i);
        if (!HasText(text)) continue;
        const int32_t localId = i < task.TaskFeedBackLocalIDCount() ? task.GetTaskFeedBackLocalIDAt(i) : -1;
        TaskFeedbackData line;
        line.text = localId == -1 ? text : HomeText::Localized(std::to_string(localId));
        line.SpriteName = icon;
        lines.push_back(std::move(line));
    }
    return lines;
}

bool MainPageUI::HasTaskFeedback() const {
    return showTaskFeedback && currentTask && currentTask->task && !FeedbackLines(*currentTask->task).empty();
}

void MainPageUI::AutoPlayCharacterAnim() {
    if (!currentTask || !currentTask->task) return;
    const DRTasks& task = *currentTask->task;
    std::vector<std::string> paths;
    const DRSkins* multi = nullptr;
    for (int32_t id : task.SkinsArr()) {
        const DRSkins* row = HomeCharacter::SkinRow(id);
        if (!row) continue;
        paths.push_back(row->SkinPath());
        if (row->IsMultiSkin()) multi = row;
    }
    MixAndMatchSkinBaseManager* composer = HomeCharacter::Composer();
    ShowCurrentModeUI(false);
    if (multi) {
        if (composer) {
            composer->MultiChangeSkin(*multi, &task);
            composer->ConfirmSkin(HomeCharacter::CurrentCharacterId());
        }
        if (ParticlesManager* effects = ParticlesManager::Instance()) {
            if (task.SceneType() != 0)
                effects->PlayDressEndPartParticle(
                    composer ? composer->transform()->FindDeep("HeadParticleTransform") : nullptr);
            else
                effects->PlayDressUpEndParticle();
        }
        PlayUISound(kSoundConfirm);
        ShowCurrentModeUI(true);
        return;
    }
    const auto token = std::make_shared<bool>(false);
    m_AnimationDone = token;
    auto done = [this, token] {
        if (*token) return;
        *token = true;
        OnAutoPlayAnimationDone();
    };
    if (!composer || paths.empty()) {
        done();
        return;
    }
    if (task.TaskSound() > 0) PlayUISound(task.TaskSound());
    composer->ChangeSkin(static_cast<ChangeSectionType>(task.SceneType()), task.Type(), paths, done, &task,
                         "", false, nullptr);
    if (!*token)
        StartCoroutine(FormDelay::DelaySeconds(this, kAnimationTimeoutSeconds, [done, token] {
            if (*token) return;
            Engine::Log::Warning("MainPageUI: the task's animation did not end; the show goes on");
            done();
        }));
}

void MainPageUI::OnAutoPlayAnimationDone() {
    // The look the task put on is the player's now, whatever the animation left drawn.
    if (MixAndMatchSkinBaseManager* composer = HomeCharacter::Composer())
        composer->ConfirmSkin(HomeCharacter::CurrentCharacterId());
    ShowTaskFeedback();
    if (currentTask && currentTask->task && currentTask->task->Type() != 0 && currentTask->task->Type() != 20)
        PlayUISound(kSoundConfirm);
    ReportTaskFinished(0);
}

void MainPageUI::ShowTaskFeedback() {
    // An automatic UI test goes on without the feedback bubbles.
    if (UIExtension::UITesting()) {
        OnTaskFeedbackDone();
        return;
    }
    std::vector<TaskFeedbackData> lines;
    if (currentTask && currentTask->task) lines = FeedbackLines(*currentTask->task);
    // Without the form's layout the show must still end.
    auto path = UIExtension::GetAssetPath(ToFormId(UIFormType::TaskFeedBack));
    auto* resource = Framework::Components::Get<Framework::ResourceComponent>();
    const bool formShips =
        path && resource && resource->HasAsset(*path) != Framework::HasAssetResult::NotExist;
    if (!formShips) Engine::Log::Error("MainPageUI: the task feedback form does not ship; no lines shown");
    const bool show = formShips && showTaskFeedback && !lines.empty();
    showTaskFeedback = true;
    if (!show) {
        OnTaskFeedbackDone();
        return;
    }
    // The form opens side by side with itself, so each line opens the next once it is closed.
    std::function<void()> next = [this] { OnTaskFeedbackDone(); };
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        line->closeBlock = std::move(next);
        next = [data = *line]() mutable {
            UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TaskFeedBack, std::any(std::move(data)),
                                    true, false);
        };
    }
    next();
}

void MainPageUI::OnTaskFeedbackDone() {
    const DRTasks* task = currentTask ? currentTask->task : nullptr;
    if (task && task->SceneType() == static_cast<int32_t>(ChangeSectionType::ChangeSectionTypeDressUp) &&
        task->Type() == static_cast<int32_t>(DressUpType::DressUpTypeMeditate))
        if (MixAndMatchSkinBaseManager* composer = HomeCharacter::Composer())
            composer->MeditateAniamtionCompletion();
    ShowCurrentModeUI(true);
    // The home background experiment's second group puts the camera back after each show.
    if (DressUpManager::Instance().IsStoryLine1() &&
        ABExperimentManager::Instance().GetStoryLineHomeBgGroup() == ABExperimentGroup::Exp_2)
        if (CameraManager* camera = CameraManager::Instance()) camera->ResetView();
    if (!skinViewFromRightBar)
        FlyTaskProgressParticle();
    else
        RefreshTaskProgress();
    DressUpManager::Instance().CheckNeedSwitchTaskList(true, true);
    CheckNewPlayerGuide();
    // The rating prompt, past the first chapter's first tasks.
    if (!StoryLineManager::Instance().IsFirstChapter() || ChapterTaskProgress::CurrentCounts().finished > 4)
        GradingGuideUI::Show({});
}

void MainPageUI::FlyTaskProgressParticle() {
    MixAndMatchSkinBaseManager* composer = HomeCharacter::Composer();
    const DRTasks* task = currentTask ? currentTask->task : nullptr;
    Engine::Ref<MainPageUI> page(this);
    // The bar fills when the particle lands, or at once when nothing can fly.
    const bool flies = task && TaskParticles::Fly(composer ? composer->transform() : nullptr,
                                                  task->SceneType(), task->Type(), [page] {
                                                      if (page) page->RefreshTaskProgress();
                                                  });
    if (!flies) RefreshTaskProgress();
}

void MainPageUI::PlayTaskParticle(bool isEnd) {
    const DRTasks* task = currentTask ? currentTask->task : nullptr;
    if (!task) return;
    MixAndMatchSkinBaseManager* composer = HomeCharacter::Composer();
    auto user = ProxyManager::userProxy();
    TaskParticles::Play(composer ? composer->transform() : nullptr, task->SceneType(), task->Type(), isEnd,
                        user ? user->Model().ChapterID : 0);
}

void MainPageUI::ReportTaskFinished(int32_t diamondCost) {
    if (!currentTask || !currentTask->task) return;
    DressUpManager& manager = DressUpManager::Instance();
    const int32_t id = currentTask->task->Id();
    GameEventTracker::TrackTaskFinished(
        id, manager.GetRealUnlockCost(id, currentTask->task->UnlockCost()), "", "", diamondCost, 0, "",
        manager.CurrentConfigModel ? manager.CurrentConfigModel->sectionId : 0, manager.GetTaskOrderById(id),
        0);
}

}  // namespace DrelkGame
