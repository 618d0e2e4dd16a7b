#pragma once
// The network error panel of the start-up scene: Show activates every child of the panel, Hide
// deactivates them. The first panel to wake is the one instance.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"

namespace DrelkGame {

class NetworkErrorUI : public Engine::MonoBehaviour {
  public:
    static NetworkErrorUI* Instance() { return s_Instance.get(); }

    bool WantsUpdates() const override { return false; }
    void Awake() override {
        if (!s_Instance) s_Instance = this;
    }
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    bool IsShown() const { return m_Shown; }

  private:
    void SetShown(bool shown) {
        m_Shown = shown;
        for (size_t i = 0; i < gameObject()->childCount(); ++i) gameObject()->child(i)->SetActive(shown);
    }

    bool m_Shown = false;
    static inline Engine::Ref<NetworkErrorUI> s_Instance;
};

}  // namespace DrelkGame
