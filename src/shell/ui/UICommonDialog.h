#pragma once
// The common message dialog: a message with a confirm button and, when the data has a cancel
// action, a cancel button. Opened with a CommonDialogData; without one it logs and closes itself.
// Each button runs its action, then closes the dialog.
#include <any>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "shell/ui/UGuiForm.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace DrelkGame {

class CommonDialogData;

class UICommonDialog : public UGuiForm {
  public:
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;

    void OnConfirm();
    void OnCancel();

    Engine::Text* ContextText() const { return m_ContextText.get(); }
    Engine::Text* ConfirmText() const { return m_ConfirmText.get(); }
    Engine::Text* CancelText() const { return m_CancelText.get(); }
    Engine::GameObject* ConfirmGo() const { return m_ConfirmGo.get(); }
    Engine::GameObject* CancelGo() const { return m_CancelGo.get(); }

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    void ReleaseData();

    std::string m_ContextPath = "Panel/Context";
    std::string m_ConfirmPath = "Panel/BtnConfirm";
    std::string m_CancelPath = "Panel/BtnCancel";

    Engine::Ref<Engine::Text> m_ContextText;
    Engine::Ref<Engine::Text> m_ConfirmText;
    Engine::Ref<Engine::Text> m_CancelText;
    Engine::Ref<Engine::GameObject> m_ConfirmGo;
    Engine::Ref<Engine::GameObject> m_CancelGo;
    CommonDialogData* m_DialogData = nullptr;
    Engine::Vector2 m_ConfirmPos;  // the template's, beside the cancel button
};

}  // namespace DrelkGame
