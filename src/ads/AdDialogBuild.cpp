/*
 * Lays out the shared parts of the ads dialogs in code and connects their buttons. Frame returns
 * the panel that callers fill, TextButton adds captioned buttons to it, and DecorateAdButton
 * attaches the ad decorations. The child names matter, because Bind and the decoration components
 * find objects by path.
 */
#include "ads/AdDialogBuild.h"

#include "ads/AdButtonDecorations.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace DrelkGame::AdDialogBuild {

using namespace UiBuild;

Engine::Transform* Frame(Engine::Transform* root, const std::string& title, Engine::Vector2 size) {
    AddImage(Stretch(root, "Mask"), "", false, true)->SetColor({0, 0, 0, 0.72f});
    Engine::Transform* p =
        Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, {size.x + 60, size.y + 340})->transform();
    Picture(p, "Bg", Sprite("panel_normal"), {0.5f, 0.5f}, {0, -40}, size, true);
    // The background's upper edge, as it is centred 40 below the panel's middle. For a size of 900
    // by 1000 this is 460, which puts the ribbon at 480, the title at 490 and the close button at
    // (400, 440).
    const float top = size.y / 2 - 40;
    Picture(p, "Ribbon", Sprite("ribbon"), {0.5f, 0.5f}, {0, top + 20}, {size.x - 40, 200}, true);
    FitLabel(Label(p, "Title", title, {0.5f, 0.5f}, {0, top + 30}, {size.x - 120, 140}, 62,
                   Engine::Color::white()),
             44);
    ImageButton(p, "BtnClose", Sprite("close"), {0.5f, 0.5f}, {size.x / 2 - 50, top - 20}, {120, 120});
    return p;
}

Engine::Button* TextButton(Engine::Transform* parent, const char* name, const char* sprite,
                           const std::string& text, Engine::Vector2 pos, Engine::Vector2 size) {
    Engine::Button* b = ImageButton(parent, name, Sprite(sprite), {0.5f, 0.5f}, pos, size, true);
    // The caption box is smaller than the button: the default 560 by 150 leaves 520 by 120.
    FitLabel(Label(b->transform(), "Text", text, {0.5f, 0.5f}, {0, 4}, {size.x - 40, size.y - 30}, 54,
                   Engine::Color::white()),
             38);
    return b;
}

void DecorateAdButton(Engine::Transform* button, Engine::Vector2 size) {
    // An existing "Finger" child marks the button as decorated, so a second call adds nothing.
    if (!button || button->Find("Finger")) return;
    // A size without area is replaced by the button's own. At 560 by 150 the finger sits at (196,
    // -67.5) and the tag at (252, 67.5).
    if (size.x <= 0 || size.y <= 0)
        if (auto* rect = button->gameObject()->rectTransform()) size = rect->sizeDelta();
    Engine::Image* finger = Picture(button, "Finger", Sprite("finger"), {0.5f, 0.5f},
                                    {size.x * 0.35f, -size.y * 0.45f}, {130, 130});
    // The finger and tag lie over the button, so they must not take its taps.
    finger->SetRaycastTarget(false);
    finger->gameObject()->SetActive(false);
    // Added after its child exists, since the component looks up "Finger" when enabled; the tag's
    // component below follows the same order.
    button->gameObject()->AddComponent<AdIconFingerAction>();
    Engine::Image* tag = Picture(button, "Tag", Sprite("badge_bg"), {0.5f, 0.5f},
                                 {size.x * 0.45f, size.y * 0.45f}, {120, 80}, true);
    tag->SetRaycastTarget(false);
    Label(tag->transform(), "Num", "+2", {0.5f, 0.5f}, {0, 0}, {110, 70}, 40, Engine::Color::white());
    button->gameObject()->AddComponent<AdAddSliverView>();
}

void Bind(Engine::Transform* root, const char* path, const char* owner, std::function<void()> click) {
    Engine::Transform* t = root->Find(path);
    auto* button = t ? t->gameObject()->GetComponent<Engine::Button>() : nullptr;
    // Covers both a missing object and one without a Button; the click is then dropped.
    if (!button) {
        Engine::Log::Warning(Engine::Str(owner, ": no button '", path, "'"));
        return;
    }
    button->onClick().Add(std::move(click));
}

}  // namespace DrelkGame::AdDialogBuild
