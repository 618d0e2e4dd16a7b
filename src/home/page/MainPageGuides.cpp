// The home page's part in the first guide line and the streak line's first step.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/streakwin/StreakWinManager.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIGroup.h"
#include "guides/NewPlayerGuideUI.h"
#include "home/page/HomeStreakEntrance.h"
#include "home/page/MainPageUI.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"

namespace DrelkGame {

void MainPageUI::CheckNewPlayerGuide() {
    using Step = UserModel::NewPlayerGuideStep;
    auto user = ProxyManager::userProxy();
    // Only on the bare page: a step over a dialog would leave the dialog's own buttons blocked.
    Framework::UIComponent* ui = UIExtension::UI();
    Framework::UIGroup* dialogs = ui ? ui->GetUIGroup("Dialog-0") : nullptr;
    if (!user || viewMode != MainPageViewMode::Home || NewPlayerGuideUI::IsShowing ||
        (dialogs && dialogs->UIFormCount() > 0) || !gameObject()->activeInHierarchy())
        return;
    if (user->CheckNewUserGuideStatus(Step::TastBtnClick, Step::Dimen1, Step::Dimen2)) {
        NewPlayerGuideUI::ShowTaskGuide1();
    } else if (user->CheckNewUserGuideStatus(Step::MatchGameEntry1, Step::Dimen1, Step::Dimen2)) {
        // Also on a later opening: a game killed before the match button shows it again.
        NewPlayerGuideUI::ShowThreeMatchGuide1();
    } else if (user->CheckNewUserGuideStatus(Step::TaskBtnClick2, Step::Dimen1, Step::Dimen2) &&
               user->Model().CoinCount > 99) {
        NewPlayerGuideUI::ShowTaskGuide2();
    }
    // The streak line's first step, on its entrance while that shows, when no step of the first
    // line took the overlay (none due, or the debug switch blocks that line).
    if (NewPlayerGuideUI::IsShowing ||
        !user->CheckNewUserGuideStatus(Step::WinStreakStartGuide, Step::Dimen3, Step::Dimen4) ||
        !StreakWinManager::Instance()->Enable())
        return;
    Engine::Transform* entrance = transform()->Find(HomeStreakEntrance::kButton);
    if (entrance && entrance->gameObject()->activeInHierarchy()) NewPlayerGuideUI::ShowWinStreakStartGuide();
}

void MainPageUI::OnFormClosedForGuide(const EventArgs& args) {
    const int* closed = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
    if (closed && *closed == NewPlayerGuideUI::FormId) return;
    // Later: a closing dialog may hand its turn to the next one waiting.
    StartCoroutine(CheckNewPlayerGuideLater(0.3f));
}

Engine::Coroutine MainPageUI::CheckNewPlayerGuideLater(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    CheckNewPlayerGuide();
}

}  // namespace DrelkGame
