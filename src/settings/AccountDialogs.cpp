// The account deletion dialogs: 10132 (confirm and delete) and 10133 (deleted; start again).
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/constant/Constant.h"
#include "foundations/sound/SoundExtension.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/scene/SceneComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "net/UserLoginEngine.h"
#include "player/EnergyCDManager.h"
#include "settings/CloseAccountSuccessDialog.h"
#include "settings/CloseAccountTipsDialog.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "ui/UIManager.h"

namespace DrelkGame {
namespace {

constexpr const char* kLaunchPageAsset = "UILaunchPage#10999";
constexpr const char* kLaunchPageGroup = "Dialog-0";
constexpr int kLaunchPageFormId = 10005;

// Without a localization component the key itself comes back, so a label shows "31020" instead of
// going blank.
std::string Localized(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : std::string(key);
}

// Connects a button to a handler that takes no arguments. A missing node or Button is skipped
// without a log, so a wrong path shows up only as a dead button. The Ref is tested at each click,
// before the handler is called on the dialog.
template <class Dialog>
void Bind(Dialog* dialog, const char* path, void (Dialog::*handler)()) {
    Engine::Transform* t = dialog->transform()->Find(path);
    auto* button = t ? t->gameObject()->template GetComponent<Engine::Button>() : nullptr;
    if (!button) return;
    Engine::Ref<Dialog> self(dialog);
    button->onClick().Add([self, handler] {
        if (self) (self.get()->*handler)();
    });
}

void SetActive(Engine::Component* owner, const char* path, bool active) {
    if (Engine::Transform* t = owner->transform()->Find(path)) t->gameObject()->SetActive(active);
}

// Each pair is a node path and a localization key. A path that finds no node, or a node without a
// Text, is passed over and the remaining labels are still set.
void SetTexts(Engine::Component* owner, std::initializer_list<std::pair<const char*, const char*>> labels) {
    for (const auto& [path, key] : labels)
        if (Engine::Transform* t = owner->transform()->Find(path))
            if (auto* text = t->gameObject()->GetComponent<Engine::Text>()) text->SetText(Localized(key));
}

}  // namespace

void CloseAccountTipsDialog::Awake() {
    BaseDialog::Awake();
    Bind(this, btnCheck, &CloseAccountTipsDialog::OnCheckClick);
    Bind(this, btnClose, &CloseAccountTipsDialog::OnCloseAccountClick);
    Engine::Ref<CloseAccountTipsDialog> self(this);
    // Wired by hand because Close takes an argument, while Bind accepts only handlers without one.
    if (Engine::Transform* t = transform()->Find(kBtnDismiss))
        if (auto* button = t->gameObject()->GetComponent<Engine::Button>())
            button->onClick().Add([self] {
                if (self) self->Close(false);
            });
}

void CloseAccountTipsDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // Both delete buttons carry the same key, 31023, so swapping them on a tick changes the look
    // but not the wording.
    SetTexts(this, {{"Panel/Title", "31020"},
                    {"Panel/Desc", "31021"},
                    {"Panel/BtnCheck/Label", "31022"},
                    {"Panel/BtnDelete/Label", "31023"},
                    {"Panel/BtnDeleteGrey/Label", "31023"}});
    // An earlier opening may have left the box ticked, so consent is asked for again each time.
    // ShowChecked has to follow, since the flag alone does not touch the nodes.
    m_IsChecked = false;
    ShowChecked();
}

// Keeps the three nodes in step with m_IsChecked: ticked shows the check mark and BtnDelete,
// unticked shows only BtnDeleteGrey. Exactly one of the two delete buttons is active, so any
// change of the flag needs this call after it.
void CloseAccountTipsDialog::ShowChecked() {
    SetActive(this, imgCheck, m_IsChecked);
    SetActive(this, btnCloseGrey, !m_IsChecked);
    SetActive(this, btnClose, m_IsChecked);
}

void CloseAccountTipsDialog::OnCheckClick() {
    m_IsChecked = !m_IsChecked;
    ShowChecked();
}

void CloseAccountTipsDialog::OnCloseAccountClick() {
    // Hiding the button already blocks the tap; this also stops a direct call to the public method
    // while the box is unticked.
    if (!m_IsChecked) return;
    // The answer comes through a callback, so the dialog is reached through a Ref that is tested
    // first. The failure callback captures nothing and can show its toast whether or not the
    // dialog is still there.
    Engine::Ref<CloseAccountTipsDialog> self(this);
    UserLoginEngine::Unsubscribe(
        [self] {
            if (self) self->OnCloseAccountSuccess();
        },
        [] { UIManager::Toast(Localized("20129")); });
}

void CloseAccountTipsDialog::OnCloseAccountSuccess() {
    Close(true);
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::CloseAccountSuccessDialog, {}, true, false);
}

void CloseAccountSuccessDialog::Awake() {
    BaseDialog::Awake();
    Bind(this, btnGotIt, &CloseAccountSuccessDialog::OnGotItClick);
    SetTexts(this, {{"Panel/Title", "31024"}, {"Panel/Desc", "31025"}, {"Panel/BtnGotIt/Label", "31026"}});
}

// The order matters: forms close first, then the stores are emptied and written, then the player
// state is rebuilt, and the launch page opens on the result. A failed write is only logged and the
// restart goes on.
void CloseAccountSuccessDialog::OnGotItClick() {
    Close(true);
    Framework::UIComponent* ui = UIExtension::UI();
    if (ui) ui->CloseAllLoadedUIForms();
    // The progress lives in the setting store beside the preferences: both go, in one write, or
    // the deleted player would come back at the next start.
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    Engine::Preferences::DeleteAll();
    if (settings) {
        settings->RemoveAllSettings();
        if (!settings->SaveWithPreferences())
            Engine::Log::Error("CloseAccountSuccessDialog: the emptied save was not written");
    } else if (!Engine::Preferences::Save()) {
        // Reached only without a setting component, when the preferences are all there is to
        // write.
        Engine::Log::Error("CloseAccountSuccessDialog: the emptied preferences were not written");
    }
    if (auto* scenes = Framework::Components::Get<Framework::SceneComponent>())
        for (const std::string& scene : scenes->GetLoadedSceneAssetNames()) scenes->UnloadScene(scene);
    // Comes after the stores are emptied, so whatever the rebuild reads from them holds no old
    // progress.
    ProxyManager::Instance().InitProxy();
    // Calling an empty std::function throws, so the test is needed when no reset was registered.
    if (s_StoryReset) s_StoryReset();
    if (auto* sound = Framework::Components::Get<Framework::SoundComponent>())
        SoundExtension::SetVolume(*sound, "Music", 0.0f);
    // Opened after CloseAllLoadedUIForms, which would otherwise take the launch page down with the
    // rest.
    if (ui)
        ui->OpenUIForm(AssetUtility::GetUIPrefab(kLaunchPageAsset), kLaunchPageGroup,
                       Constant::AssetPriority::UIFormAsset, false, {}, kLaunchPageFormId);
    EnergyCDManager::Instance().ClearCountDownCD();
}

}  // namespace DrelkGame
