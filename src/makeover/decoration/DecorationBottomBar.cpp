/*
 * Moves a bar between its home at y 0 and a place 200 units below it. Both entry points share
 * MoveTo, but SlideIn is a coroutine that waits first, while TakeAway does its work within the
 * call.
 */
#include "makeover/decoration/DecorationBottomBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"

namespace DrelkGame {

namespace {

void MoveTo(Engine::RectTransform* rect, float y, float seconds) {
    // The tween runs on after this call returns, so its callbacks hold a Ref and test it before
    // each use.
    Engine::Ref<Engine::RectTransform> target(rect);
    Engine::Tween::To([target] { return target ? target->anchoredPosition().y : 0.0f; },
                      [target](float v) {
                          if (target) target->SetAnchoredPosition({target->anchoredPosition().x, v});
                      },
                      y, seconds)
        .SetTarget(rect);
}

}  // namespace

Engine::Coroutine DecorationBottomBar::SlideIn(Engine::GameObject* bar) {
    Engine::Ref<Engine::GameObject> held(bar);
    co_await Engine::WaitForSeconds(kDelaySeconds);
    if (!held) co_return;
    auto* rect = dynamic_cast<Engine::RectTransform*>(held->transform());
    // Placed before SetActive, so the bar is not seen at home before it slides in.
    if (rect) rect->SetAnchoredPosition({0.0f, kOutY});
    held->SetActive(true);
    if (rect) MoveTo(rect, 0.0f, kMoveSeconds);
    co_await Engine::NextFrame();
}

void DecorationBottomBar::TakeAway(Engine::GameObject* bar) {
    if (!bar) return;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(bar->transform())) {
        rect->SetAnchoredPosition({0.0f, 0.0f});
        MoveTo(rect, kOutY, kMoveSeconds);
    }
    bar->SetActive(false);
}

}  // namespace DrelkGame
