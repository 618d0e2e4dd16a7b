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
#include "player/tables/DRUIForm.h"
#include "shell/event/EventManager.h"
#include "shell/ui/ShellUiComponents.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UGuiGroupHelper.h"
#include "shell/ui/UIExtension.h"
#include "ui/UiComponents.h"

namespace uiform {

class Assets : public DrelkGame::IAssetTableProvider {
  public:
    std::map<int32_t, std::shared_ptr<const DrelkGame::AssetInfo>> entries;
    void Add(int32_t id, const std::string& dir, const std::string& name) {
        entries[id] = std::make_shared<DrelkGame::AssetInfo>(id, "", name, "", dir,
                                                             DrelkGame::AssetExtension::Template);
    }
    std::shared_ptr<const DrelkGame::AssetInfo> AssetInfoByAssetID(int32_t id) override {
        auto it = entries.find(id);
        return it == entries.end() ? nullptr : it->second;
    }
    int32_t AssetInfoCount() const override { return static_cast<int32_t>(entries.size()); }
    void Reload() override {}
    std::string ToString() const override { return "ui form test assets"; }
};

}  // namespace uiform

class UiFormTest : public ::testing::Test {
  protected:
    static constexpr int ToastId = 10009;

    void SetUp() override {
        clock = std::make_shared<Engine::ManualClock>();
        Engine::SetCurrentClock(clock);
        Engine::Runtime::SetManualStep(1.0 / 45.0);
        Engine::Runtime::Reset();
        Engine::Screen::SetSize(540, 1080);
        Engine::RegisterEngineComponents();
        DrelkGame::RegisterShellUiComponents();
        DrelkGame::RegisterUiComponents();
        Engine::Application::SetDataPath(DRELK_DATA);
        DrelkGame::EventManager::DestroyInstance();
        DrelkGame::AssetTable::DestroyInstance();
        Framework::ReferencePool::ClearAll();
        Framework::FrameworkBuilder::SetFactory(
            Framework::FrameworkSlot::DataTable,
            [](Engine::GameObject& root) { return root.AddComponent<Framework::DataTableComponent>(); });
        Framework::FrameworkBuilder::SetFactory(
            Framework::FrameworkSlot::Setting,
            [](Engine::GameObject& root) { return root.AddComponent<Framework::SettingComponent>(); });
        Framework::FrameworkBuilder::Build();
        ui = Framework::Components::Get<Framework::UIComponent>();
        ASSERT_NE(ui, nullptr);
        ui->SetGroupHelperFactory([](Engine::GameObject& go) -> Framework::UIGroupHelper* {
            return go.AddComponent<DrelkGame::UGuiGroupHelper>();
        });
        ASSERT_TRUE(ui->AddUIGroup("Default-0", 1));
        ASSERT_TRUE(ui->AddUIGroup("Dialog-0", 2));
        ASSERT_TRUE(ui->AddUIGroup("Top-0", 3));
        ui->SetAssetLoader([this](const std::string& name, int, Framework::UIComponent::LoadDone done) {
            done(cache.Load(std::string(DRELK_DATA) + "/" + name), {});
        });
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        const std::string rows =
            "#|Id|AssetName|UIGroupName|UIResolution|AllowMultiInstance|PauseCoveredUIForm|Mutex\n"
            "|10009|GlobalToast|Top|0|true|false|false\n";
        auto result =
            tables->Manager().LoadDataTable<DrelkGame::DRUIForm>("", "UIForm.txt", std::string_view(rows));
        ASSERT_TRUE(result.ok) << result.error;
        assets = std::make_shared<uiform::Assets>();
        assets->Add(ToastId, "ui", "GlobalToast");
        DrelkGame::AssetTable::RegisterProvider(assets);
        Frames(1);
    }
    void TearDown() override {
        Engine::Runtime::Reset();
        Framework::FrameworkBuilder::ResetFactories();
        DrelkGame::EventManager::DestroyInstance();
        DrelkGame::AssetTable::DestroyInstance();
        Framework::ReferencePool::ClearAll();
        Engine::SetCurrentClock(nullptr);
    }
    void Frames(int n) { Engine::Runtime::RunFrames(n); }
    void Seconds(double s) { Engine::Runtime::RunSeconds(s); }
    DrelkGame::UGuiForm* Form(int id) const { return DrelkGame::UIExtension::GetUIForm(ui, id); }

    std::shared_ptr<Engine::ManualClock> clock;
    Framework::UIComponent* ui = nullptr;
    std::shared_ptr<uiform::Assets> assets;
    Engine::TemplateCache cache;
};
