#pragma once
// The pieces every running-UI fixture sets up the same way: the shell's UI groups and form rows
// given as text.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "foundations/tables/DRUIForm.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIGroup.h"
#include "shell/ui/UGuiGroupHelper.h"

namespace TestSupport {

// The head line of the form table; rows follow as "|Id|AssetName|Group|0|multi|pause|mutex".
inline constexpr std::string_view kUIFormHead =
    "#|Id|AssetName|UIGroupName|UIResolution|AllowMultiInstance|PauseCoveredUIForm|Mutex\n";

// Adds the groups "<name>-0" at depths 1, 2, ... with the shell's group helper, as the game does.
inline void AddUiGroups(Framework::UIComponent& ui, std::initializer_list<const char*> names) {
    ui.SetGroupHelperFactory([](Engine::GameObject& go) -> Framework::UIGroupHelper* {
        return go.AddComponent<DrelkGame::UGuiGroupHelper>();
    });
    int depth = 0;
    for (const char* name : names) ASSERT_TRUE(ui.AddUIGroup(std::string(name) + "-0", ++depth)) << name;
}

// Loads the form table from its rows (without the head line).
inline void LoadUIFormRows(const std::string& rows) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    ASSERT_NE(tables, nullptr);
    const std::string text = std::string(kUIFormHead) + rows;
    auto result =
        tables->Manager().LoadDataTable<DrelkGame::DRUIForm>("", "UIForm.txt", std::string_view(text));
    ASSERT_TRUE(result.ok) << result.error;
}

}  // namespace TestSupport
