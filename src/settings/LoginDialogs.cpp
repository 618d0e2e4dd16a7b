// The two login dialogs: 10022 (login failed) and 10114 (keep or replace the progress).
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "player/proxy/UserProxy.h"
#include "settings/LoginFailDialog.h"
#include "settings/LoginReplaceUserDataDialog.h"
#include "shell/proxy/ProxyManager.h"
#include "tracking/ILevelProgress.h"

namespace DrelkGame {
namespace {

// Falls back to the key text when there is no localization component, so the label is never left
// without a string by this call.
std::string Localized(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : std::string(key);
}

// The handler is a pointer to a member function without arguments. If the path or its Button is
// missing, nothing is bound and nothing is logged. The Ref is tested at click time, before the
// dialog is used.
template <class Dialog, class Handler>
void Bind(Dialog* dialog, const char* path, Handler handler) {
    Engine::Transform* t = dialog->transform()->Find(path);
    auto* button = t ? t->gameObject()->template GetComponent<Engine::Button>() : nullptr;
    if (!button) return;
    Engine::Ref<Dialog> self(dialog);
    button->onClick().Add([self, handler] {
        if (self) (self.get()->*handler)();
    });
}

// A missing node or Text is ignored, so one absent label does not keep the others from being
// filled.
void SetText(Engine::Component* owner, const char* path, const std::string& text) {
    Engine::Transform* t = owner->transform()->Find(path);
    if (auto* label = t ? t->gameObject()->GetComponent<Engine::Text>() : nullptr) label->SetText(text);
}

}  // namespace

void LoginFailDialog::Awake() {
    BaseDialog::Awake();
    Bind(this, "Panel/BtnOk", &LoginFailDialog::OnOkClick);
    Bind(this, "Panel/BtnClose", &LoginFailDialog::OnCloseClick);
}

void LoginFailDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    if (const auto* data = std::any_cast<LoginFailDialogData>(&userData)) m_Data = *data;
    // Each case sets all three pointers together, so testing titleKey alone is enough before
    // descKey and picture are dereferenced. A new login type has to set all three as well.
    const char* titleKey = nullptr;
    const char* descKey = nullptr;
    const std::string* picture = nullptr;
    switch (m_Data.loginType) {
        case LoginEngineType::LoginEngineAppleID:
            titleKey = "30088", descKey = "30089", picture = &appleIcon;
            break;
        case LoginEngineType::LoginEngineTypeFaceBook:
        // A guest failure shares the texts and the icon of the case above.
        case LoginEngineType::LoginEngineTypeGuest:
            titleKey = "30062", descKey = "30064", picture = &fbIcon;
            break;
    }
    // A login type outside the cases leaves the texts and the picture as they were.
    if (!titleKey) return;
    SetText(this, title, Localized(titleKey));
    SetText(this, desc, Localized(descKey));
    Engine::Transform* t = transform()->Find(icon);
    if (auto* image = t ? t->gameObject()->GetComponent<Engine::Image>() : nullptr)
        image->SetSprite(Engine::UIAssetResolver::ResolveSprite(*picture));
}

void LoginFailDialog::OnOkClick() {
    Close(true);
}

void LoginFailDialog::OnCloseClick() {
    Close(true);
}

void LoginReplaceUserDataDialog::Awake() {
    BaseDialog::Awake();
    Bind(this, "Panel/BtnReplace", &LoginReplaceUserDataDialog::OnReplaceBtnClick);
    Bind(this, "Panel/BtnKeep", &LoginReplaceUserDataDialog::OnCancelBtnClick);
    Bind(this, "Panel/BtnClose", &LoginReplaceUserDataDialog::OnCloseButtonClick);
}

void LoginReplaceUserDataDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // Reset before the cast, so an opening without data cannot show the numbers of the previous
    // one or, worse, run its replace or cancel action.
    m_Data = LoginReplaceUserDataDialogData{};
    if (const auto* data = std::any_cast<LoginReplaceUserDataDialogData>(&userData)) m_Data = *data;
    // The proxy may be null, in which case the current coin count shows as 0. The server's figures
    // come from m_Data and the current ones from the running game, so the player compares both
    // before either action has run.
    auto user = ProxyManager::userProxy();
    SetText(this, ServerLevelCount, std::to_string(m_Data.threeMatchLevel));
    SetText(this, ServerCoinCount, std::to_string(m_Data.coin));
    SetText(this, CurrentLevelCount, std::to_string(ILevelProgress::Level()));
    SetText(this, CurrentCointCount, std::to_string(user ? user->Model().CoinCount : 0));
}

void LoginReplaceUserDataDialog::OnReplaceBtnClick() {
    // Works on a copy, because the action could open this dialog again and overwrite m_Data while
    // the stored function is still running. It runs before Close, so the dialog is still open
    // during the action.
    auto action = m_Data.replaceAction;
    if (action) action();
    Close(true);
}

// Keeping the current progress is also reported to the caller, through cancelAction, which may be
// empty.
void LoginReplaceUserDataDialog::OnCancelBtnClick() {
    auto action = m_Data.cancelAction;
    if (action) action();
    Close(true);
}

// Runs neither action: closing this way tells the caller of no choice, unlike the keep button.
void LoginReplaceUserDataDialog::OnCloseButtonClick() {
    Close(true);
}

}  // namespace DrelkGame
