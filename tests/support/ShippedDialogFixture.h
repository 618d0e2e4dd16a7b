#pragma once
// A home dialog on its shipped template: the game's own data folder, the shipped form table and the
// one form under test, whose template the test's form provider serves.
#include <string>
#include <utility>

#include "engine/io/Application.h"
#include "settings/SettingsComponents.h"
#include "support/PlayerUiFixture.h"

class ShippedDialogTest : public PlayerUiTest {
  protected:
    ShippedDialogTest(int formId, std::string templateName)
        : m_FormId(formId), m_Template(std::move(templateName)) {}

    void SetUp() override {
        // Shipped templates take their words from the dictionary by key.
        DrelkGame::RegisterSettingsComponents();
        PlayerUiTest::SetUp();
        m_OldData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(DRELK_DATA);
    }
    void TearDown() override {
        PlayerUiTest::TearDown();
        Engine::Application::SetDataPath(m_OldData);
    }
    void AfterStart() override {
        PlayerUiTest::AfterStart();
        Framework::Components::Get<Framework::DataTableComponent>()
            ->Manager()
            .DestroyDataTable<DrelkGame::DRUIForm>();
        LoadShippedTable<DrelkGame::DRUIForm>("UIForm");
        provider->Add(m_FormId, "ui", m_Template);
    }

  private:
    int m_FormId;
    std::string m_Template;
    std::string m_OldData;
};
