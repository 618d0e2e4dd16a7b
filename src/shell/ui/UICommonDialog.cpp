/*
 * Fills and runs a message dialog from one pooled data object. Awake looks up the parts and hooks
 * the buttons, OnOpen takes the data and lays the dialog out, and a button press runs its action,
 * closes the form and releases the data. OnClose releases it too, so a close from elsewhere does
 * not keep it. These paths share the data pointer, and null means there is nothing left to give
 * back.
 */
#include "shell/ui/UICommonDialog.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/objectpool/ReferencePool.h"
#include "shell/ui/CommonDialogData.h"
#include "shell/ui/UIExtension.h"

namespace DrelkGame {

void UICommonDialog::Reflect(Engine::FieldVisitor& v) {
    v.Field("context", m_ContextPath);
    v.Field("confirm", m_ConfirmPath);
    v.Field("cancel", m_CancelPath);
}

void UICommonDialog::Awake() {
    // A missing part logs a warning and stays null. The code below tests for that, so a template
    // without, say, a cancel button can still open.
    auto find = [this](const std::string& path) -> Engine::GameObject* {
        Engine::Transform* t = transform()->Find(path);
        if (!t) Engine::Log::Warning(Engine::Str("UICommonDialog: no object '", path, "' in the dialog"));
        return t ? t->gameObject() : nullptr;
    };
    Engine::GameObject* context = find(m_ContextPath);
    m_ContextText = context ? context->GetComponent<Engine::Text>() : nullptr;
    m_ConfirmGo = find(m_ConfirmPath);
    m_CancelGo = find(m_CancelPath);
    m_ConfirmText = m_ConfirmGo ? m_ConfirmGo->GetComponentInChildren<Engine::Text>(true) : nullptr;
    m_CancelText = m_CancelGo ? m_CancelGo->GetComponentInChildren<Engine::Text>(true) : nullptr;
    // Kept before OnOpen can move the button to x 0; otherwise a later opening with a cancel
    // button could not put it back.
    if (auto* rect = m_ConfirmGo ? m_ConfirmGo->rectTransform() : nullptr)
        m_ConfirmPos = rect->anchoredPosition();

    // The handlers hold a Ref and test it, so a click that outlives the dialog does nothing.
    Engine::Ref<UICommonDialog> self(this);
    if (auto* button = m_ConfirmGo ? m_ConfirmGo->GetComponent<Engine::Button>() : nullptr)
        button->onClick().Add([self] {
            if (self) self->OnConfirm();
        });
    if (auto* button = m_CancelGo ? m_CancelGo->GetComponent<Engine::Button>() : nullptr)
        button->onClick().Add([self] {
            if (self) self->OnCancel();
        });
}

void UICommonDialog::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    auto* data = std::any_cast<CommonDialogData*>(&userData);
    // Data left from an earlier opening goes back to the pool, except when the same object is
    // passed again: releasing it would clear what is about to be shown.
    if (!data || *data != m_DialogData) ReleaseData();
    m_DialogData = data ? *data : nullptr;
    if (!m_DialogData) {
        Engine::Log::Error("UICommonDialog Open Fail data is null");
        UIExtension::CloseUIForm(UIExtension::UI(), this);
        return;
    }
    if (m_ContextText) m_ContextText->SetText(m_DialogData->Context());
    if (m_ConfirmText) m_ConfirmText->SetText(m_DialogData->Confirm());
    // An empty cancel action is what makes this a one-button dialog.
    const bool hasCancel = static_cast<bool>(m_DialogData->CancelEvent());
    if (m_CancelGo) m_CancelGo->SetActive(hasCancel);
    // A lone confirm button sits in the middle, not beside a missing cancel.
    if (auto* rect = m_ConfirmGo ? m_ConfirmGo->rectTransform() : nullptr)
        rect->SetAnchoredPosition(hasCancel ? m_ConfirmPos : Engine::Vector2{0, m_ConfirmPos.y});
    if (hasCancel && m_CancelText) m_CancelText->SetText(m_DialogData->Cancel());
}

void UICommonDialog::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    ReleaseData();
}

void UICommonDialog::OnConfirm() {
    // A copy: the action may close the dialog, which gives the data (and the action) back.
    std::function<void()> confirm = m_DialogData ? m_DialogData->ConfirmEvent() : nullptr;
    if (confirm) confirm();
    UIExtension::CloseUIForm(UIExtension::UI(), this);
    ReleaseData();
}

void UICommonDialog::OnCancel() {
    std::function<void()> cancel = m_DialogData ? m_DialogData->CancelEvent() : nullptr;
    if (cancel) cancel();
    UIExtension::CloseUIForm(UIExtension::UI(), this);
    ReleaseData();
}

// The data is the dialog's once it opened with it: giving it back to the pool clears it and lets
// the next dialog reuse it instead of leaking one object per dialog.
void UICommonDialog::ReleaseData() {
    if (!m_DialogData) return;
    CommonDialogData* data = m_DialogData;
    // Cleared before the release, so a second call, such as the one at the end of OnConfirm after
    // OnClose has run, cannot give the same object back twice.
    m_DialogData = nullptr;
    Framework::ReferencePool::Release(data);
}

}  // namespace DrelkGame
