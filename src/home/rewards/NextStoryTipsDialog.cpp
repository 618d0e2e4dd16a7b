/*
 * Shows one message with an optional picture and confirm button, all taken from a
 * MessageDialogData. ShowComingSoon builds such data and opens the form with it; OnOpen keeps it
 * in m_Data and hides the parts whose text is empty. Both button handlers hold on to the data,
 * close the dialog and then run their own action.
 */
#include "home/rewards/NextStoryTipsDialog.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "home/tasks/HomeText.h"
#include "services/ServiceLocator.h"
#include "services/native/NativeHelper.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"

namespace DrelkGame {

// The branches differ by what they leave unset: without a ButtonText, OnOpen hides the confirm
// button, and without UseFirstPicture it picks the second sprite.
void NextStoryTipsDialog::ShowComingSoon(bool newChapterOut) {
    auto data = std::make_shared<MessageDialogData>();
    if (newChapterOut) {
        data->Title = HomeText::Localized("10249");
        data->Content = HomeText::Localized("10252");
        data->ButtonText = HomeText::Localized("10251");
        data->UseFirstPicture = true;
    } else {
        data->Title = HomeText::Localized("10253");
        data->Content = HomeText::Localized("10255");
    }
    // The std::any must hold this exact shared_ptr type, or the cast in OnOpen fails and an empty
    // message appears.
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::ToBeContinueDialog, std::any(data), true, false);
}

void NextStoryTipsDialog::Reflect(Engine::FieldVisitor& v) {
    BaseDialog::Reflect(v);
    // Just the sprite list goes to the visitor; the object paths keep their values from the class.
    v.Field("contentSprites", contentSprites);
}

Engine::GameObject* NextStoryTipsDialog::Obj(const std::string& path) const {
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void NextStoryTipsDialog::Awake() {
    BaseDialog::Awake();
    auto bind = [this](const std::string& path, void (NextStoryTipsDialog::*handler)()) {
        if (Engine::GameObject* go = Obj(path))
            if (auto* button = go->GetComponent<Engine::Button>())
                button->onClick().Add([this, handler] { (this->*handler)(); });
    };
    bind(CloseButton, &NextStoryTipsDialog::OnCloseBtnClick);
    // BtnText names the label, so the button is reached as its parent: Panel/BtnConfirm/Label
    // leads to BtnConfirm. OnOpen hides the button by the same route, so the label must stay a
    // direct child of it.
    if (Engine::Transform* label = transform()->Find(BtnText))
        if (Engine::Transform* parent = label->parent())
            if (auto* button = parent->gameObject()->GetComponent<Engine::Button>())
                button->onClick().Add([this] { OnConfirmBtnCLick(); });
}

void NextStoryTipsDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // Takes a shared pointer, which is then shared with the opener, or a plain value, which is
    // copied. A null pointer matches neither case and ends in the empty message.
    if (const auto* given = std::any_cast<std::shared_ptr<MessageDialogData>>(&userData); given && *given)
        m_Data = *given;
    else if (const auto* value = std::any_cast<MessageDialogData>(&userData))
        m_Data = std::make_shared<MessageDialogData>(*value);
    else {
        Engine::Log::Error("NextStoryTipsDialog: opened without its data; shows an empty message");
        m_Data = std::make_shared<MessageDialogData>();
    }
    auto setText = [this](const std::string& path, const std::string& s) {
        if (Engine::GameObject* go = Obj(path))
            if (auto* text = go->GetComponent<Engine::Text>()) text->SetText(s);
    };
    if (Engine::GameObject* vip = Obj(VipIcon)) vip->SetActive(m_Data->ShowVipIcon);
    setText(TitleTxt, m_Data->Title);
    if (Engine::GameObject* content = Obj(Content)) content->SetActive(!m_Data->Content.empty());
    setText(Content, m_Data->Content);
    if (Engine::Transform* label = transform()->Find(BtnText)) {
        if (Engine::Transform* button = label->parent())
            button->gameObject()->SetActive(!m_Data->ButtonText.empty());
        setText(BtnText, m_Data->ButtonText);
    }
    // The order of contentSprites carries meaning: entry 0 is the update picture, entry 1 the
    // coming-soon one. If the list is too short for the pick, the image keeps the sprite it has.
    const size_t pick = m_Data->UseFirstPicture ? 0 : 1;
    if (Engine::GameObject* go = Obj(ImgContent))
        if (auto* image = go->GetComponent<Engine::Image>(); image && pick < contentSprites.size())
            image->SetSprite(Engine::UIAssetResolver::ResolveSprite(contentSprites[pick]));
}

void NextStoryTipsDialog::OnCloseBtnClick() {
    // The local pointer keeps the data and its action alive through Close, and while the action
    // runs, even if that action opens this dialog again and m_Data is replaced.
    std::shared_ptr<MessageDialogData> data = m_Data;
    Close(true);
    if (data && data->CloseAction) data->CloseAction();
}

// Opens the store page whether or not a ConfirmAction is set. CloseAction is not run on this path.
void NextStoryTipsDialog::OnConfirmBtnCLick() {
    std::shared_ptr<MessageDialogData> data = m_Data;
    // The store page opens outside the game; nothing comes back.
    Services::ServiceLocator::Native().OpenStorePage();
    Close(true);
    if (data && data->ConfirmAction) data->ConfirmAction();
}

}  // namespace DrelkGame
