/*
 * Keeps the data of one open and passes events from the group and the UI component on to the
 * form's logic, each through Call. OnInit has to come first, since it supplies the logic that the
 * other hooks reach. OnRecycle clears the serial id, depth and group, and the next OnInit fills
 * them again.
 */
#include "framework/ui/UIForm.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/ui/UIFormLogic.h"

namespace Framework {

template <class F>
void UIForm::Call(const char* hook, F&& f) {
    UIFormLogic* logic = m_Logic.get();
    if (!logic) return;
    try {
        f(*logic);
    } catch (const std::exception& e) {
        Engine::Log::Error(Engine::Str("UI form '", m_AssetName, "' ", hook, " failed: ", e.what()));
    }
}

void UIForm::OnInit(UIFormLogic* logic, int serialId, const std::string& assetName, UIGroup* group,
                    bool pauseCoveredUIForm, bool isNewInstance, int formId, const std::any& userData) {
    m_Logic = logic;
    m_SerialId = serialId;
    m_AssetName = assetName;
    m_Group = group;
    m_PauseCoveredUIForm = pauseCoveredUIForm;
    m_FormId = formId;
    m_DepthInUIGroup = 0;
    // No told depth carries over to a reused instance, so the next Refresh calls OnDepthChanged
    // even when its numbers match the last open.
    m_ToldGroupDepth = INT_MIN;
    if (!isNewInstance) return;
    // Set before the hook, so an OnInit override can already call Form().
    logic->m_Form = this;
    Call("OnInit", [&](UIFormLogic& l) { l.OnInit(userData); });
}

void UIForm::OnRecycle() {
    // Runs before the fields are cleared, so the logic can still read the serial id and group.
    Call("OnRecycle", [](UIFormLogic& l) { l.OnRecycle(); });
    m_SerialId = 0;
    m_DepthInUIGroup = 0;
    m_Group = nullptr;
}

void UIForm::OnOpen(const std::any& userData) {
    Call("OnOpen", [&](UIFormLogic& l) { l.OnOpen(userData); });
}

void UIForm::OnClose(bool isShutdown, const std::any& userData) {
    Call("OnClose", [&](UIFormLogic& l) { l.OnClose(isShutdown, userData); });
}

void UIForm::OnPause() {
    Call("OnPause", [](UIFormLogic& l) { l.OnPause(); });
}

void UIForm::OnResume() {
    Call("OnResume", [](UIFormLogic& l) { l.OnResume(); });
}

void UIForm::OnCover() {
    Call("OnCover", [](UIFormLogic& l) { l.OnCover(); });
}

void UIForm::OnReveal() {
    Call("OnReveal", [](UIFormLogic& l) { l.OnReveal(); });
}

void UIForm::OnRefocus(const std::any& userData) {
    Call("OnRefocus", [&](UIFormLogic& l) { l.OnRefocus(userData); });
}

void UIForm::OnUpdate(float elapsed, float realElapsed) {
    Call("OnUpdate", [&](UIFormLogic& l) { l.OnUpdate(elapsed, realElapsed); });
}

void UIForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    // Recorded before the hook, so one that throws isn't repeated by every Refresh.
    m_DepthInUIGroup = depthInUIGroup;
    m_ToldGroupDepth = uiGroupDepth;
    Call("OnDepthChanged", [&](UIFormLogic& l) { l.OnDepthChanged(uiGroupDepth, depthInUIGroup); });
}

}  // namespace Framework
