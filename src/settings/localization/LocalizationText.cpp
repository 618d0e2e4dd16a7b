/*
 * Keeps a text component in step with the dictionary by looking its key up when it is enabled and
 * again whenever its mesh is built. Both paths go through LocalizedText, which also stores what it
 * finds.
 */
#include "settings/localization/LocalizationText.h"

#include "engine/core/FieldVisitor.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"

namespace DrelkGame {

void LocalizationText::Reflect(Engine::FieldVisitor& v) {
    Engine::Text::Reflect(v);
    v.Field("KeyString", KeyString);
    v.Field("IsOpenLocalize", IsOpenLocalize);
}

void LocalizationText::OnEnable() {
    Engine::Text::OnEnable();
    LocalizedText();
}

std::string LocalizationText::LocalizedText() {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    if (!IsOpenLocalize || KeyString.empty() || !localization) return text();
    std::string value = localization->GetString(KeyString);
    // An unchanged lookup leaves the stored text alone.
    if (value != text()) SetText(value);
    return value;
}

void LocalizationText::OnPopulateMesh(Engine::VertexHelper& vh) {
    PopulateMeshFor(LocalizedText(), vh);
}

}  // namespace DrelkGame
