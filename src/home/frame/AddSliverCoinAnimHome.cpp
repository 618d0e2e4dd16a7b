/*
 * Plays the gain animation for coins and crystals. Both public calls go to Play with their own
 * counter and label; it puts the counter at its start and builds one sequence of pop, wait, jump
 * and landing, whose callback hides the counter and reports the gain. The steps up to the landing
 * add up to 1.05 seconds, and the squash adds 0.15.
 */
#include "home/frame/AddSliverCoinAnimHome.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"

namespace DrelkGame {

void AddSliverCoinAnimHome::Reflect(Engine::FieldVisitor& v) {
    v.Field("coin", coin);
    v.Field("crystal", crystal);
    v.Field("from", from);
    v.Field("to", to);
    v.Field("txtCount", txtCount);
    v.Field("txtCrystalCount", txtCrystalCount);
    v.Field("obj", obj);
    v.Field("effect", effect);
}

Engine::GameObject* AddSliverCoinAnimHome::Obj(const std::string& path) const {
    // An empty path means that the part is not used, so it is not looked up.
    if (path.empty()) return nullptr;
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void AddSliverCoinAnimHome::Start() {
    for (const std::string* path : {&crystal, &coin, &effect})
        if (Engine::GameObject* go = Obj(*path)) go->SetActive(false);
}

void AddSliverCoinAnimHome::ShowAnim(int count, std::function<void()> jumpCallback) {
    Play(coin, txtCount, count, std::move(jumpCallback));
}

void AddSliverCoinAnimHome::ShowCrystalAnim(int count, std::function<void()> jumpCallback) {
    Play(crystal, txtCrystalCount, count, std::move(jumpCallback));
}

void AddSliverCoinAnimHome::Play(const std::string& counterPath, const std::string& labelPath, int count,
                                 std::function<void()> jumpCallback) {
    Engine::GameObject* effectObj = Obj(effect);
    if (effectObj) effectObj->SetActive(false);
    Engine::GameObject* counter = Obj(counterPath);
    Engine::RectTransform* rect = counter ? counter->rectTransform() : nullptr;
    if (!rect) {
        if (jumpCallback) jumpCallback();  // nothing to show; the gain still lands
        return;
    }
    // Finds the earlier sequence through the target set at the end of this method. Without this,
    // two runs would move and scale the same counter.
    Engine::Tween::KillTarget(rect, false);
    Engine::GameObject* fromObj = Obj(from);
    Engine::GameObject* toObj = Obj(to);
    // Without a start place the counter begins where it stands; without an end place it jumps up
    // and lands on its start.
    const Engine::Vector2 start = fromObj && fromObj->rectTransform()
                                      ? fromObj->rectTransform()->anchoredPosition()
                                      : rect->anchoredPosition();
    const Engine::Vector2 end =
        toObj && toObj->rectTransform() ? toObj->rectTransform()->anchoredPosition() : start;
    rect->SetAnchoredPosition(start);
    rect->SetLocalScale({0, 0, 0});
    counter->SetActive(true);
    if (Engine::GameObject* label = Obj(labelPath))
        if (auto* text = label->GetComponent<Engine::Text>()) text->SetText("+" + std::to_string(count));

    // The callbacks run later, when the objects may be gone, so they hold references they can
    // test.
    Engine::Ref<Engine::GameObject> counterRef(counter), effectRef(effectObj);
    Engine::Transform* target = Obj(obj) ? Obj(obj)->transform() : nullptr;
    Engine::Sequence seq = Engine::Sequence::Create();
    seq.Append(Engine::Tweens::Scale(rect, 1.1f, kPopSeconds))
        .Append(Engine::Tweens::Scale(rect, 1.0f, kSettleSeconds))
        .AppendInterval(kWaitSeconds)
        .Append(Engine::Tween::Value(0.0f, 1.0f, kJumpSeconds,
                                     [rect, start, end](float u) {
                                         Engine::Vector2 p = start + (end - start) * u;
                                         // A parabola on top of the straight path: 0 at u = 0 and
                                         // u = 1, and at u = 0.5 it adds 30 * 4 * 0.5 * 0.5 = 30,
                                         // the full kJumpHeight.
                                         p.y += kJumpHeight * 4.0f * u * (1.0f - u);
                                         rect->SetAnchoredPosition(p);
                                     })
                    .SetEase(Engine::Ease::Linear))
        .AppendCallback([counterRef, effectRef, jumpCallback = std::move(jumpCallback)] {
            if (counterRef) counterRef->SetActive(false);
            if (effectRef) effectRef->SetActive(true);
            if (jumpCallback) jumpCallback();
        });
    if (target)
        seq.Append(Engine::Tweens::ScaleY(target, 0.8f, kSquashSeconds))
            .Append(Engine::Tweens::ScaleY(target, 1.0f, kSquashSeconds));
    else
        seq.AppendInterval(2 * kSquashSeconds);
    seq.AppendCallback([effectRef] {
        if (effectRef) effectRef->SetActive(false);
    });
    // The target must be the counter's rect, or KillTarget above would not find this sequence on
    // the next gain.
    seq.SetEase(Engine::Ease::InOutCirc).SetTarget(Engine::Ref<Engine::Object>(rect));
    seq.Play();
}

}  // namespace DrelkGame
