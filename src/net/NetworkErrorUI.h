#pragma once
// The network error panel of the start-up scene: Show activates every child of the panel, Hide
// deactivates them. The first panel to wake is the one instance. Its close button hides it; its
// try-again button hides it and starts the next download round at once (the owner of the rounds
// hands that over through SetRetryAction).
#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"

namespace DrelkGame {

class NetworkErrorUI : public Engine::MonoBehaviour {
  public:
    static constexpr const char* kCloseButton = "Panel/BtnClose";
    static constexpr const char* kAgainButton = "Panel/BtnAgain";

    static NetworkErrorUI* Instance() { return s_Instance.get(); }

    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    bool IsShown() const { return m_Shown; }
    void OnClickCloseBtn() { Hide(); }
    void OnClickAgainBtn();
    // What the try-again button starts; none: it only hides.
    void SetRetryAction(std::function<void()> action) { m_Retry = std::move(action); }

  private:
    void SetShown(bool shown) {
        m_Shown = shown;
        for (size_t i = 0; i < gameObject()->childCount(); ++i) gameObject()->child(i)->SetActive(shown);
    }

    bool m_Shown = false;
    std::function<void()> m_Retry;
    static inline Engine::Ref<NetworkErrorUI> s_Instance;
};

}  // namespace DrelkGame
