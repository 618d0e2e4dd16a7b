/*
 * Places the highlight over its target, has the mask view cut a hole there, sets the finger and
 * starts the timers. Awake finds the parts, and Start uses them in a fixed order: the highlight
 * area moves first, because both the hole and the finger are placed from its position. CloseGuide
 * takes it all down, but does nothing until closeAllowed is set.
 */
#include "guides/tip/GuideTip.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "guides/tip/MaskView.h"

namespace DrelkGame {
namespace {

// Depth first, the node itself before its children; a null start, as for a tip without a parent,
// gives null.
MaskView* FindMaskView(Engine::Transform* t) {
    if (!t) return nullptr;
    if (auto* view = t->gameObject()->GetComponent<MaskView>()) return view;
    for (int i = 0; i < t->childCount(); ++i)
        if (MaskView* view = FindMaskView(t->GetChild(i))) return view;
    return nullptr;
}

}  // namespace

void GuideTip::Reflect(Engine::FieldVisitor& v) {
    v.Field("closeAllowed", closeAllowed);
    v.Field("isAutoClose", isAutoClose);
    v.Field("maskCloseSlow", maskCloseSlow);
    v.Field("fingerOnHighlightCenter", fingerOnHighlightCenter);
    v.Field("type", type);
    v.Field("highlightTarget", highlightTargetPath);
}

void GuideTip::Awake() {
    if (Engine::Transform* t = transform()->Find("HighlightArea"))
        highlightArea = t->gameObject()->rectTransform();
    fingerTrans = transform()->Find("Finger");
    Engine::Transform* parent = transform()->parent();
    if (parent && !highlightTargetPath.empty())
        if (Engine::Transform* t = parent->Find(highlightTargetPath))
            highlightTarget = t->gameObject()->rectTransform();
}

void GuideTip::Start() {
    if (highlightArea && highlightTarget) highlightArea->SetPosition(highlightTarget->position());
    maskView = FindMaskView(transform()->parent());
    // The last two numbers are added to the hole's width and height in screen pixels: "dozev_play"
    // makes it 60 narrower and 120 taller.
    if (maskView && highlightArea) {
        if (type == "play")
            maskView->ShowAreaForPlay(highlightArea);
        else if (type == "goal")
            maskView->ShowArea(highlightArea, 0, 10, 80);
        else if (type == "goal_exp" || type == "bomb_exp")
            maskView->ShowArea(highlightArea, 0, 100, 0);
        else if (type == "step_exp" || type == "withdraw_exp")
            maskView->ShowArea(highlightArea, 0, 20, -20);
        else if (type == "dozev_play")
            maskView->ShowArea(highlightArea, 0, -60, 120);
        else
            maskView->ShowArea(highlightArea, 0, 0, 0);
    }
    if (fingerOnHighlightCenter && fingerTrans && highlightArea && type != "bomb_exp") {
        const Engine::Vector3 p = highlightArea->position();
        fingerTrans->SetPosition({p.x, p.y - (type == "goal" ? 1.6f : 1.0f), p.z});
    }
    // Closing is allowed at 0.5 s, well before this 5 s timer calls CloseGuide, so the automatic
    // close passes its check.
    if (isAutoClose) StartCoroutine(After(5.0f, &GuideTip::CloseGuide));
    if (!closeAllowed) StartCoroutine(After(0.5f, &GuideTip::AllowClose));
    onOpen.Invoke();
    if (fingerTrans)
        fingerTween = Engine::Tweens::Scale(fingerTrans, Engine::Vector3{1.05f, 1.2f, 1}, 0.4f)
                          .SetLoops(-1, Engine::LoopType::Yoyo)
                          .SetAutoKill(false)
                          .SetTarget(fingerTrans);
}

Engine::Coroutine GuideTip::After(float seconds, void (GuideTip::*step)()) {
    co_await Engine::WaitForSeconds(seconds);
    (this->*step)();
}

void GuideTip::CloseGuide() {
    if (!closeAllowed) return;
    Engine::Log::Info("Close Guide Tip");
    // The slow fade runs as a coroutine of the mask view, not of this tip, which is destroyed just
    // below.
    if (maskView) maskView->Close(maskCloseSlow);
    // The tween loops without end and does not kill itself, so it is stopped before its finger
    // goes.
    fingerTween.Kill();
    Engine::Object::Destroy(gameObject());
    onClose.Invoke();
}

}  // namespace DrelkGame
