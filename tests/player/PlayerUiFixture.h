/*
 * Lets a test open a UI form by id and follow it to a live form: the table row gives the asset
 * name and group, the provider gives the directory, and the asset loader returns a template. Names
 * under test/ yield a RecordingForm, which appends its id and user data to the list behind
 * Opened(); other names load from the data directory. SetUp registers the component types and the
 * sprite resolver before the base SetUp, and AfterStart wires the UI component.
 */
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
#include "player/PlayerTestFixture.h"
#include "player/tables/DRShop.h"
#include "shell/ui/ShellUiComponents.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UGuiGroupHelper.h"
#include "shell/ui/UIExtension.h"

namespace playerui {

// A static inside an inline function is one list for the whole program, so it outlives each test
// and is cleared in both SetUp and TearDown.
inline std::vector<std::pair<int, std::any>>& Opened() {
    static std::vector<std::pair<int, std::any>> opened;
    return opened;
}

// A form that only records its opens.
class RecordingForm : public DrelkGame::UGuiForm {
  protected:
    void OnOpen(const std::any& userData) override {
        UGuiForm::OnOpen(userData);
        Opened().emplace_back(UIFormId(), userData);
    }
};

class Provider : public DrelkGame::IAssetTableProvider {
  public:
    std::map<int32_t, std::shared_ptr<const DrelkGame::AssetInfo>> entries;
    // Adding an id a second time replaces its entry.
    void Add(int32_t id, const std::string& dir, const std::string& name) {
        entries[id] = std::make_shared<DrelkGame::AssetInfo>(id, "", name, "", dir,
                                                             DrelkGame::AssetExtension::Template);
    }
    std::shared_ptr<const DrelkGame::AssetInfo> AssetInfoByAssetID(int32_t id) override {
        auto it = entries.find(id);
        return it == entries.end() ? nullptr : it->second;
    }
    int32_t AssetInfoCount() const override { return static_cast<int32_t>(entries.size()); }
    // The entries exist only in memory, so there is nothing to read again.
    void Reload() override {}
    std::string ToString() const override { return "player test assets"; }
};

}  // namespace playerui

class PlayerUiTest : public PlayerTest {
  protected:
    static constexpr int kHome = 10000, kLives = 10014, kShop = 10154;

    void SetUp() override {
        Engine::RegisterEngineComponents();
        DrelkGame::RegisterShellUiComponents();
        DrelkGame::RegisterPlayerComponents();
        // The inline template in AfterStart names its component by this string, so the two must
        // match.
        Engine::ComponentRegistry::Register<playerui::RecordingForm>("RecordingForm");
        Engine::UIAssetResolver::SetSpriteResolver([](const std::string& key) {
            auto sprite =
                Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), Engine::Rect(0, 0, 4, 4));
            sprite->SetName(key);
            return sprite;
        });
        playerui::Opened().clear();
        PlayerTest::SetUp();
    }
    void TearDown() override {
        // The base teardown runs first, so the sprite resolver, asset table and component type are
        // still in place while the player's world shuts down.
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
        ui->SetGroupHelperFactory([](Engine::GameObject& go) -> Framework::UIGroupHelper* {
            return go.AddComponent<DrelkGame::UGuiGroupHelper>();
        });
        // A group name joins the row's UIGroupName and UIResolution: a form in Dialog with
        // resolution 0 needs the group Dialog-0.
        ASSERT_TRUE(ui->AddUIGroup("Default-0", 1));
        ASSERT_TRUE(ui->AddUIGroup("Dialog-0", 2));
        // After the framework's components start: the resource component installs its own loader.
        Frames(1);
        ui->SetAssetLoader([this](const std::string& name, int, Framework::UIComponent::LoadDone done) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. Both branches call done before the loader returns, so a load does not wait for
            // a later frame.
            if (name.rfind("test/", 0) == 0)
                return done(
                    Engine::Template::Parse(R"({"name": "Form", "transform": {"type": "RectTransform"},
                    "components": [{"type": "RecordingForm"}]})",
                                            name),
                    {});
            done(cache.Load(std::string(DRELK_DATA) + "/" + name), {});
        });
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        const std::string rows =
            "#|Id|AssetName|UIGroupName|UIResolution|AllowMultiInstance|PauseCoveredUIForm|Mutex\n"
            "|10000|MainPageUI|Default|0|false|false|false\n"
            "|10014|RefillLiveDialog|Dialog|0|false|false|false\n"
            "|10154|ShopDialog|Dialog|0|false|false|true\n";
        auto result =
            tables->Manager().LoadDataTable<DrelkGame::DRUIForm>("", "UIForm.txt", std::string_view(rows));
        ASSERT_TRUE(result.ok) << result.error;
        LoadShippedTable<DrelkGame::DRShop>("Shop");
        DrelkGame::AssetTable::DestroyInstance();
        provider = std::make_shared<playerui::Provider>();
        // The lives dialog sits in ui and so gets its shipped template; the other two sit in test
        // and become recorders.
        provider->Add(kLives, "ui", "RefillLiveDialog");
        provider->Add(kHome, "test", "10000");
        provider->Add(kShop, "test", "10154");
        DrelkGame::AssetTable::RegisterProvider(provider);
    }

    // The ASSERT macros need a void function, and a failure here leaves only this helper, so the
    // calling code carries on.
    template <class Row>
    void LoadShippedTable(const std::string& table) {
        std::ifstream in(std::string(DRELK_DATA) + "/tables/" + table + ".txt");
        std::stringstream text;
        text << in.rdbuf();
        auto* rows = Framework::Components::Get<Framework::DataTableComponent>()->CreateDataTable<Row>();
        ASSERT_TRUE(static_cast<bool>(rows->ParseData(text.str(), table + ".txt")));
    }

    // A copy of the shipped lives cell, active.
    Engine::GameObject* MakeCell() {
        // The template comes through the cache and each call instantiates a new object from it. A
        // failed load is recorded as a test failure and returns null, so the caller must check
        // before use.
        auto tmpl = cache.Load(std::string(DRELK_DATA) + "/ui/LiveCurrentCell.json");
        EXPECT_NE(tmpl, nullptr);
        return tmpl ? Engine::Instantiate(*tmpl) : nullptr;
    }

    DrelkGame::UGuiForm* Form(int id) const { return DrelkGame::UIExtension::GetUIForm(ui, id); }
    // The ids stand in opening order, and a form opened twice appears twice.
    static std::vector<int> OpenedIds() {
        std::vector<int> ids;
        for (auto& o : playerui::Opened()) ids.push_back(o.first);
        return ids;
    }

    // A borrowed pointer, null until AfterStart has run.
    Framework::UIComponent* ui = nullptr;
    std::shared_ptr<playerui::Provider> provider;
    Engine::TemplateCache cache;
};
