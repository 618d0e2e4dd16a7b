/*
 * Introduces a booster, then throws its picture at the booster's button and closes itself. OnOpen
 * clones the real button, hides the amount on the original and calls Reset, which undoes what an
 * earlier throw faded or hid. A timer then calls Throw, whose sequence ends by closing the dialog
 * and giving the real button its amount back. Calls into the match go through MatchGuideHooks, and
 * each hook is tested before use.
 */
#include "guides/booster/BoosterUseGuideDialog.h"

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/util/UiHelperExtensions.h"
#include "guides/GuideText.h"
#include "guides/match/MatchGuideHooks.h"

namespace DrelkGame {
namespace {

// Both lambdas hold the graphic through a Ref and test it, so a tween that outlives its graphic
// reads 0 and writes nothing.
Engine::Tween FadeGraphic(Engine::Graphic* graphic, float to, float duration) {
    Engine::Ref<Engine::Graphic> g(graphic);
    return Engine::Tween::To([g] { return g ? g->color().a : 0.0f; },
                             [g](float a) {
                                 if (g) UiHelperExtensions::SetAlpha(g.get(), a);
                             },
                             to, duration)
        .SetTarget(graphic);
}

// Visits the root first and then its children, depth first. Inactive objects are included, so
// hidden texts are faded and restored with the rest; a null root is ignored.
template <class F>
void EachGraphic(Engine::GameObject* root, F&& f) {
    if (!root) return;
    if (auto* g = root->GetComponent<Engine::Graphic>()) f(g);
    for (size_t i = 0; i < root->childCount(); ++i) EachGraphic(root->child(i), f);
}

}  // namespace

// On null, OnOpen leaves the description as it was.
const char* BoosterUseGuideDialog::DescriptionKey(BoosterType type) {
    switch (type) {
        case BoosterType::Gloves:
            return "30128";
        case BoosterType::Rollback:
            return "30129";
        case BoosterType::Fan:
            return "30130";
        case BoosterType::Magnet:
            return "30131";
        default:
            return nullptr;
    }
}

void BoosterUseGuideDialog::Reflect(Engine::FieldVisitor& v) {
    BaseDialog::Reflect(v);
    v.Field("magicWandOriginPos", magicWandOriginPos);
}

void BoosterUseGuideDialog::Awake() {
    BaseDialog::Awake();
    GuideLabels(transform(), {{"Panel/Title", "35024"}});
    // A path that is not found gives null, and the code that uses these members tests for it.
    auto find = [this](const char* path) -> Engine::GameObject* {
        Engine::Transform* t = transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    panel = find("Panel");
    BgRay = find("Panel/BgRay");
    if (auto* go = find("Panel/Desc")) boosterDesc = go->GetComponent<Engine::Text>();
    if (auto* go = find("Mask")) mask = go->GetComponent<Engine::Image>();
    if (auto* go = find("BoosterImg")) boosterImg = go->GetComponent<Engine::Image>();
}

void BoosterUseGuideDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    m_data = {};
    // The cast gives null for any other type; the data then keeps its defaults, and with no button
    // there is no copy and no icon change.
    if (const auto* data = std::any_cast<BoosterUseGuideDialogData>(&userData)) m_data = *data;
    m_boosterType = m_data.boosterType;
    const auto& hooks = MatchGuideHooks::Get();
    Engine::GameObject* real = m_data.boosterBtn;
    m_RealButton = real;
    if (real) {
        // A copy over the real button shows the stock while the real badges are hidden.
        m_buttonCopy = Engine::Instantiate(real, transform(), true);
        m_buttonCopy->SetActive(false);
        m_buttonCopy->SetLayer(gameObject()->layer());
        m_buttonCopy->SetActive(true);
        // Anchors are set before the position, so the world position taken from the real button is
        // the last word on where the copy stands.
        if (Engine::RectTransform* rect = m_buttonCopy->rectTransform()) {
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
            rect->SetPosition(real->transform()->position());
        }
        // The key ends in the booster's number, so type 2 reads "num_tile_boosters_2"; a missing
        // entry counts as 0.
        const int stock = Engine::Preferences::GetInt(
            "num_tile_boosters_" + std::to_string(static_cast<int>(m_boosterType)), 0);
        if (hooks.updateAmount) hooks.updateAmount(m_buttonCopy, stock);
        if (boosterImg && hooks.boosterIcon) boosterImg->SetSprite(hooks.boosterIcon(real));
    }
    if (const char* key = DescriptionKey(m_boosterType); key && boosterDesc)
        boosterDesc->SetText(GuideText(key));
    // Reset comes before the timer so that Throw starts from full alpha, full scale and the
    // picture's origin.
    Reset();
    // Done after the cloning, so only the original loses its amount and the copy keeps showing
    // one.
    if (real && hooks.showAmountGroup) hooks.showAmountGroup(real, false);
    StartCoroutine(DelayAction(1.5f, [this] { Throw(); }));
}

void BoosterUseGuideDialog::Reset() {
    if (mask) UiHelperExtensions::SetAlpha(mask, 0.9f);
    EachGraphic(panel, [](Engine::Graphic* g) { UiHelperExtensions::SetAlpha(g, 1.0f); });
    if (boosterImg) {
        boosterImg->rectTransform()->SetAnchoredPosition(magicWandOriginPos);
        boosterImg->transform()->SetLocalScale({1, 1, 1});
        boosterImg->gameObject()->SetActive(true);
    }
    if (BgRay) BgRay->SetActive(true);
    if (boosterDesc) boosterDesc->gameObject()->SetActive(true);
}

// The joined tweens start together, and the 0.5 s interval begins after the longest of them: 0.9 +
// 0.5 puts the close 1.4 s after the throw. With no picture only the 0.3 s fades count, and it
// comes after 0.8 s.
void BoosterUseGuideDialog::Throw() {
    if (BgRay) BgRay->SetActive(false);
    if (boosterDesc) boosterDesc->gameObject()->SetActive(false);
    Engine::Sequence seq = Engine::Sequence::Create();
    if (mask) seq.Join(FadeGraphic(mask, 0.0f, 0.3f));
    EachGraphic(panel, [&seq](Engine::Graphic* g) { seq.Join(FadeGraphic(g, 0.0f, 0.3f)); });
    if (boosterImg) {
        Engine::Ref<Engine::Image> img(boosterImg);
        // Without a copy to aim at, the picture jumps and lands where it already is.
        const Engine::Vector3 end =
            m_buttonCopy ? m_buttonCopy->transform()->position() : boosterImg->transform()->position();
        // 3.5 units of a ten-unit-high camera: a jump of 0.35 of the screen's height.
        const float power = 0.35f * static_cast<float>(Engine::Screen::height());
        // On a screen 1920 high the jump rises 672.
        seq.Join(Engine::Tweens::Jump(boosterImg->transform(), end, power, 1, 0.9f)
                     .SetEase(Engine::Ease::InOutCubic)
                     .OnComplete([img] {
                         if (img) img->gameObject()->SetActive(false);
                     }));
        seq.Join(Engine::Tweens::Scale(boosterImg->transform(), 0.4f, 0.9f));
    }
    seq.AppendInterval(0.5f);
    Engine::Ref<BoosterUseGuideDialog> self(this);
    seq.AppendCallback([self] {
        if (!self) return;
        // Taken into a local before Close, so the steps after it depend on neither this dialog nor
        // its members. As a Ref it also tells whether the button still exists.
        Engine::Ref<Engine::GameObject> real = self->m_RealButton;
        self->Close(true);
        // The amount is shown and refreshed after the close, so a stock changed by closeAction is
        // already counted.
        const auto& hooks = MatchGuideHooks::Get();
        if (real && hooks.showAmountGroup) hooks.showAmountGroup(real.get(), true);
        if (real && hooks.refreshAmount) hooks.refreshAmount(real.get());
    });
    seq.SetTarget(this);
}

void BoosterUseGuideDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    // Moving the action out first means a nested close finds it empty and cannot run it twice. On
    // shutdown it is skipped.
    if (auto action = std::move(m_data.closeAction); action && !isShutdown) action();
    m_data.closeAction = nullptr;
    // The copy belongs to this dialog; clearing the pointer keeps a later opening or close from
    // using the destroyed object.
    if (m_buttonCopy) Engine::Object::Destroy(m_buttonCopy);
    m_buttonCopy = nullptr;
}

}  // namespace DrelkGame
