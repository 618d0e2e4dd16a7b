#include "boot/entry/SeasonGuideHooks.h"

#include "events/season/VelmoraSeasonManager.h"
#include "events/season/VelmoraSeasonUI.h"
#include "guides/NewPlayerGuideUI.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIFormType.h"

namespace DrelkGame {

namespace {

using Step = UserModel::NewPlayerGuideStep;

bool Pending(Step step) {
    auto user = ProxyManager::userProxy();
    return user && user->CheckNewUserGuideStatus(step, Step::Dimen4, Step::Dimen5);
}

// On opening (reason 1, grade check) and on every guide change (its reason): the first reward after
// the list slid down from the top grade, then the crowns bar on a tap, then the pass cell.
void ShowGuideInternal(VelmoraSeasonUI& panel, int reason, bool checkGrade) {
    const PassStateData* state = VelmoraSeasonManager::Instance()->StateData();
    if (!state || (checkGrade && state->grade != 0)) return;
    // The start dialog shows once a season; a game ended while its step showed would leave the
    // line at the start for ever. Reaching the screen is what that step asked for.
    if (Pending(Step::VelmoraSeasonStart))
        if (auto user = ProxyManager::userProxy())
            user->CompleteNewUserGuide(Step::VelmoraSeasonStart, Step::Dimen4, Step::Dimen5);
    if (VelmoraSeasonUI::FirstRewardGuidePending()) {
        Engine::Ref<VelmoraSeasonUI> self(&panel);
        panel.StartCoroutine([](Engine::Ref<VelmoraSeasonUI> me) -> Engine::Coroutine {
            co_await Engine::WaitForSeconds(0.5f);
            if (!me || !me->IsOpen()) co_return;
            me->SlipAnimation(VelmoraSeasonManager::Instance()->MaxGrade(), 0, 5.0f, [me] {
                if (me && me->IsOpen() && VelmoraSeasonUI::FirstRewardGuidePending())
                    NewPlayerGuideUI::ShowFantasyPassFirstRewardGuide(UIFormType::VelmoraSeasonUI);
            });
        }(self));
    } else if (reason != 0 && Pending(Step::VelmoraSeasonBeatLevel)) {
        NewPlayerGuideUI::ShowFantasyPassBeatLevelGuide(UIFormType::VelmoraSeasonUI);
    } else if (Pending(Step::VelmoraSeasonClickVip)) {
        NewPlayerGuideUI::ShowFantasyPassClickVipGuide(UIFormType::VelmoraSeasonUI);
    }
}

}  // namespace

void ConnectSeasonGuides() {
    VelmoraSeasonUI::guideHook = &ShowGuideInternal;
}

}  // namespace DrelkGame
