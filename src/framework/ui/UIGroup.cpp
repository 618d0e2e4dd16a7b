/*
 * Keeps a group's forms in a list, top first, and tells them about cover, pause and depth.
 * AddUIForm, RemoveUIForm and RefocusUIForm only change the list (removal also covers and pauses
 * the leaving form), so a Refresh has to follow before the other forms hear of their new place.
 * SetDepth and SetPause refresh by themselves. Hooks may change the list while it is being worked
 * on, which is why forms are looked up again after a hook.
 */
#include "framework/ui/UIGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIGroupHelper.h"

namespace Framework {

UIGroup::UIGroup(std::string name, int depth, UIGroupHelper* helper, Engine::GameObject* handle)
    : m_Name(std::move(name)), m_Depth(depth), m_Helper(helper), m_Handle(handle) {
    if (m_Helper) m_Helper->SetDepth(depth);
}

void UIGroup::SetDepth(int depth) {
    if (depth == m_Depth) return;
    m_Depth = depth;
    // The helper gets the depth first, so OnDepthChanged hooks run by Refresh find it already
    // updated.
    if (m_Helper) m_Helper->SetDepth(depth);
    Refresh();
}

void UIGroup::SetPause(bool pause) {
    if (pause == m_Pause) return;
    m_Pause = pause;
    Refresh();
}

int UIGroup::UIFormCount() const {
    int n = 0;
    for (auto& i : m_Forms) n += i.form ? 1 : 0;
    return n;
}

UIForm* UIGroup::CurrentUIForm() const {
    for (auto& i : m_Forms)
        if (i.form) return i.form.get();
    return nullptr;
}

UIForm* UIGroup::GetUIForm(int serialId) const {
    for (auto& i : m_Forms)
        if (i.form && i.form->SerialId() == serialId) return i.form.get();
    return nullptr;
}

UIForm* UIGroup::GetUIForm(const std::string& assetName) const {
    for (auto& i : m_Forms)
        if (i.form && i.form->UIFormAssetName() == assetName) return i.form.get();
    return nullptr;
}

std::vector<UIForm*> UIGroup::GetUIForms(const std::string& assetName) const {
    std::vector<UIForm*> out;
    for (auto& i : m_Forms)
        if (i.form && i.form->UIFormAssetName() == assetName) out.push_back(i.form.get());
    return out;
}

std::vector<UIForm*> UIGroup::GetAllUIForms() const {
    std::vector<UIForm*> out;
    for (auto& i : m_Forms)
        if (i.form) out.push_back(i.form.get());
    return out;
}

bool UIGroup::ContainsUIForm(const UIForm* form) const {
    if (!form) return false;
    for (auto& i : m_Forms)
        if (i.form == form) return true;
    return false;
}

UIGroup::Info* UIGroup::Find(const UIForm* form) {
    for (auto& i : m_Forms)
        if (i.form == form) return &i;
    return nullptr;
}

void UIGroup::Prune() {
    // Forms destroyed behind the UI component's back simply drop out.
    m_Forms.erase(std::remove_if(m_Forms.begin(), m_Forms.end(), [](const Info& i) { return !i.form; }),
                  m_Forms.end());
}

void UIGroup::AddUIForm(UIForm* form) {
    // New forms start paused and covered, so the first Refresh resumes and reveals them.
    m_Forms.insert(m_Forms.begin(), Info{Engine::Ref<UIForm>(form), true, true});
}

bool UIGroup::RemoveUIForm(UIForm* form) {
    Info* info = Find(form);
    if (!info) {
        Engine::Log::Error(
            Engine::Str("UI group '", m_Name, "' does not hold form ", form ? form->UIFormAssetName() : "?"));
        return false;
    }
    if (!info->covered) {
        // Flags are set before their hooks, and a form already covered or paused isn't told twice.
        info->covered = true;
        form->OnCover();
    }
    info = Find(form);  // the hook may have changed the list
    if (info && !info->paused) {
        info->paused = true;
        form->OnPause();
    }
    // Searched afresh, since the hooks may have moved or removed the entry and an Info pointer
    // doesn't survive that.
    auto it = std::find_if(m_Forms.begin(), m_Forms.end(), [form](const Info& i) { return i.form == form; });
    if (it != m_Forms.end()) m_Forms.erase(it);
    return true;
}

bool UIGroup::RefocusUIForm(UIForm* form) {
    auto it = std::find_if(m_Forms.begin(), m_Forms.end(), [form](const Info& i) { return i.form == form; });
    if (it == m_Forms.end()) {
        Engine::Log::Error(Engine::Str("UI group '", m_Name, "' cannot refocus a form it does not hold"));
        return false;
    }
    // The paused and covered flags move along with the form, so the next Refresh calls only the
    // hooks whose state really changes.
    Info moved = *it;
    m_Forms.erase(it);
    m_Forms.insert(m_Forms.begin(), moved);
    return true;
}

// Takes one pass from the top. With open forms A, B, C from top to bottom and B pausing covered
// forms, the depths are 3, 2, 1: A is resumed and revealed, B is resumed but covered, C is covered
// and paused. Hooks fire only where a flag or depth differs from the wanted state, so a second
// Refresh without changes calls none.
void UIGroup::Refresh() {
    Prune();
    std::vector<UIForm*> order = GetAllUIForms();
    bool pause = m_Pause;
    bool cover = false;
    int depth = static_cast<int>(order.size());
    // Hooks may open or close forms; each step looks its form up again and skips it when gone.
    for (UIForm* form : order) {
        if (!Find(form)) continue;
        int myDepth = depth--;
        if (form->DepthInUIGroup() != myDepth || form->ToldGroupDepth() != m_Depth)
            form->OnDepthChanged(m_Depth, myDepth);
        Info* info = Find(form);
        if (!info) continue;
        if (pause) {
            if (!info->covered) {
                info->covered = true;
                form->OnCover();
                // The hook may have changed m_Forms, so the old pointer can't be used any more.
                if (!(info = Find(form))) continue;
            }
            if (!info->paused) {
                info->paused = true;
                form->OnPause();
            }
            continue;
        }
        if (info->paused) {
            info->paused = false;
            form->OnResume();
            if (!(info = Find(form))) continue;
        }
        // Set after this form was resumed, so it pauses only the forms below.
        if (form->PauseCoveredUIForm()) pause = true;
        if (cover) {
            if (!info->covered) {
                info->covered = true;
                form->OnCover();
            }
        } else {
            if (info->covered) {
                info->covered = false;
                form->OnReveal();
            }
            cover = true;
        }
    }
}

void UIGroup::Update(float elapsed, float realElapsed) {
    Prune();
    for (UIForm* form : GetAllUIForms()) {
        Info* info = Find(form);
        if (!info) continue;
        // Refresh pauses every form below a paused one, so nothing further down needs an update.
        if (info->paused) break;
        form->OnUpdate(elapsed, realElapsed);
    }
}

}  // namespace Framework
