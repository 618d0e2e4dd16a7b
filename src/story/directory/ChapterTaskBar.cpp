/*
 * Keeps a fill value and draws it as bar, percent text and sparkle. All changes go through Show,
 * so the three parts agree at each step of an animated fill. RefreshUI reads the progress from the
 * directory services and jumps or tweens to it.
 */
#include "story/directory/ChapterTaskBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/directory/StoryDirectoryServices.h"

namespace DrelkGame {

void ChapterTaskBar::Awake() {
    FindParts();
}

void ChapterTaskBar::FindParts() {
    if (m_Found) return;
    // Set before the search, so a missing part is not looked for again. Show calls this too, for a
    // bar driven before its Awake.
    m_Found = true;
    Engine::Transform* t = transform();
    if (Engine::Transform* fill = t->Find("Fill"))
        m_FillImage = fill->gameObject()->GetComponent<Engine::Image>();
    if (Engine::Transform* text = t->Find("Percent"))
        m_Percent = text->gameObject()->GetComponent<Engine::Text>();
    if (Engine::Transform* particle = t->Find("Particle")) m_Particle = particle->gameObject();
}

std::string ChapterTaskBar::PercentText(float fill) {
    const float clamped = std::clamp(fill, 0.0f, 1.0f);
    // The small addition keeps a rounding error from losing a whole percent: 28.99999 becomes
    // 29.00009 and reads 29%.
    return std::to_string(static_cast<int>(clamped * 100.0f + 1e-4f)) + "%";
}

void ChapterTaskBar::Show(float fill, bool particle) {
    FindParts();
    m_Fill = fill;
    if (m_FillImage) m_FillImage->SetFillAmount(fill);
    if (m_Percent) m_Percent->SetText(PercentText(fill));
    if (m_Particle) m_Particle->SetActive(particle);
}

void ChapterTaskBar::RefreshUI(bool animation, std::function<void(bool complete)> completion) {
    const float target = StoryDirectoryServices::Get().TaskProgress();
    const bool complete = target >= 1.0f;
    if (!animation) {
        Show(target, false);
        if (completion) completion(complete);
        return;
    }
    Engine::Ref<ChapterTaskBar> self(this);
    // The tween starts from the fill last shown, so after ShowZeroUI it runs up from empty. The
    // sparkle stays on until OnComplete repeats the final fill without it.
    Engine::Tween::To([self] { return self ? self->m_Fill : 0.0f; },
                      [self](float v) {
                          if (self) self->Show(v, true);
                      },
                      target, kFillSeconds)
        .SetTarget(this)
        .OnComplete([self, completion, complete] {
            if (self) self->Show(self->m_Fill, false);
            if (completion) completion(complete);
        });
}

void ChapterTaskBar::ShowCompletedUI() {
    Show(1.0f, false);
}

void ChapterTaskBar::ShowZeroUI() {
    Show(0.0f, false);
}

}  // namespace DrelkGame
