/*
 * Builds one tween timeline per call of ShowAnim from parts looked up by path, and refreshes the
 * counter text on the way. Awake hides the coin and the effect, and ShowAnim shows each of them
 * for its part of the timeline. Two callbacks tell the caller about the landing and the end. The
 * timeline holds checked references, since the component or its parts may be gone before it ends.
 */
#include "ui/effects/AddSliverCoinAnim.h"

#include <cmath>
#include <numbers>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

void AddSliverCoinAnim::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("coin", coin);
    v.Field("from", from);
    v.Field("to", to);
    v.Field("txtCount", txtCount);
    v.Field("effect", effect);
    v.Field("txtSliverCount", txtSliverCount);
    v.Field("IsCrystal", IsCrystal);
}

// An empty path gives null, not this object, so a template can leave a part out by clearing its
// field.
Engine::GameObject* AddSliverCoinAnim::Node(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

Engine::RectTransform* AddSliverCoinAnim::Rect(const std::string& path) const {
    Engine::GameObject* g = Node(path);
    return g ? g->rectTransform() : nullptr;
}

Engine::Text* AddSliverCoinAnim::TextAt(const std::string& path) const {
    Engine::GameObject* g = Node(path);
    return g ? g->GetComponent<Engine::Text>() : nullptr;
}

void AddSliverCoinAnim::Awake() {
    if (auto* c = Node(coin)) c->SetActive(false);
    if (auto* e = Node(effect)) e->SetActive(false);
}

std::string AddSliverCoinAnim::BalanceText(int balance, int goal) {
    return std::to_string(balance) + "/<color=#000000>" + std::to_string(goal) + "</color>";
}

// IsCrystal selects the balance and the goal together: 20 for crystals, 100 for silver. Without a
// user record the balance shows as 0.
void AddSliverCoinAnim::UpdateText() {
    Engine::Text* text = TextAt(txtSliverCount);
    if (!text) return;
    auto user = ProxyManager::userProxy();
    const int balance = user ? (IsCrystal ? user->Model().CrystalCount : user->Model().SliverCoinCount) : 0;
    text->SetText(BalanceText(balance, IsCrystal ? CrystalGoal : SliverGoal));
}

void AddSliverCoinAnim::ShowAnim(int count, std::function<void()> jumpcallBack,
                                 std::function<void()> completeCallBack) {
    Engine::RectTransform* coinRect = Rect(coin);
    Engine::RectTransform* panel = Rect(to);
    Engine::RectTransform* start = Rect(from);
    // Only these three parts are required; the label, the counter text and the effect are skipped
    // one by one when missing. Both callbacks then run before ShowAnim returns, in their usual
    // order.
    if (!coinRect || !panel || !start) {
        // A template without its parts still tells its caller.
        if (jumpcallBack) jumpcallBack();
        if (completeCallBack) completeCallBack();
        return;
    }
    panel->gameObject()->SetActive(true);
    if (auto* e = Node(effect)) e->SetActive(false);
    Engine::Tween::KillTarget(coinRect, false);
    coinRect->SetAnchoredPosition(start->anchoredPosition());
    coinRect->SetLocalScale({0, 0, 0});
    panel->SetLocalScale({0, 0, 0});
    coinRect->gameObject()->SetActive(true);
    if (Engine::Text* label = TextAt(txtCount)) label->SetText("+" + std::to_string(count));

    Engine::Ref<AddSliverCoinAnim> self(this);
    Engine::Ref<Engine::RectTransform> coinRef(coinRect), panelRef(panel);
    // Both ends are read once here, so moving the panel during the flight doesn't bend the path.
    const Engine::Vector2 hopFrom = start->anchoredPosition(), hopTo = panel->anchoredPosition();
    Engine::Sequence seq = Engine::Sequence::Create();
    seq.Append(Engine::Tweens::Scale(panel, 1.0f, 0.05f));
    seq.Append(Engine::Tweens::Scale(coinRect, 1.1f, 0.2f));
    seq.Append(Engine::Tweens::Scale(coinRect, 1.0f, 0.05f));
    seq.AppendInterval(0.3f);
    seq.Append(Engine::Tween::Value(0.0f, 1.0f, 0.5f,
                                    [coinRef, hopFrom, hopTo](float t) {
                                        if (!coinRef) return;
                                        Engine::Vector2 p = hopFrom + (hopTo - hopFrom) * t;
                                        // The sine lifts the straight path into an arc: nothing at
                                        // either end, the full 30 units at t = 0.5.
                                        p.y += JumpHeight * std::sin(std::numbers::pi_v<float> * t);
                                        coinRef->SetAnchoredPosition(p);
                                    })
                   .SetEase(Engine::Ease::Linear)
                   .SetTarget(coinRect));
    // The steps so far add up to 1.1 s of a 3.3 s timeline. The caller's callback runs before
    // UpdateText, so a balance changed inside it already shows in the counter. It also runs when
    // the component is gone.
    seq.AppendCallback([self, jumpcallBack] {
        if (jumpcallBack) jumpcallBack();
        if (!self) return;
        if (auto* c = self->Node(self->coin)) c->SetActive(false);
        if (auto* e = self->Node(self->effect)) e->SetActive(true);
        self->UpdateText();
    });
    // Only the height changes: down to 0.6, back to full, then a second of rest before the panel
    // is hidden.
    seq.Append(Engine::Tweens::ScaleY(panel, 0.6f, 0.7f));
    seq.Append(Engine::Tweens::ScaleY(panel, 1.0f, 0.5f));
    seq.AppendInterval(1.0f);
    seq.AppendCallback([self, completeCallBack] {
        if (self) {
            if (auto* p = self->Node(self->to)) p->SetActive(false);
            if (auto* e = self->Node(self->effect)) e->SetActive(false);
        }
        if (completeCallBack) completeCallBack();
    });
    // The whole timeline, not each step, starts and ends slowly.
    seq.SetEase(Engine::Ease::InOutCirc);
    seq.SetTarget(this);
}

}  // namespace DrelkGame
