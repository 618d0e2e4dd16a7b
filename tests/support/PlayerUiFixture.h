#pragma once
// The player's world with the UI running: the shell's UI groups, the form table rows of the forms
// these screens open, the shipped templates of the get-life dialog and the lives cell, and a shop
// and a home page that only record that they opened. Sprites resolve to named stand-ins so a test
// can tell which picture an image shows.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIAssetResolver.h"
#include "foundations/asset/AssetInfo.h"
#include "foundations/asset/AssetTable.h"
#include "foundations/asset/IAssetTableProvider.h"
#include "foundations/tables/DRUIForm.h"
#include "framework/objectpool/ReferencePool.h"
#include "framework/ui/UIComponent.h"
#include "player/PlayerComponents.h"
#include "player/lives/IHomePageTabs.h"
#include "player/tables/DRShop.h"
#include "shell/ui/ShellUiComponents.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UGuiGroupHelper.h"
#include "shell/ui/UIExtension.h"
#include "support/PlayerTestFixture.h"
#include "support/TestAssetProvider.h"
#include "support/TextFile.h"
#include "support/UiFormSetup.h"

namespace playerui {

inline std::vector<std::pair<int, std::any>>& Opened() {
    static std::vector<std::pair<int, std::any>> opened;
    return opened;
}

// The home page's tab and closed skin views, as the recording form answers them.
struct HomeTabs {
    int selected = 0;
    int skinViewsClosed = 0;
};
inline HomeTabs& Home() {
    static HomeTabs home;
    return home;
}

// A form that only records its opens (and, as the home page, answers for its tabs).
class RecordingForm : public DrelkGame::UGuiForm, public DrelkGame::IHomePageTabs {
  public:
    int TabBarSelectIndex() const override { return Home().selected; }
    void CloseSkinView() override { ++Home().skinViewsClosed; }

  protected:
    void OnOpen(const std::any& userData) override {
        UGuiForm::OnOpen(userData);
        Opened().emplace_back(UIFormId(), userData);
    }
};

}  // namespace playerui

class PlayerUiTest : public PlayerTest {
  protected:
    static constexpr int kHome = 10000, kLives = 10014, kShop = 10154;

    void SetUp() override {
        Engine::RegisterEngineComponents();
        DrelkGame::RegisterShellUiComponents();
        DrelkGame::RegisterPlayerComponents();
        Engine::ComponentRegistry::Register<playerui::RecordingForm>("RecordingForm");
        Engine::UIAssetResolver::SetSpriteResolver([](const std::string& key) {
            auto sprite =
                Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), Engine::Rect(0, 0, 4, 4));
            sprite->SetName(key);
            return sprite;
        });
        playerui::Opened().clear();
        playerui::Home() = {};
        PlayerTest::SetUp();
    }
    void TearDown() override {
        PlayerTest::TearDown();
        Engine::UIAssetResolver::SetSpriteResolver(nullptr);
        DrelkGame::AssetTable::DestroyInstance();
        Framework::ReferencePool::ClearAll();
        Engine::ComponentRegistry::Unregister("RecordingForm");
        playerui::Opened().clear();
    }

    void AfterStart() override {
        ui = Framework::Components::Get<Framework::UIComponent>();
        ASSERT_NE(ui, nullptr);
        TestSupport::AddUiGroups(*ui, {"Default", "Dialog"});
        // After the framework's components start: the resource component installs its own loader.
        Frames(1);
        ui->SetAssetLoader([this](const std::string& name, int, Framework::UIComponent::LoadDone done) {
            if (name.rfind("test/", 0) == 0)
                return done(
                    Engine::Template::Parse(R"({"name": "Form", "transform": {"type": "RectTransform"},
                    "components": [{"type": "RecordingForm"}]})",
                                            name),
                    {});
            done(cache.Load(std::string(DRELK_DATA) + "/" + name), {});
        });
        TestSupport::LoadUIFormRows(
            "|10000|MainPageUI|Default|0|false|false|false\n"
            "|10014|RefillLiveDialog|Dialog|0|false|false|false\n"
            "|10154|ShopDialog|Dialog|0|false|false|true\n");
        LoadShippedTable<DrelkGame::DRShop>("Shop");
        DrelkGame::AssetTable::DestroyInstance();
        provider = std::make_shared<TestSupport::TestAssetProvider>();
        provider->Add(kLives, "ui", "RefillLiveDialog");
        provider->Add(kHome, "test", "10000");
        provider->Add(kShop, "test", "10154");
        DrelkGame::AssetTable::RegisterProvider(provider);
    }

    template <class Row>
    void LoadShippedTable(const std::string& table) {
        auto* rows = Framework::Components::Get<Framework::DataTableComponent>()->CreateDataTable<Row>();
        ASSERT_TRUE(static_cast<bool>(rows->ParseData(
            TestSupport::ReadText(std::string(DRELK_DATA) + "/tables/" + table + ".txt"), table + ".txt")));
    }

    // A copy of the shipped lives cell, active.
    Engine::GameObject* MakeCell() {
        auto tmpl = cache.Load(std::string(DRELK_DATA) + "/ui/LiveCurrentCell.json");
        EXPECT_NE(tmpl, nullptr);
        return tmpl ? Engine::Instantiate(*tmpl) : nullptr;
    }

    DrelkGame::UGuiForm* Form(int id) const { return DrelkGame::UIExtension::GetUIForm(ui, id); }
    static std::vector<int> OpenedIds() {
        std::vector<int> ids;
        for (auto& o : playerui::Opened()) ids.push_back(o.first);
        return ids;
    }

    Framework::UIComponent* ui = nullptr;
    std::shared_ptr<TestSupport::TestAssetProvider> provider;
    Engine::TemplateCache cache;
};
