/*
 * Builds the framework afresh for each test and feeds it from memory and from the data directory.
 * SetUp first clears what an earlier test may have left in the singletons, then sets the
 * factories, builds, and connects groups, template loader, form row and asset entry. A toast needs
 * all four, and they have to agree on its id, name and group. TearDown clears the shared state
 * again.
 */
#pragma once
// A running framework with the UI groups and the toast's form row, on a manual clock: the shipped
// toast template opens as the game opens it. The setting store is there too.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/io/Application.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "foundations/asset/AssetInfo.h"
#include "foundations/asset/AssetTable.h"
#include "foundations/asset/IAssetTableProvider.h"
#include "framework/core/Components.h"
#include "framework/core/FrameworkBuilder.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/objectpool/ReferencePool.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "shell/event/EventManager.h"
#include "shell/ui/ShellUiComponents.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UGuiGroupHelper.h"
#include "shell/ui/UIExtension.h"
#include "support/EngineTest.h"
#include "support/TestAssetProvider.h"
#include "support/UiFormSetup.h"
#include "ui/UiComponents.h"

class UiFormTest : public EngineTest {
  protected:
    // The same number is written out in the form row in SetUp, so the two must change together.
    static constexpr int ToastId = 10009;

    void SetUp() override {
        EngineTest::SetUp();
        // Half the width of the toast test's display would halve its icons: forms scale by width,
        // here 540 / 1125 = 0.48, and that test's pixel counts rest on it.
        Engine::Screen::SetSize(540, 1080);
        Engine::RegisterEngineComponents();
        DrelkGame::RegisterShellUiComponents();
        DrelkGame::RegisterUiComponents();
        Engine::Application::SetDataPath(DRELK_DATA);
        DrelkGame::EventManager::DestroyInstance();
        DrelkGame::AssetTable::DestroyInstance();
        Framework::ReferencePool::ClearAll();
        // Factories are static and are read by Build(), so they have to be set before it; TearDown
        // resets them for the next test.
        Framework::FrameworkBuilder::SetFactory(
            Framework::FrameworkSlot::DataTable,
            [](Engine::GameObject& root) { return root.AddComponent<Framework::DataTableComponent>(); });
        Framework::FrameworkBuilder::SetFactory(
            Framework::FrameworkSlot::Setting,
            [](Engine::GameObject& root) { return root.AddComponent<Framework::SettingComponent>(); });
        Framework::FrameworkBuilder::Build();
        ui = Framework::Components::Get<Framework::UIComponent>();
        ASSERT_NE(ui, nullptr);
        TestSupport::AddUiGroups(*ui, {"Default", "Dialog", "Top"});
        // Answers within the call itself, so opening a form does not wait on a file load in a
        // later frame. The lambda uses the fixture's cache through this and must not be called
        // once the fixture is gone.
        ui->SetAssetLoader([this](const std::string& name, int, Framework::UIComponent::LoadDone done) {
            done(cache.Load(std::string(DRELK_DATA) + "/" + name), {});
        });
        TestSupport::LoadUIFormRows("|10009|GlobalToast|Top|0|true|false|false\n");
        assets = std::make_shared<TestSupport::TestAssetProvider>();
        assets->Add(ToastId, "ui", "GlobalToast");
        DrelkGame::AssetTable::RegisterProvider(assets);
        Frames(1);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Framework::FrameworkBuilder::ResetFactories();
        DrelkGame::EventManager::DestroyInstance();
        DrelkGame::AssetTable::DestroyInstance();
        Framework::ReferencePool::ClearAll();
    }
    void Seconds(double s) { Engine::Runtime::RunSeconds(s); }
    // Gives null once the form has closed, which the toast test uses to see that a toast is gone.
    DrelkGame::UGuiForm* Form(int id) const { return DrelkGame::UIExtension::GetUIForm(ui, id); }

    Framework::UIComponent* ui = nullptr;
    std::shared_ptr<TestSupport::TestAssetProvider> assets;
    Engine::TemplateCache cache;
};
