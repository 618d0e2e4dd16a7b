/*
 * Plays a victory banner built from two rings of pictures, a plate and two skeletal figures. Play
 * picks or makes a banner and calls Show, which puts everything back in its starting place and
 * starts VictorySequence. That coroutine drives the timing, and at its end it deactivates the
 * banner, which is how Play recognises one it can use again. Build runs from Awake when the
 * children are not there yet.
 */
#include "match/effects/LevelVictoryUI.h"

#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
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
        // Pictures are spread evenly over an ellipse, and their sizes vary in a fixed pattern of
        // five factors: 0.7, 0.85, 1.0, 0.775 and 0.925. For i = 1 of 10 with size 110, the angle
        // is 36 degrees and the side is 110 * 0.85 = 93.5.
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
    // Only an inactive banner is taken. If one is still playing, a second is made, so a running
    // sequence is not cut short.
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
    // The lookups below use their results unchecked, so the names given in Build must stay the
    // same as the ones sought here. Only the words label may be absent.
    if (!t->Find("bg")) Build();
    bg = t->Find("bg")->GetComponent<Engine::Image>();
    effectOne = t->Find("effectOne")->gameObject();
    effectTwo = t->Find("effectTwo")->gameObject();
    SkeletonDog = t->Find("SkeletonDog")->gameObject();
    SkeletonText = t->Find("SkeletonText")->gameObject();
    m_Dog = SkeletonDog->GetComponent<Engine::SkeletonGraphic>();
    m_Text = SkeletonText->GetComponent<Engine::SkeletonGraphic>();
    if (Engine::Transform* words = SkeletonText->transform()->Find("text")) m_Words = words->gameObject();
}

void LevelVictoryUI::Build() {
    using namespace MatchUiBuild;
    Engine::Transform* t = transform();
    Ring(t, "effectOne", "sparkle", 10, 520, 300, 110);
    Ring(t, "effectTwo", "star", 6, 380, 230, 90);
    Picture(t, "bg", Fx("victory_bg"), {0.5f, 0.5f}, {0, 0}, {1060, 500});
    auto skeleton = [&](const char* name, const char* data, Engine::Vector2 pos, Engine::Vector2 size) {
        auto skeletonData = Engine::SkeletonData::Load(data);
        if (!skeletonData)
            Engine::Log::Warning(Engine::Str("LevelVictoryUI: no skeleton '", data, "'; it shows nothing"));
        // The object is made and named even when its data failed to load, because Awake looks it
        // up by name.
        Engine::SkeletonGraphic* g = Engine::SkeletonGraphic::NewSkeletonGraphicGameObject(skeletonData, t);
        g->gameObject()->SetName(name);
        g->SetRaycastTarget(false);
        Engine::RectTransform* rt = g->rectTransform();
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
        rt->SetAnchoredPosition(pos);
        rt->SetSizeDelta(size);
        return g->gameObject();
    };
    Engine::GameObject* dog = skeleton("SkeletonDog", kDogSkeleton, {0, kDogY}, {360, 360});
    Engine::GameObject* title = skeleton("SkeletonText", kTitleSkeleton, {0, kTitleY}, {900, 320});
    // The words keep to the plate between its two gems, shrinking there in the longer languages.
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    Engine::Text* words =
        Label(title->transform(), "text", localization ? localization->GetString("39601") : "Well Done!",
              {0.5f, 0.5f}, {0, -10}, {640, 170}, 112, {1, 0.93f, 0.45f, 1});
    words->SetResizeTextForBestFit(true);
    words->SetResizeTextMinSize(80);
    words->SetResizeTextMaxSize(112);
    dog->SetActive(false);
    title->SetActive(false);
}

// A banner used before was left high above its resting place by the sweep, with an opaque plate,
// so positions and alpha are set again on each run. The plate stays transparent until the sweep
// fades it in.
void LevelVictoryUI::Show() {
    StopAllCoroutines();
    StartCoroutine(VictorySequence());
    StartAnimations();
    effectOne->SetActive(true);
    effectTwo->SetActive(true);
    MatchUiBuild::SetAlpha(bg, 0.0f);
    bg->rectTransform()->SetAnchoredPosition({0, 0});
    SkeletonDog->rectTransform()->SetAnchoredPosition({0, kDogY});
    SkeletonText->rectTransform()->SetAnchoredPosition({0, kTitleY});
}

void LevelVictoryUI::StartAnimations() {
    ClearAnimations();
    // Track 0 of each, once: the dog jumps in and bounces, the title's plate grows and its crown drops.
    if (m_Dog && m_Dog->state()) m_Dog->state()->SetAnimation(0, "animation2", false);
    if (m_Text && m_Text->state()) m_Text->state()->SetAnimation(0, "animation", false);
    if (m_Words) m_Words->SetActive(false);
    // The rings turn in opposite directions for 2.5 s, which equals kShowDelay + kHold, the moment
    // VictorySequence hides them.
    for (Engine::GameObject* fx : {effectOne, effectTwo})
        Engine::Tweens::Rotate(fx->transform(), {0, 0, fx == effectOne ? 40.0f : -40.0f}, 2.5f);
}

// Called before a run, so that tweens and tracks left from an earlier one do not compete with the
// new ones, and again when the run ends. A figure without an animation state is passed over.
void LevelVictoryUI::ClearAnimations() {
    for (Engine::GameObject* go : {effectOne, effectTwo}) Engine::Tween::KillTarget(go->transform(), false);
    for (Engine::SkeletonGraphic* g : {m_Dog, m_Text})
        if (g && g->state()) g->state()->ClearTracks();
}

// A coroutine of its own, so that this wait does not push back the hold. The words appear 0.2 +
// 0.25 = 0.45 s after Show.
Engine::Coroutine LevelVictoryUI::ShowTitleWords() {
    co_await Engine::WaitForSeconds(kTitleWordsDelay);
    if (m_Words) m_Words->SetActive(true);
}

// Timeline from Show: the figures appear at 0.2 s, the sweep starts at 2.5 s, and the banner goes
// to rest at 3.5 s. Changing one of the three waits changes the total.
Engine::Coroutine LevelVictoryUI::VictorySequence() {
    co_await Engine::WaitForSeconds(kShowDelay);
    SkeletonDog->SetActive(true);
    SkeletonText->SetActive(true);
    StartCoroutine(ShowTitleWords());
    co_await Engine::WaitForSeconds(kHold);
    effectOne->SetActive(false);
    effectTwo->SetActive(false);
    MatchUiBuild::Fade(bg, 1.0f, kSweep);
    Engine::Tweens::LocalMoveY(bg->transform(), kSweepY, kSweep);
    // The dog and the title ride up on the plate: it never shows empty behind them.
    for (Engine::GameObject* go : {SkeletonDog, SkeletonText}) {
        Engine::Tween::KillTarget(go->transform(), false);
        // The target is relative, unlike the plate's, so each figure keeps its distance to the
        // plate. The plate goes from 0 to 1450 while a figure at local y 340 goes to 1790.
        Engine::Tweens::LocalMoveY(go->transform(), go->transform()->localPosition().y + kSweepY, kSweep);
    }
    co_await Engine::WaitForSeconds(kSweep);
    // The figures are hidden here because the next run expects them hidden until its own
    // kShowDelay has passed.
    SkeletonDog->SetActive(false);
    SkeletonText->SetActive(false);
    ClearAnimations();
    // Back to rest, ready for the next win.
    gameObject()->SetActive(false);
}

}  // namespace DrelkGame
