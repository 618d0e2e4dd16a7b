#pragma once
// What the decoration scenes' spine managers share: the skeleton view they drive, shown and hidden
// with their dialog, and the end of its animations passed on to the dialog.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Engine {
class SkeletonGraphic;
}

namespace DrelkGame {

class DecorationSpine : public Engine::MonoBehaviour {
  public:
    std::function<void()> SpineAniamtionCompletionAction;  // design name

    bool WantsUpdates() const override { return false; }

    void ShowSpineObj(bool show);
    // Each animation the view completes; the dialog hears of it.
    virtual void OnAnimationComplete();

    Engine::SkeletonGraphic* skeletonGraphic() const { return m_View.get(); }

  protected:
    // The view on this object or on its child at `path`.
    void FindView(const std::string& path);
    // Hears the view's completed animations, once however often asked, until StopListening.
    void ListenForCompletion();
    void StopListening();

    Engine::Ref<Engine::SkeletonGraphic> m_View;

  private:
    uint64_t m_CompleteHandle = 0;
};

}  // namespace DrelkGame
