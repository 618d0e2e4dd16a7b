#pragma once
// The club's dialogs keep their logic on a panel: the one in the form's template, or else the
// panel's own template loaded by name and put under the dialog.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "foundations/asset/AssetUtility.h"

namespace DrelkGame {

template <class Panel>
Panel* FindOrLoadPanel(Engine::GameObject* dialog, const std::string& templateName) {
    if (!dialog) return nullptr;
    if (Panel* panel = dialog->GetComponentInChildren<Panel>(true)) return panel;
    auto tpl = AssetUtility::LoadGameobjecSync(AssetUtility::GetUIPrefab(templateName));
    Engine::GameObject* made = tpl ? Engine::Instantiate(tpl, dialog->transform(), false) : nullptr;
    Panel* panel = made ? made->GetComponentInChildren<Panel>(true) : nullptr;
    if (!panel) Engine::Log::Error(Engine::Str("VIP dialog: no panel template \"", templateName, "\""));
    return panel;
}

}  // namespace DrelkGame
