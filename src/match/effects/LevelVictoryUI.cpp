#include "match/effects/LevelVictoryUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "match/effects/MatchUiBuild.h"

namespace DrelkGame {

namespace {

constexpr const char* kFx = "atlas/MatchFx/";

std::string Fx(const char* name) {
    return std::string(kFx) + name;
}

// A ring of small pictures around the banner.
Engine::GameObject* Ring(Engine::Transform* parent, const char* name, const char* sprite, int count, float rx,
                         float ry, float size) {
    Engine::GameObject* ring = MatchUiBuild::Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
    for (int i = 0; i < count; ++i) {
        const float a = 6.2831853f * i / count;
        const float s = size * (0.7f + 0.3f * ((i * 7) % 5) / 4.0f);
        MatchUiBuild::Picture(ring->transform(), "p" + std::to_string(i), Fx(sprite), {0.5f, 0.5f},
                              {rx * std::cos(a), ry * std::sin(a)}, {s, s});
    }
    return ring;
}

}  // namespace

LevelVictoryUI* LevelVictoryUI::Play(Engine::Transform* canvas) {
    if (!canvas) return nullptr;
    LevelVictoryUI* banner = nullptr;
    for (int i = 0; i < canvas->childCount(); ++i)
        if (auto* v = canvas->GetChild(i)->GetComponent<LevelVictoryUI>();
            v && !v->gameObject()->activeSelf()) {
            banner = v;
            break;
        }
    if (!banner) banner = MatchUiBuild::Stretch(canvas, "LevelVictoryUI")->AddComponent<LevelVictoryUI>();
    banner->transform()->SetAsLastSibling();
    banner->gameObject()->SetActive(true);
    banner->Show();
    return banner;
}

void LevelVictoryUI::Awake() {
    Engine::Transform* t = transform();
    if (!t->Find("bg")) Build();
    bg = t->Find("bg")->GetComponent<Engine::Image>();
    effectOne = t->Find("effectOne")->gameObject();
    effectTwo = t->Find("effectTwo")->gameObject();
    SkeletonDog = t->Find("SkeletonDog")->gameObject();
    SkeletonText = t->Find("SkeletonText")->gameObject();
}

void LevelVictoryUI::Build() {
    using namespace MatchUiBuild;
    Engine::Transform* t = transform();
    Ring(t, "effectOne", "sparkle", 10, 520, 300, 110);
    Ring(t, "effectTwo", "star", 6, 380, 230, 90);
    Picture(t, "bg", Fx("victory_bg"), {0.5f, 0.5f}, {0, 0}, {1060, 500});
    Engine::GameObject* dog = Rect(t, "SkeletonDog", {0.5f, 0.5f}, {0, 340}, {360, 360});
    AddImage(dog, Fx("victory_dog"));
    Engine::GameObject* title = Rect(t, "SkeletonText", {0.5f, 0.5f}, {0, -20}, {900, 200});
    Picture(title->transform(), "crown", Fx("victory_crown"), {0.5f, 0.5f}, {0, 120}, {160, 128});
    Label(title->transform(), "text", "Well Done!", {0.5f, 0.5f}, {0, -10}, {900, 170}, 112,
          {1, 0.93f, 0.45f, 1});
    dog->SetActive(false);
    title->SetActive(false);
}

void LevelVictoryUI::Show() {
    StopAllCoroutines();
    StartCoroutine(VictorySequence());
    StartAnimations();
    effectOne->SetActive(true);
    effectTwo->SetActive(true);
    MatchUiBuild::SetAlpha(bg, 0.0f);
    bg->rectTransform()->SetAnchoredPosition({0, 0});
}

void LevelVictoryUI::StartAnimations() {
    ClearAnimations();
    // The dog jumps in and bounces; the title grows in and pulses.
    Engine::Transform* dog = SkeletonDog->transform();
    dog->SetLocalScale({0.2f, 0.2f, 1});
    Engine::Tweens::Scale(dog, 1.0f, 0.45f).SetEase(Engine::Ease::OutBack);
    Engine::Tweens::PunchPosition(dog, {0, 40, 0}, 1.2f, 4, 0.6f).SetDelay(0.5f);
    Engine::Transform* text = SkeletonText->transform();
    text->SetLocalScale({0.0f, 0.0f, 1});
    Engine::Tweens::Scale(text, 1.0f, 0.5f).SetEase(Engine::Ease::OutBack).SetDelay(0.15f);
    Engine::Tweens::PunchScale(text, {0.08f, 0.08f, 0}, 0.8f, 3, 0.5f).SetDelay(1.0f);
    for (Engine::GameObject* fx : {effectOne, effectTwo})
        Engine::Tweens::Rotate(fx->transform(), {0, 0, fx == effectOne ? 40.0f : -40.0f}, 2.5f);
}

void LevelVictoryUI::ClearAnimations() {
    for (Engine::GameObject* go : {SkeletonDog, SkeletonText, effectOne, effectTwo})
        Engine::Tween::KillTarget(go->transform(), false);
    SkeletonDog->transform()->SetLocalScale({1, 1, 1});
    SkeletonText->transform()->SetLocalScale({1, 1, 1});
}

Engine::Coroutine LevelVictoryUI::VictorySequence() {
    co_await Engine::WaitForSeconds(kShowDelay);
    SkeletonDog->SetActive(true);
    SkeletonText->SetActive(true);
    co_await Engine::WaitForSeconds(kHold);
    effectOne->SetActive(false);
    effectTwo->SetActive(false);
    MatchUiBuild::Fade(bg, 1.0f, kSweep);
    Engine::Tweens::LocalMoveY(bg->transform(), kSweepY, kSweep);
    co_await Engine::WaitForSeconds(kSweep);
    SkeletonDog->SetActive(false);
    SkeletonText->SetActive(false);
    ClearAnimations();
    // Back to rest, ready for the next win.
    gameObject()->SetActive(false);
}

}  // namespace DrelkGame
