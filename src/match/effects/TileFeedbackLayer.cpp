/*
 * Turns board events into visible feedback: bursts at the tiles, compliments for quick clears and
 * the victory show. Awake registers the layer and hooks PlayEffect into the board, so effects
 * arrive by name and position. Explosions are counted in threes into triples, and the time between
 * triples decides the combo. ShowVictory hides the compliment, then starts the mask and the
 * banner.
 */
#include "match/effects/TileFeedbackLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/SpriteRenderer.h"
#include "match/board/TileBoardHooks.h"
#include "match/board/TileFxPool.h"
#include "match/effects/ComboEffect.h"
#include "match/effects/EncourgeText.h"
#include "match/effects/LevelMessageHandler.h"
#include "match/effects/LevelVictoryUI.h"

namespace DrelkGame {

namespace {

Engine::Ref<TileFeedbackLayer>& InstanceRef() {
    static Engine::Ref<TileFeedbackLayer> instance;
    return instance;
}

constexpr int kBurstOrder = 6000;  // above every tile

}  // namespace

TileFeedbackLayer* TileFeedbackLayer::Instance() {
    return InstanceRef().get();
}

void TileFeedbackLayer::Awake() {
    InstanceRef() = Engine::Ref<TileFeedbackLayer>(this);
    Engine::Transform* t = transform();
    if (!t->Find("LevelMessageHandler")) LevelMessageHandler::Create(t);
    comboEffect = ComboEffect::Create(t);
    comboEffect->gameObject()->SetActive(false);
    encourgeText = EncourgeText::Create(t);
    encourgeText->gameObject()->SetActive(false);
    // The hook asks for the current instance on each call instead of holding this layer, so a call
    // after its end finds nothing and does no harm.
    TileBoardHooks::Get().playEffect = [](const std::string& name, Engine::Vector3 at) {
        if (auto* layer = Instance()) layer->PlayEffect(name, at);
    };
}

void TileFeedbackLayer::OnDestroy() {
    // If another layer has registered since, the hook is in that layer's use and must stay.
    if (InstanceRef().get() != this) return;
    InstanceRef() = nullptr;
    TileBoardHooks::Get().playEffect = nullptr;
}

bool TileFeedbackLayer::ShowVictory() {
    TileFeedbackLayer* layer = Instance();
    // False tells the caller that nothing was started, which covers a disabled layer as well as an
    // absent one.
    if (!layer || !layer->isActiveAndEnabled()) return false;
    // The banner takes the stage: a compliment of the last clear gives way.
    if (layer->comboEffect) layer->comboEffect->Hide();
    if (auto* handler = LevelMessageHandler::Instance()) handler->ShowMask();
    LevelVictoryUI::Play(layer->transform());
    return true;
}

void TileFeedbackLayer::PlayEffect(const std::string& name, Engine::Vector3 at) {
    if (name == "matchExplosion") {
        // The count does not tell triples apart. If two overlap, the third and the sixth explosion
        // still report one triple each.
        Burst(at, "atlas/MatchFx/sparkle", name);
        // A triple's three tiles each end in one explosion.
        if (++m_Explosions % 3 == 0) OnTripleCleared();
        return;
    }
    Burst(at, "atlas/MatchFx/star", name);
}

void TileFeedbackLayer::OnTripleCleared() {
    const float now = Engine::Time::time();
    // Triples at 10 s, 12 s and 16 s give combos 1, 2 and 1, since the last gap of 4 s exceeds the
    // window. The starting time of -1000 puts the first triple outside it.
    combo = now - m_LastTripleTime <= kComboWindow ? combo + 1 : 1;
    m_LastTripleTime = now;
    // The board's last triple clears after the victory banner has begun: no compliment behind it.
    if (combo >= 2 && comboEffect && !VictoryShowing())
        comboEffect->Show(static_cast<ComplimentType>((combo - 2) % 6));
}

// A finished banner stays as an inactive child, so being active is what marks one as playing.
bool TileFeedbackLayer::VictoryShowing() const {
    Engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* banner = t->GetChild(i)->GetComponent<LevelVictoryUI>();
            banner && banner->gameObject()->activeSelf())
            return true;
    return false;
}

void TileFeedbackLayer::Burst(Engine::Vector3 at, const char* sprite, const std::string& name) {
    // The board's pool keeps the bursts for the next clear; without one each burst is its own.
    TileFxPool* pool = TileFxPool::Instance();
    TileFxPool::Kind kind{};
    Engine::GameObject* go = pool && TileFxPool::KindOf(name, kind) ? pool->Take(kind, nullptr) : nullptr;
    auto* r = go ? go->GetComponent<Engine::SpriteRenderer>() : nullptr;
    // Reached without a pool, without a kind for the name, or without a renderer on the object.
    // Clearing pool records that this burst is to be destroyed at its end, not returned.
    if (!r) {
        go = Engine::GameObject::Create("Burst");
        r = go->AddComponent<Engine::SpriteRenderer>();
        r->SetSpriteRef(sprite);
        r->SetSortingOrder(kBurstOrder);
        pool = nullptr;
    }
    go->transform()->SetPosition({at.x, at.y, at.z - 1});
    // A pooled object may still have the final scale of its last burst, so the start value is set
    // each time.
    go->transform()->SetLocalScale({0.5f, 0.5f, 1});
    Engine::Tweens::Scale(go->transform(), 1.6f, 0.35f).SetEase(Engine::Ease::OutQuad);
    Engine::Ref<Engine::SpriteRenderer> ref(r);
    // The fade runs as long as the growth, 0.35 s, and its completion also disposes of the object.
    Engine::Tween::To([ref] { return ref ? ref->color().a : 0.0f; },
                      [ref](float a) {
                          if (!ref) return;
                          auto c = ref->color();
                          c.a = a;
                          ref->SetColor(c);
                      },
                      0.0f, 0.35f)
        .SetTarget(Engine::Ref<Engine::Object>(go->transform()))
        .OnComplete([ref, pooled = pool != nullptr] {
            if (!ref) return;
            // The pool is looked up again because it may have gone during the fade. In that case a
            // pooled burst is destroyed too.
            if (TileFxPool* p = TileFxPool::Instance(); pooled && p)
                p->Return(ref->gameObject());
            else
                Engine::Object::Destroy(ref->gameObject());
        });
}

}  // namespace DrelkGame
