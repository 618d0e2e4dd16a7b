/*
 * Holds a scene's skeleton view and forwards its completed animations to the callback the dialog
 * sets. FindView must run before ListenForCompletion, which does nothing until there is a view
 * with a state.
 */
#include "makeover/decoration/DecorationSpine.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "makeover/decoration/DecorationView.h"

namespace DrelkGame {

void DecorationSpine::ShowSpineObj(bool show) {
    if (m_View) m_View->gameObject()->SetActive(show);
}

void DecorationSpine::OnAnimationComplete() {
    if (SpineAniamtionCompletionAction) SpineAniamtionCompletionAction();
}

void DecorationSpine::FindView(const std::string& path) {
    m_View = Engine::Ref<Engine::SkeletonGraphic>(FindDecorationView(gameObject(), path));
}

// Handle 0 means not listening; any other value blocks a second registration, which would report
// each end twice.
void DecorationSpine::ListenForCompletion() {
    if (m_View && m_View->state() && m_CompleteHandle == 0)
        m_CompleteHandle =
            m_View->state()->onComplete().Add([this](Engine::TrackEntry*) { OnAnimationComplete(); });
}

void DecorationSpine::StopListening() {
    if (m_View && m_View->state() && m_CompleteHandle) m_View->state()->onComplete().Remove(m_CompleteHandle);
    // Cleared even when the view is gone, so listening can start again on another.
    m_CompleteHandle = 0;
}

}  // namespace DrelkGame
