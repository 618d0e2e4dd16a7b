// The launch page's side controls: the policy links, the two sign-ins, the feedback mail and the
// hidden tap gesture that opens the debug dialog.
#include "boot/launch/SplashLaunchPage.h"

#include "engine/io/Application.h"
#include "foundations/native/NativeAppBridge.h"
#include "match/PuzzleMatchManager.h"
#include "net/UserLoginEngine.h"
#include "player/proxy/UserProxy.h"
#include "services/ServiceLocator.h"
#include "services/device/DeviceInfo.h"
#include "shell/constant/Constant.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "tracking/TestModeFlag.h"
#include "ui/UIManager.h"

namespace DrelkGame {

namespace {

// The player's proxy; none before the proxies exist.
std::shared_ptr<UserProxy> CurrentUserProxy() {
    return ProxyManager::HasInstance() ? ProxyManager::userProxy() : nullptr;
}

}  // namespace

void SplashLaunchPage::OnPP() {
    OnClickLink(Constant::Config::URL_Privacy_Policy);
}

void SplashLaunchPage::OnEULA() {
    OnClickLink(Constant::Config::URL_User_Agreement);
}

void SplashLaunchPage::OnClickLink(const std::string& url) {
    Services::ServiceLocator::Device().OpenURL(url);
}

void SplashLaunchPage::OnFbLoginButtonClick() {
    Engine::Ref<SplashLaunchPage> self(this);
    UserLoginEngine::Login(UserLoginEngine::LoginEngineTypeFaceBook, 1, [self] {
        if (self) self->AfterLogin();
    });
}

void SplashLaunchPage::OnAppleLoginButtonClick() {
    Engine::Ref<SplashLaunchPage> self(this);
    UserLoginEngine::Login(UserLoginEngine::LoginEngineAppleID, 1, [self] {
        if (self) self->AfterLogin();
    });
}

void SplashLaunchPage::AfterLogin() {
    std::shared_ptr<UserProxy> user = CurrentUserProxy();
    if (!user || !user->IsLoginUser()) return;
    for (auto& button : {fbLoginButton, appleLoginButton, fbLoginButtonForAndroid})
        if (button) button->SetActive(false);
}

void SplashLaunchPage::OnFeedbackClick() {
    JumpToMail(Constant::Config::FeedBack_Email, FeedbackSubject);
}

void SplashLaunchPage::JumpToMail(const std::string& address, const std::string& subject) {
    std::shared_ptr<UserProxy> user = CurrentUserProxy();
    std::string body = "[Level:" + std::to_string(PuzzleMatchManager::CurrentLevel()) +
                       ";Chapter:" + std::to_string(user ? user->Model().ChapterID : 0) +
                       ";Version:" + Engine::Application::version() +
                       ";Device:" + Services::ServiceLocator::Device().Model() + ";]";
    // Without a mail program (or before the bridge is ready) the tap still answers: the player
    // reads where to write.
    if (!NativeAppBridge::Instance().SendMail(address, subject, body))
        UIManager::Toast(FeedbackToast + address);
}

void SplashLaunchPage::OnClickWinnerText() {
    DateTime now = DateTime::Now();
    const double since = static_cast<double>(now.Ticks() - lastClickTime.Ticks()) / DateTime::TicksPerSecond;
    // A clock set back counts as a pause, not as a quick tap.
    if (since >= 0.0 && since < DebugTapWindowSeconds)
        ++clickTimes;
    else
        clickTimes = 1;
    lastClickTime = now;
    if (clickTimes >= DebugTapCount) {
        DebugDialogGate::Open();
        clickTimes = 0;
    }
}

}  // namespace DrelkGame
