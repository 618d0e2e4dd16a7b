/*
 * Awake records the UIGray components and outlines below, with each outline's original colour, and
 * SetGray later works from those lists alone.
 */
#include "ui/effects/UIGrayGroup.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "ui/effects/Outline8.h"
#include "ui/effects/UIGray.h"

namespace DrelkGame {

namespace {
// The outline colour of a greyed text: 90/255 grey, opaque.
constexpr float kGrey = 90.0f / 255.0f;
}  // namespace

void UIGrayGroup::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("isGray", isGray);
}

void UIGrayGroup::Awake() {
    grays.clear();
    // Inactive children are included, so parts shown later are members too.
    for (UIGray* g : GetComponentsInChildren<UIGray>(true)) grays.emplace_back(g);
    texts.clear();
    textsOutlineColor.clear();
    for (Outline8* o : GetComponentsInChildren<Outline8>(true)) {
        texts.emplace_back(o);
        // Pushed together with the outline, so index k pairs a text with its own colour.
        textsOutlineColor.push_back(o->effectColor());
    }
}

void UIGrayGroup::SetGray(bool gray) {
    isGray = gray;
    // Members already in the wanted state are skipped; the flag is set by hand because
    // UIGray::SetGray does not store it.
    for (auto& g : grays)
        if (g && g->isGray != gray) {
            g->isGray = gray;
            g->SetGray(gray);
        }
    for (size_t k = 0; k < texts.size(); ++k)
        if (texts[k])
            texts[k]->SetEffectColor(gray ? Engine::Color{kGrey, kGrey, kGrey, 1} : textsOutlineColor[k]);
}

}  // namespace DrelkGame
