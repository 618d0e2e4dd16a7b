#pragma once
// The logic of a form: the component on a form template's root that game forms derive from. The
// UI component calls the hooks: OnInit once per instance (with the first open's user data), then
// for every open OnOpen, group changes (OnPause / OnResume, OnCover / OnReveal, OnDepthChanged),
// OnRefocus, OnUpdate while not paused, and OnClose; OnRecycle when the closed instance goes back
// to the pool. Overrides call the base first: the base shows the form on open and resume and hides
// it (deactivates its object) on pause and close.
#include <any>

#include "engine/core/MonoBehaviour.h"

namespace Framework {

class UIForm;

class UIFormLogic : public Engine::MonoBehaviour {
  public:
    UIForm* Form() const { return m_Form; }
    // Between open and close.
    bool Available() const { return m_Available; }
    bool Visible() const { return m_Available && m_Visible; }
    void SetVisible(bool visible);
    Engine::Transform* CachedTransform() const { return m_CachedTransform; }

  protected:
    friend class UIForm;
    virtual void OnInit(const std::any& userData);
    virtual void OnRecycle() {}
    virtual void OnOpen(const std::any& userData);
    virtual void OnClose(bool isShutdown, const std::any& userData);
    virtual void OnPause();
    virtual void OnResume();
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const std::any& /*userData*/) {}
    virtual void OnUpdate(float /*elapsed*/, float /*realElapsed*/) {}
    virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}
    // Shows or hides the form; the base switches its object on or off.
    virtual void InternalSetVisible(bool visible);

  private:
    UIForm* m_Form = nullptr;
    Engine::Transform* m_CachedTransform = nullptr;
    bool m_Available = false;
    bool m_Visible = false;
    int m_OriginalLayer = 0;
};

}  // namespace Framework
