/*
 * Turns a score into a fill amount, star lights and star places. Fill stores the thresholds and
 * resets the display, then UpdateProgressBar follows with scores. Star places and the default fill
 * are both measured against star3, so the thresholds must be in place before a score is shown.
 */
#include "match/ui/ProgressBar.h"

#include <cstdint>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace DrelkGame::MatchGame::UI {

void ProgressBar::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("fillImage", fillImage);
    v.Field("stars", stars);
    v.Field("star1", star1);
    v.Field("star2", star2);
    v.Field("star3", star3);
}

Engine::GameObject* ProgressBar::At(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

int ProgressBar::GetProgressValue(int v) const {
    if (star3 == 0) return 0;
    // Widened so a large score cannot overflow the product.
    return static_cast<int>(static_cast<int64_t>(v) * 100 / star3);
}

// A target gives the plain ratio: 250 of 400 is 0.625. Without one the value moves in whole
// percents: 250 with star3 at 300 gives 83, so 0.83. No clamping happens here.
float ProgressBar::FillAmountOf(int score, int target) const {
    if (target != 0) return static_cast<float>(score) / static_cast<float>(target);
    return static_cast<float>(GetProgressValue(score)) / 100.0f;
}

void ProgressBar::Fill(int s1, int s2, int s3) {
    if (auto* go = At(fillImage))
        if (auto* image = go->GetComponent<Engine::Image>()) image->SetFillAmount(0);
    star1 = s1;
    star2 = s2;
    star3 = s3;
    // Must follow the assignments above, since it moves the stars by the new thresholds.
    UpdateProgressBar(0);
}

void ProgressBar::UpdateProgressBar(int score, int target) {
    Engine::GameObject* bar = At(fillImage);
    if (bar)
        if (auto* image = bar->GetComponent<Engine::Image>())
            image->SetFillAmount(FillAmountOf(score, target));
    const int thresholds[] = {star1, star2, star3};
    const float barX = bar ? bar->transform()->localPosition().x : 0.0f;
    const float width = bar && bar->rectTransform() ? bar->rectTransform()->rect().width : 0.0f;
    // The second bound keeps a longer template list from reading past the three thresholds.
    for (size_t i = 0; i < stars.size() && i < 3; ++i) {
        Engine::GameObject* star = At(stars[i]);
        if (!star) continue;
        if (Engine::Transform* on = star->transform()->Find("On"))
            on->gameObject()->SetActive(score >= thresholds[i]);
        // With width 400, star1 100 and star3 300, the percent is 33, so star 1 lands at barX +
        // 132 - 10.
        const float along =
            i < 2 ? width * static_cast<float>(GetProgressValue(thresholds[i])) / 100.0f : width;
        Engine::Vector3 p = star->transform()->localPosition();
        p.x = barX + along - kStarInset;
        star->transform()->SetLocalPosition(p);
    }
}

}  // namespace DrelkGame::MatchGame::UI
