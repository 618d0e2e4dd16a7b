/*
 * Plays a compliment: a word picture with sound, a small burst chosen by type and a larger finish
 * burst. Awake finds or makes the picture and its label and loads the sprites, so it has to run
 * before Show. Show resets the picture, cancels what an earlier call left running and starts two
 * sequences side by side, one for scale and position and one for opacity. When the first ends, it
 * hides everything and destroys the type's burst, while the finish burst is kept for the next
 * call.
 */
#include "match/effects/ComboEffect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "match/board/TileBoardHooks.h"
#include "match/effects/MatchUiBuild.h"

namespace DrelkGame {

namespace {

// Has to equal the number of ComplimentType values, since it sets how many word pictures are
// loaded and wraps the index into the table below.
constexpr int kTypes = 6;
constexpr const char* kWordEffectSprites[kTypes] = {"sparkle", "star", "sparkle", "star", "sparkle", "star"};

}  // namespace

ComboEffect* ComboEffect::Create(Engine::Transform* parent) {
    Engine::GameObject* go = MatchUiBuild::Rect(parent, "ComboEffect", {0.5f, 0.5f}, {0, 300}, {0, 0});
    return go->AddComponent<ComboEffect>();
}

// Without a default case the compiler can warn when a new type is left out; a value outside the
// enum falls through to the empty string.
const char* ComboEffect::SoundOf(ComplimentType type) {
    switch (type) {
        case ComplimentType::BEAUTIFUL:
            return "beautiful";
        case ComplimentType::DAZZLING:
            return "dazzling";
        case ComplimentType::TRENDY:
            return "trendy";
        case ComplimentType::IN_VOUGUE:
            return "vougue";
        case ComplimentType::RADIANT:
            return "radiant";
        case ComplimentType::AVANT_GRADE:
            return "avantgrade";
    }
    return "";
}

void ComboEffect::Awake() {
    // Six types share three words, type n with type n + 3, but each has its own sound and picture.
    complimentWords = {{ComplimentType::BEAUTIFUL, "Great"},   {ComplimentType::DAZZLING, "Excellent"},
                       {ComplimentType::TRENDY, "Awesome"},    {ComplimentType::IN_VOUGUE, "Great"},
                       {ComplimentType::RADIANT, "Excellent"}, {ComplimentType::AVANT_GRADE, "Awesome"}};
    // Pictures are loaded in enum order, so a type's number is its index: TRENDY, 2, gets word_2.
    for (int i = 0; i < kTypes; ++i)
        spritesList.push_back(
            Engine::UIAssetResolver::ResolveSprite("atlas/MatchFx/word_" + std::to_string(i)));
    Engine::Transform* t = transform();
    // An existing child of this name is used as it is; a new one starts hidden, so nothing appears
    // before the first Show.
    if (auto* img = t->Find("ComboImg")) {
        m_ComboImg = img->GetComponent<Engine::Image>();
    } else {
        m_ComboImg =
            MatchUiBuild::Picture(t, "ComboImg", "atlas/MatchFx/word_0", {0.5f, 0.5f}, {0, 0}, {420, 150});
        m_ComboImg->gameObject()->SetActive(false);
    }
    // The label is a child of the picture and so follows its scale and movement.
    if (auto* txt = m_ComboImg->transform()->Find("word"))
        m_ComboText = txt->GetComponent<Engine::Text>();
    else
        m_ComboText = MatchUiBuild::Label(m_ComboImg->transform(), "word", "", {0.5f, 0.5f}, {0, 4},
                                          {560, 150}, 70, {1, 1, 1, 1});
}

std::shared_ptr<Engine::Sprite> ComboEffect::GetEncourgeSprite(ComplimentType type) const {
    // A negative value turns into a huge unsigned one, so the single bounds check covers both
    // ends. Out of range gives the first picture, or null while the list is empty.
    const auto i = static_cast<size_t>(type);
    if (i < spritesList.size()) return spritesList[i];
    return spritesList.empty() ? nullptr : spritesList.front();
}

std::shared_ptr<Engine::Sprite> ComboEffect::GetGoalAchieveSpite() const {
    // A placeholder counts as missing, so the first word picture stands in for it.
    if (auto s = Engine::UIAssetResolver::ResolveSprite("atlas/MatchFx/goal_complete");
        s && !s->isPlaceholder())
        return s;
    return spritesList.empty() ? nullptr : spritesList.front();
}

void ComboEffect::Show(ComplimentType type) {
    // The check keeps the empty name that SoundOf gives for an unknown type from being played;
    // such a type also gets an empty word below.
    if (complimentWords.count(type)) TileBoardHooks::Get().PlaySound(SoundOf(type));
    gameObject()->SetActive(true);
    m_ComboImg->SetSprite(GetEncourgeSprite(type));
    m_ComboImg->gameObject()->SetActive(true);
    auto it = complimentWords.find(type);
    if (m_ComboText) m_ComboText->SetText(it != complimentWords.end() ? it->second : "");
    m_ComboImg->SetColor({1, 1, 1, 0});
    // The box follows the sprite at 1.4 times its size, so 300 by 100 becomes 420 by 140. With no
    // sprite the previous size stays.
    if (auto s = m_ComboImg->sprite()) {
        const auto r = s->rect();
        m_ComboImg->rectTransform()->SetSizeDelta({r.width * 1.4f, r.height * 1.4f});
    }
    Engine::Transform* img = m_ComboImg->transform();
    img->SetLocalScale({0, 0, 0});
    img->SetLocalPosition({0, 0, 0});
    // A burst is still here if the previous compliment was interrupted before its completion
    // handler ran.
    if (wordEffect) Engine::Object::Destroy(wordEffect);
    wordEffect = MakeWordEffect(static_cast<int>(type));

    // An earlier run has to be stopped first, or its completion handler would hide the new
    // compliment halfway. Both sequences are found through the targets set on them below, so keep
    // those in step with these two calls.
    Engine::Tween::KillTarget(img, false);
    Engine::Tween::KillTarget(m_ComboImg, false);
    // The handler can outlive this component, so it holds a checked reference instead of the bare
    // pointer.
    Engine::Ref<ComboEffect> self(this);
    // The steps add up to 0 + 0.1 + 0.3 + 0.3 + 0.6 = 1.3 s, the value of kDuration; change them
    // together.
    Engine::Sequence::Create()
        .Append(Engine::Tweens::Scale(img, 1.3f, 0.0f))
        .Append(Engine::Tweens::Scale(img, 0.8f, 0.1f))
        .Append(Engine::Tweens::Scale(img, 1.0f, 0.3f))
        .AppendInterval(0.3f)
        .Append(Engine::Tweens::LocalMoveY(img, -0.8f, 0.6f))
        .SetTarget(Engine::Ref<Engine::Object>(img))
        .OnComplete([self] {
            if (!self) return;
            self->Hide();
            if (self->m_Effect) self->m_Effect->SetActive(false);
            if (self->wordEffect) {
                self->wordEffect->SetActive(false);
                Engine::Object::Destroy(self->wordEffect);
                // Cleared so that the next Show does not destroy the same object again.
                self->wordEffect = nullptr;
            }
        });
    // Opacity also takes 0.1 + 0.6 + 0.6 = 1.3 s, so the picture is fully transparent just as the
    // other sequence hides it.
    Engine::Sequence::Create()
        .Append(MatchUiBuild::Fade(m_ComboImg, 0.0f, 0.0f))
        .Append(MatchUiBuild::Fade(m_ComboImg, 1.0f, 0.1f))
        .AppendInterval(0.6f)
        .Append(MatchUiBuild::Fade(m_ComboImg, 0.0f, 0.6f))
        .SetTarget(Engine::Ref<Engine::Object>(m_ComboImg));

    if (!m_Effect) {
        m_Effect = MatchUiBuild::Rect(transform(), "FinishEffect", {0.5f, 0.5f}, {0, 0}, {0, 0});
        for (int i = 0; i < 8; ++i)
            MatchUiBuild::Picture(m_Effect->transform(), "p" + std::to_string(i), "atlas/MatchFx/star",
                                  {0.5f, 0.5f}, {0, 0}, {70, 70});
        ++finishEffectsMade;
    }
    m_Effect->transform()->SetLocalPosition({0, 0, 0});
    if (effectParticles.empty())
        for (int i = 0; i < m_Effect->transform()->childCount(); ++i)
            effectParticles.push_back(m_Effect->transform()->GetChild(i)->GetComponent<Engine::Image>());
    m_Effect->SetActive(true);
    PlayParticles();
}

// Running tweens are left alone here; Show cancels the picture's before it starts new ones.
void ComboEffect::Hide() {
    if (m_ComboImg) m_ComboImg->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

Engine::GameObject* ComboEffect::MakeWordEffect(int type) {
    Engine::GameObject* fx =
        MatchUiBuild::Rect(m_ComboImg->transform(), "wordEffect", {0.5f, 0.5f}, {0, 0}, {0, 0});
    fx->transform()->SetLocalPosition({0, 0, 0});
    // The double remainder keeps the index in 0 to 5 even for a negative type: -1 gives (-1 + 6) %
    // 6 = 5.
    const char* sprite = kWordEffectSprites[((type % kTypes) + kTypes) % kTypes];
    for (int i = 0; i < 4; ++i) {
        // Two pieces above and two slightly wider below: (-170, 55), (170, 55), (-195, -55) and
        // (195, -55).
        const float x = (i % 2 ? 1.0f : -1.0f) * (170.0f + 25.0f * (i / 2));
        const float y = (i / 2 ? -1.0f : 1.0f) * 55.0f;
        Engine::Image* p =
            MatchUiBuild::Picture(fx->transform(), "p" + std::to_string(i),
                                  std::string("atlas/MatchFx/") + sprite, {0.5f, 0.5f}, {x, y}, {80, 80});
        p->transform()->SetLocalScale({0.3f, 0.3f, 1});
        // Each piece starts 0.05 s after the one before, so the last is full size at 0.15 + 0.35 =
        // 0.5 s. The turn ends at 1.2 s, before the burst is destroyed.
        Engine::Tweens::Scale(p->transform(), 1.0f, 0.35f).SetEase(Engine::Ease::OutBack).SetDelay(0.05f * i);
        Engine::Tweens::Rotate(p->transform(), {0, 0, 90}, 1.2f);
    }
    return fx;
}

void ComboEffect::PlayParticles() {
    const int n = static_cast<int>(effectParticles.size());
    for (int i = 0; i < n; ++i) {
        Engine::Image* p = effectParticles[i];
        if (!p) continue;
        Engine::Transform* t = p->transform();
        // The pieces are reused, so tweens from the last burst have to go before the reset, or
        // they would keep moving them.
        Engine::Tween::KillTarget(t, false);
        Engine::Tween::KillTarget(p, false);
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalScale({0.4f, 0.4f, 1});
        MatchUiBuild::SetAlpha(p, 1.0f);
        // Spreads the pieces evenly over an ellipse: with 8 of them, number 2 is a quarter turn
        // round and flies to (0, 200). An empty list never gets here, so n is not zero.
        const float a = 6.2831853f * i / n;
        Engine::Tweens::LocalMove(t, {320 * std::cos(a), 200 * std::sin(a), 0}, 0.7f)
            .SetEase(Engine::Ease::OutQuad);
        Engine::Tweens::Scale(t, 1.0f, 0.7f);
        // The fade ends at 1.0 s, before the burst is switched off at 1.3 s.
        MatchUiBuild::Fade(p, 0.0f, 0.5f).SetDelay(0.5f);
    }
}

}  // namespace DrelkGame
