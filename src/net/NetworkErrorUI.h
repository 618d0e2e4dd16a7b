#pragma once
// The network error panel of the start-up scene: Show activates every child of the panel. The
// first panel to wake is the one instance.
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
    void Show() {
        for (size_t i = 0; i < gameObject()->childCount(); ++i) gameObject()->child(i)->SetActive(true);
    }

  private:
    static inline Engine::Ref<NetworkErrorUI> s_Instance;
};

}  // namespace DrelkGame
