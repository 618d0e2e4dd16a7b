/*
 * Drives the game without a player: a coroutine loop starts one step coroutine at a time, waits
 * for it, and uses its result to pick the next. mLastStep names the step just completed, so a
 * handler acts on the screen that step led to and then writes mCurStep to say where the game has
 * gone. The loop copies mCurStep into mLastStep between rounds. Handlers recognise the screen from
 * the open forms and the name of the current procedure. mIsFinished, set once the e-mail form is
 * found open, ends the loop at the start of its next round.
 */
#include "debug/AutoTestStory.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/core/Components.h"
#include "framework/procedure/ProcedureComponent.h"
#include "home/page/HomeTaskSkinCell.h"
#include "home/page/MainPageUI.h"
#include "home/rewards/ChapterRewardDialogBase.h"
#include "home/tasks/TaskCell.h"
#include "home/tasks/TaskDialog.h"
#include "home/tasks/TaskFeedback.h"
#include "player/proxy/ConfigGroupKeys.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRSkins.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "story/StoryButtonUI.h"
#include "story/StoryManager.h"
#include "story/StoryPartUI.h"
#include "story/StorySelectionUI.h"
#include "story/StoryTalk.h"
#include "story/StoryTalkUI.h"
#include "story/phone/StoryImageSelectionsUI.h"
#include "story/phone/StoryMessageUI.h"

namespace DrelkGame {
namespace {

// Gives an empty string when there is no procedure component, so a comparison with a procedure
// name simply fails.
std::string Procedure() {
    auto* procedures = Framework::Components::Get<Framework::ProcedureComponent>();
    return procedures ? procedures->CurrentProcedureName() : std::string();
}

UGuiForm* Form(UIFormType id) {
    return UIExtension::GetUIForm(UIExtension::UI(), id);
}

// A form counts as open as soon as the lookup gives a pointer; whether it is still animating plays
// no part.
bool Open(UIFormType id) {
    return Form(id) != nullptr;
}

// The chapter reward dialog: the reward form of this game's chapters (10016) or its variant (10143).
ChapterRewardDialogBase* ChapterReward() {
    // The Exp form is asked for first, so it wins if both are open. A form of another class fails
    // the cast and the search goes on to the next id.
    for (UIFormType id : {UIFormType::ChapterFinishRewardDialogExp, UIFormType::ChapterFinishRewardDialog})
        if (auto* dialog = dynamic_cast<ChapterRewardDialogBase*>(Form(id))) return dialog;
    return nullptr;
}

// Null while the main page is not open, so callers wait for it or test it before use.
MainPageUI* Home() {
    return dynamic_cast<MainPageUI*>(Form(UIFormType::MainPageUI));
}

// A null owner or an unknown path counts as not shown. A panel that is active itself but sits
// under a hidden parent counts as hidden too.
bool Shown(Engine::Component* owner, const char* path) {
    Engine::Transform* t = owner ? owner->transform()->Find(path) : nullptr;
    return t && t->gameObject()->activeInHierarchy();
}

// The first active component of the kind under the story's part screen.
template <class T>
T* UnderPart(Engine::GameObject* part) {
    // Null in gives null out, so StoryAction can try one screen kind after another without first
    // checking that the part screen exists.
    if (!part) return nullptr;
    std::vector<T*> found = part->GetComponentsInChildren<T>(false);
    return found.empty() ? nullptr : found.front();
}

}  // namespace

const char* AutoTestStepName(AutoTestStep step) {
    switch (step) {
        case AutoTestStep::None:
            return "None";
        case AutoTestStep::MainBtn:
            return "MainBtn";
        case AutoTestStep::TaskDlg:
            return "TaskDlg";
        case AutoTestStep::SelectSkin:
            return "SelectSkin";
        case AutoTestStep::EnSureSkin:
            return "EnSureSkin";
        case AutoTestStep::TaskFeedback:
            return "TaskFeedback";
        case AutoTestStep::ChapterFinish:
            return "ChapterFinish";
        case AutoTestStep::StoryScene:
            return "StoryScene";
    }
    // Reached by a number outside the enum; RunLoop logs the name of a step before it rejects such
    // a value.
    return "?";
}

// Counts as running only if both the flag is set and the coroutine is alive. If the flag is set
// but the loop is dead, the call starts a new run instead of stopping one.
void AutoTestStory::SwitchTest() {
    if (!mIsRunning || !IsLoopRunning()) {
        StartTest();
        return;
    }
    mIsRunning = false;
    StopRoutine();
}

// Resetting mLastStep to None makes HandleMainPage the first step. The old coroutines are stopped
// before the new loop starts, so two loops never write the same fields.
void AutoTestStory::StartTest() {
    mIsRunning = true;
    mIsFinished = false;
    mLastStep = AutoTestStep::None;
    StopRoutine();
    mRunRoutine = StartCoroutine(RunLoop());
}

// Leaves mIsRunning alone; SwitchTest and StartTest set that flag themselves.
void AutoTestStory::StopRoutine() {
    // The step under way stops with the loop.
    if (m_StepRoutine.valid()) StopCoroutine(m_StepRoutine);
    m_StepRoutine = {};
    if (mRunRoutine.valid()) StopCoroutine(mRunRoutine);
    mRunRoutine = {};
}

// Example of two rounds: None runs HandleMainPage, which sets mCurStep to TaskDlg; that becomes
// mLastStep, so the next round runs HandleTaskDialog.
Engine::Coroutine AutoTestStory::RunLoop() {
    while (true) {
        // Tested at the start of a round, so the step that set the flag has already ended and been
        // logged.
        if (mIsFinished) {
            Engine::Log::Info(std::string("[") + LogTag + "] Story Auto Run Finished.");
            mIsRunning = false;
            mRunRoutine = {};
            co_return;
        }
        const AutoTestStep step = mLastStep;
        Engine::Log::Info(Engine::Str("[", LogTag, "] Begin Handle as LastStep: ", AutoTestStepName(step),
                                      ", time: ", Engine::Time::time(),
                                      ", frameCount: ", Engine::Time::frameCount()));
        // Handle has no case for MainBtn, so it is refused together with numbers outside the
        // enum's range of 0 to 7, such as -1 or 8.
        if (step == AutoTestStep::MainBtn || static_cast<int>(step) < 0 || static_cast<int>(step) > 7) {
            Engine::Log::Error(Engine::Str("Invalid Last Step ", static_cast<int>(step)));
            mIsRunning = false;
            mRunRoutine = {};
            co_return;
        }
        const double started = Engine::Time::timeAsDouble();
        m_StepRoutine = StartCoroutine(Handle(step));
        // Ends either because the step is done or because the limit has passed; the running() test
        // below tells the two apart.
        co_await Engine::WaitWhile([this, started] {
            return m_StepRoutine.running() && Engine::Time::timeAsDouble() - started < StepTimeLimit;
        });
        if (m_StepRoutine.running()) {
            // A form or a procedure that never comes: the run ends instead of waiting for ever.
            Engine::Log::Error(Engine::Str("[", LogTag, "] Step ", AutoTestStepName(step), " stuck for ",
                                           StepTimeLimit, " s; the run ends"));
            // The step is a coroutine of its own, so it has to be stopped here or it would go on
            // clicking after the loop has gone.
            StopCoroutine(m_StepRoutine);
            m_StepRoutine = {};
            mIsRunning = false;
            mRunRoutine = {};
            co_return;
        }
        m_StepRoutine = {};
        Engine::Log::Info(Engine::Str("[", LogTag, "] Finish Handle as LastStep: ", AutoTestStepName(step),
                                      ", mCurStep: ", AutoTestStepName(mCurStep), ", time: ",
                                      Engine::Time::time(), ", frameCount: ", Engine::Time::frameCount()));
        // The only hand-over between steps: a handler that leaves mCurStep unset makes the loop
        // repeat the former choice.
        mLastStep = mCurStep;
        // Puts at least one frame between rounds, so a handler that returns at once cannot spin
        // the loop within a single frame.
        co_await Engine::NextFrame();
    }
}

// Maps the step just completed to the handler of the screen that follows it. Awaiting the handler
// makes the loop's wait last until the handler is done.
Engine::Coroutine AutoTestStory::Handle(AutoTestStep step) {
    switch (step) {
        case AutoTestStep::None:
            co_await HandleMainPage();
            break;
        case AutoTestStep::TaskDlg:
            co_await HandleTaskDialog();
            break;
        case AutoTestStep::SelectSkin:
            co_await HandleSelectSkin();
            break;
        case AutoTestStep::EnSureSkin:
            co_await HandleEnsureSkin();
            break;
        case AutoTestStep::TaskFeedback:
            co_await HandleTaskFeedback();
            break;
        case AutoTestStep::ChapterFinish:
            co_await HandleChapterFinish();
            break;
        case AutoTestStep::StoryScene:
            co_await HandleStoryScene();
            break;
        default:
            break;
    }
}

Engine::Coroutine AutoTestStory::HandleMainPage() {
    // A run can be started in the middle of a story, where there may be no home page to wait for,
    // so the story step takes over directly.
    if (Procedure() == "ProcedureStory") {
        mCurStep = AutoTestStep::StoryScene;
        co_return;
    }
    co_await Engine::WaitUntil([] { return Home() != nullptr; });
    Home()->ClickTaskBtn();
    // If the tap does not bring up the dialog, the wait goes on until the loop's time limit ends
    // the run.
    co_await Engine::WaitUntil([] { return Open(UIFormType::TaskDialog); });
    mCurStep = AutoTestStep::TaskDlg;
}

Engine::Coroutine AutoTestStory::HandleTaskDialog() {
    if (auto user = ProxyManager::userProxy()) {
        // A balance of 9999 gets 100000 more, one of 10000 is left alone.
        if (user->Model().CoinCount <= 9999) user->AddCoin(100000, true);
        if (user->Model().DiamondCount <= 9999) user->AddDiamond(100000, true);
    }
    for (UIFormType id :
         {UIFormType::StoryCharacterDirSystemUI, UIFormType::NewUserGuideUI, UIFormType::PumpkinDialogDialog,
          UIFormType::SpecialTaskCommonDialog, UIFormType::SpecialClickTaskDialog, UIFormType::NailArtDialog})
        if (Open(id)) UIExtension::CloseUIForm(UIExtension::UI(), id);
    if (Open(UIFormType::EmailGatherUI)) {
        // mCurStep may stay as it is here, because the loop stops before it runs another step.
        mIsFinished = true;
        co_return;
    }
    // A lookup instead of a kept pointer, because the dialog can close during each of the waits
    // below.
    auto dialog = [] { return dynamic_cast<TaskDialog*>(Form(UIFormType::TaskDialog)); };
    co_await Engine::WaitUntil([&] { return dialog() && !dialog()->DataList.empty(); });
    co_await Engine::WaitForSeconds(1.5f);
    // A tap the list ignores while it still animates the last finished task is tapped again.
    for (int tap = 0; tap < 5 && Open(UIFormType::TaskDialog); ++tap) {
        // A dialog that has closed ends this wait as well; the null test below then skips the tap.
        co_await Engine::WaitUntil(
            [&] { return !dialog() || (!dialog()->ShowingAnimation && !dialog()->IsPlayingAnimation); });
        if (TaskDialog* d = dialog(); d && !d->DataList.empty()) {
            // Stays null if no active cell shows the first entry; the tap is then sent with the
            // data entry alone.
            TaskCell* first = nullptr;
            for (TaskCell* cell : d->gameObject()->GetComponentsInChildren<TaskCell>(false))
                if (cell->model == d->DataList.front()) first = cell;
            d->ClickCell(d->DataList.front(), first);
        }
        // Gives the dialog up to 90 frames to close before the next tap. Once it has closed, both
        // loops end.
        for (int i = 0; i < 90 && Open(UIFormType::TaskDialog); ++i) co_await Engine::NextFrame();
    }
    // After five taps the dialog may still be open; the step then waits here until it closes or
    // the time limit is reached.
    co_await Engine::WaitWhile([] { return Open(UIFormType::TaskDialog); });
    co_await Engine::WaitForSeconds(0.5f);
    // Finds out where the task has led. The first match wins: with the feedback form open over the
    // home page, TaskFeedback is chosen even if BottomMainPanel is shown.
    while (true) {
        AutoTestStep next = AutoTestStep::None;
        bool decided = true;
        const std::string procedure = Procedure();
        if (Open(UIFormType::TaskFeedBack))
            next = AutoTestStep::TaskFeedback;
        else if (procedure == "ProcedureChapterFinishScene")
            next = AutoTestStep::ChapterFinish;
        else if (procedure == "ProcedureStory")
            next = AutoTestStep::StoryScene;
        else if (ChapterReward())
            next = AutoTestStep::ChapterFinish;
        else if (!Home()) {
            // Neither a known procedure nor the home page is there, so the next look comes after
            // half a second rather than on the next frame.
            co_await Engine::WaitForSeconds(0.5f);
            continue;
        } else if (Shown(Home(), "BottomMainPanel"))
            next = AutoTestStep::None;
        else if (Shown(Home(), MainPageUI::kSkinCells))
            next = AutoTestStep::SelectSkin;
        else
            decided = false;
        // Undecided means the home page is open but shows neither its bottom panel nor the skin
        // cells; the loop looks again one frame later.
        if (decided) {
            mCurStep = next;
            break;
        }
        co_await Engine::NextFrame();
    }
    co_await Engine::NextFrame();
}

Engine::Coroutine AutoTestStory::HandleSelectSkin() {
    // The loop below calls through Find without a null test and relies on this wait having just
    // seen the skin cells active.
    co_await Engine::WaitUntil([] { return Home() && Shown(Home(), MainPageUI::kSkinCells); });
    if (MainPageUI* home = Home())
        for (HomeTaskSkinCell* cell : home->transform()
                                          ->Find(MainPageUI::kSkinCells)
                                          ->gameObject()
                                          ->GetComponentsInChildren<HomeTaskSkinCell>(false))
            if (cell->cellData && !ConfigGroupKeys::IsIAPLockedItem(cell->cellData->Id())) {
                // Takes the first active cell that has data and is not locked. If there is none,
                // nothing is clicked and the step still goes on to the confirmation.
                cell->Click();
                break;
            }
    co_await Engine::WaitForSeconds(0.5f);
    mCurStep = AutoTestStep::EnSureSkin;
    co_await Engine::NextFrame();
}

Engine::Coroutine AutoTestStory::HandleEnsureSkin() {
    if (MainPageUI* home = Home()) home->ConfirmChangeSkinView("");
    co_await Engine::NextFrame();
    // After the confirmation either the feedback form opens or the home page shows its bottom
    // panel again. Feedback is tested first, so it is not missed when both are there.
    while (true) {
        if (Open(UIFormType::TaskFeedBack)) {
            mCurStep = AutoTestStep::TaskFeedback;
            break;
        }
        if (Home() && Shown(Home(), "BottomMainPanel")) {
            mCurStep = AutoTestStep::None;
            break;
        }
        co_await Engine::NextFrame();
    }
    co_await Engine::NextFrame();
}

Engine::Coroutine AutoTestStory::HandleTaskFeedback() {
    co_await Engine::WaitForSeconds(0.5f);
    // Closes up to five times, looking the form up again before each try. If it is still open
    // after the fifth, the run goes on to the main page step all the same.
    for (int i = 0; i < 5; ++i) {
        auto* feedback = dynamic_cast<TaskFeedback*>(Form(UIFormType::TaskFeedBack));
        if (!feedback) break;
        feedback->OnClickClose();
        co_await Engine::WaitForSeconds(0.5f);
    }
    mCurStep = AutoTestStep::None;
    co_await Engine::NextFrame();
}

Engine::Coroutine AutoTestStory::HandleChapterFinish() {
    // HandleTaskDialog can choose this step from the procedure name alone, before the dialog
    // exists.
    co_await Engine::WaitUntil([] { return ChapterReward() != nullptr; });
    co_await Engine::WaitForSeconds(0.5f);
    // Taps at most twice, each time once the dialog accepts clicks. A dialog that has gone ends
    // the wait, and its tap is skipped.
    for (int i = 0; i < 2; ++i) {
        co_await Engine::WaitUntil([] { return !ChapterReward() || !ChapterReward()->IsClickDisable(); });
        if (ChapterRewardDialogBase* dialog = ChapterReward()) dialog->OnTapToContinue();
        co_await Engine::WaitForSeconds(0.5f);
    }
    while (Procedure() != "ProcedureStory") co_await Engine::WaitForSeconds(0.1f);
    // Set only once the story procedure is current; otherwise HandleStoryScene would see another
    // procedure and fall back to None.
    mCurStep = AutoTestStep::StoryScene;
    co_await Engine::NextFrame();
}

Engine::Coroutine AutoTestStory::HandleStoryScene() {
    if (ChapterRewardDialogBase* reward = ChapterReward())
        UIExtension::CloseUIForm(UIExtension::UI(), reward);
    while (true) {
        StoryManager* story = StoryManager::Instance();
        // Tested before each action, because StoryAction uses the StoryManager instance without a
        // null test of its own.
        if (Procedure() != "ProcedureStory" || !story) {
            co_await Engine::WaitForSeconds(1.0f);
            mCurStep = AutoTestStep::None;
            co_await Engine::NextFrame();
            co_return;
        }
        // The whole story plays inside one step, so StepTimeLimit covers all its actions together.
        co_await StoryAction();
    }
}

// Performs one action per call, the first that fits the active screens, then pauses to let the
// screen react. The order runs from the specific to the general: talk choices, chat, message,
// image choices, button, plain tap.
Engine::Coroutine AutoTestStory::StoryAction() {
    StoryPartUI* partUi = StoryManager::Instance()->partUI();
    Engine::GameObject* part = partUi ? partUi->gameObject() : nullptr;
    if (auto* talk = UnderPart<StoryTalkUI>(part); talk && UnderPart<StorySelectionUI>(talk->gameObject())) {
        // The first choice, unpaid: the test sets the next talk itself.
        if (const StoryTalk* current = talk->CurrentTalk(); current && !current->selections.empty())
            talk->SetNextTalk(current->selections.front().nextTalk);
        // Runs even if there is no current talk or it has no choices; in that case no next talk is
        // set.
        talk->HideAllSelections();
        co_await Engine::WaitForSeconds(1.5f);
        co_return;
    }
    if (auto* chat = UnderPart<StoryInsChatUI>(part)) {
        chat->TestNextStatus();
        co_await Engine::WaitForSeconds(0.5f);
        co_return;
    }
    if (auto* message = UnderPart<StoryMessageUI>(part)) {
        message->TestNextStatus();
        co_await Engine::WaitForSeconds(0.5f);
        co_return;
    }
    if (auto* images = UnderPart<StoryImageSelectionsUI>(part)) {
        // Without an active image cell there is no return here, and the call falls through to the
        // button and then to the plain tap.
        if (auto* cell = UnderPart<StoryImageSelectionUI>(images->gameObject())) {
            cell->OnClick();
            co_await Engine::WaitForSeconds(0.1f);
            images->OnClickSelections(cell->Selection());
            co_await Engine::WaitForSeconds(0.1f);
            images->OnConfirmBtnClick();
            co_await Engine::WaitForSeconds(0.5f);
            co_return;
        }
    }
    if (auto* button = UnderPart<StoryButtonUI>(part)) {
        button->HandleClick();
        co_await Engine::WaitForSeconds(0.5f);
        co_return;
    }
    // Nothing more specific is active, so the part screen itself gets a tap without event data.
    if (partUi) partUi->HandleClickEvent(nullptr);
    co_await Engine::WaitForSeconds(1.0f);
}

}  // namespace DrelkGame
