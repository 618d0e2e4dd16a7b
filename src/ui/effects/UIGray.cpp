/*
 * Swaps the material of the images below between one shared grey material and null. SetIsGray
 * stores the state and skips repeats, while SetGray applies it without touching isGray, so a
 * direct caller must keep the flag in step.
 */
#include "ui/effects/UIGray.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace DrelkGame {

std::shared_ptr<Engine::Material> UIGray::_defaultGrayMaterial;

void UIGray::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("isGray", isGray);
}

std::shared_ptr<Engine::Material> UIGray::GrayMaterial() {
    // Created on first use and then shared by all instances.
    if (!_defaultGrayMaterial) _defaultGrayMaterial = Engine::Material::Create("Custom/UI/Gray");
    return _defaultGrayMaterial;
}

void UIGray::SetIsGray(bool value) {
    if (value == isGray) return;
    isGray = value;
    SetGray(value);
}

void UIGray::SetGray(bool gray) {
    for (Engine::Image* image : GetComponentsInChildren<Engine::Image>(false))
        image->SetMaterial(gray ? GrayMaterial() : nullptr);
}

}  // namespace DrelkGame
