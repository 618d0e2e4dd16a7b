#pragma once
// A named layer of forms with a depth. The most recently opened (or refocused) form is on top.
// Refresh walks the forms from the top: each form is revealed when nothing above it is open and
// covered otherwise; a form that pauses covered forms pauses every form below it (they are hidden
// and get no updates); and each form learns its depth in the group (1 at the bottom) whenever it
// or the group depth changes. A paused group pauses and covers all its forms.
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Framework {

class UIForm;
class UIGroupHelper;

class UIGroup {
  public:
    UIGroup(std::string name, int depth, UIGroupHelper* helper, Engine::GameObject* handle);

    const std::string& Name() const { return m_Name; }
    int Depth() const { return m_Depth; }
    void SetDepth(int depth);
    bool Pause() const { return m_Pause; }
    void SetPause(bool pause);
    UIGroupHelper* Helper() const { return m_Helper.get(); }
    // The group's object, parent of its forms.
    Engine::GameObject* Handle() const { return m_Handle.get(); }

    int UIFormCount() const;
    // The top form, nullptr when the group is empty.
    UIForm* CurrentUIForm() const;
    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(const std::string& assetName) const { return GetUIForm(assetName) != nullptr; }
    UIForm* GetUIForm(int serialId) const;
    UIForm* GetUIForm(const std::string& assetName) const;
    std::vector<UIForm*> GetUIForms(const std::string& assetName) const;
    // Top first.
    std::vector<UIForm*> GetAllUIForms() const;
    // Whether `form` is one of this group's live forms; `form` itself is never read, so a pointer
    // to a form destroyed long ago is safe to ask about.
    bool ContainsUIForm(const UIForm* form) const;

    // The UI component's side.
    void AddUIForm(UIForm* form);
    bool RemoveUIForm(UIForm* form);
    bool RefocusUIForm(UIForm* form);
    void Refresh();
    void Update(float elapsed, float realElapsed);

  private:
    struct Info {
        Engine::Ref<UIForm> form;
        bool paused = true;
        bool covered = true;
    };
    Info* Find(const UIForm* form);
    void Prune();

    std::string m_Name;
    int m_Depth;
    bool m_Pause = false;
    Engine::Ref<UIGroupHelper> m_Helper;
    Engine::Ref<Engine::GameObject> m_Handle;
    std::vector<Info> m_Forms;  // top first
};

}  // namespace Framework
