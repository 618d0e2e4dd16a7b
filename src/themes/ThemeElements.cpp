/*
 * Applies one entry of the template's lists, or a default, to an image or to a text and its
 * outline. Both components apply their look once in Start, then register with ThemeManager, whose
 * calls to OnThemeChange set a new index and apply it again.
 */
#include "themes/ThemeElements.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"

namespace DrelkGame {

namespace {

template <class T>
bool InRange(int index, const std::vector<T>& list) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

}  // namespace

void ThemeImage::Reflect(Engine::FieldVisitor& v) {
    Engine::MonoBehaviour::Reflect(v);
    v.Field("themes", themes);
    v.Field("defaultSprite", defaultSprite);
    v.Field("index", index);
}

// The image is fetched first because CheckAndApply does nothing without it. The index set in the
// template gives the look until a theme change arrives.
void ThemeImage::Start() {
    mainImage = GetComponent<Engine::Image>();
    CheckAndApply();
    ThemeManager::Instance().Register(ThemeName::Scene, this);
    m_Registered = true;
}

void ThemeImage::OnDestroy() {
    // An element that never started has nothing to remove, and HasInstance keeps teardown from
    // calling Instance() when there is no manager.
    if (m_Registered && ThemeManager::HasInstance())
        ThemeManager::Instance().UnRegister(ThemeName::Scene, this);
    m_Registered = false;
}

void ThemeImage::OnThemeChange(int themeId) {
    // Theme numbers start at 1: theme 1 gives index 0, and theme 0 gives -1, which selects the
    // default.
    index = themeId - 1;
    CheckAndApply();
}

void ThemeImage::CheckAndApply() {
    if (!mainImage) return;
    const std::string& key = InRange(index, themes) ? themes[static_cast<size_t>(index)] : defaultSprite;
    mainImage->SetSprite(Engine::UIAssetResolver::ResolveSprite(key));
}

void ThemeText::Reflect(Engine::FieldVisitor& v) {
    Engine::MonoBehaviour::Reflect(v);
    v.Field("colors", colors);
    v.Field("outlineColors", outlineColors);
    v.Field("defaultColor", defaultColor);
    v.Field("defaultOutlineColor", defaultOutlineColor);
    v.Field("index", index);
}

void ThemeText::Start() {
    mainText = GetComponent<Engine::Text>();
    outline = GetComponent<Engine::Outline>();
    CheckAndApply();
    ThemeManager::Instance().Register(ThemeName::Scene, this);
    m_Registered = true;
}

void ThemeText::OnDestroy() {
    if (m_Registered && ThemeManager::HasInstance())
        ThemeManager::Instance().UnRegister(ThemeName::Scene, this);
    m_Registered = false;
}

void ThemeText::OnThemeChange(int themeId) {
    index = themeId - 1;
    CheckAndApply();
}

// The two lists are checked separately: at index 2, with three colors and one outline color, the
// text takes colors[2] and the outline its default. Either component may be absent.
void ThemeText::CheckAndApply() {
    if (mainText)
        mainText->SetColor(InRange(index, colors) ? colors[static_cast<size_t>(index)] : defaultColor);
    if (outline)
        outline->SetEffectColor(InRange(index, outlineColors) ? outlineColors[static_cast<size_t>(index)]
                                                              : defaultOutlineColor);
}

}  // namespace DrelkGame
