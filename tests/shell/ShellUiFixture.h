/*
 * Builds the whole UI stack for each test and takes it down again. SetUp registers the component
 * types, fills the form rows, builds the framework, installs a template loader, and then loads the
 * form table and asset entries. An open request goes through UIExtension to the UI component,
 * whose loader picks a template by asset name; the test form classes then add the open to the list
 * behind Opened(). Loads and queued dialogs need frames to move on, so helpers such as OpenNow and
 * Close run one.
 */
#pragma once
// A running framework with the game's form table, asset table entries and UI groups, on a manual
// clock. Test forms are built in memory ("test/<id>"); the shell's own forms load their shipped
// templates from data/ui. Every form that opens is logged with its id and open data.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "foundations/asset/AssetInfo.h"
#include "foundations/asset/AssetTable.h"
#include "foundations/asset/IAssetTableProvider.h"
#include "foundations/tables/DRUIForm.h"
#include "framework/core/Components.h"
#include "framework/core/FrameworkBuilder.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/objectpool/ReferencePool.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIGroup.h"
#include "shell/event/EventManager.h"
#include "shell/ui/BaseDialog.h"
#include "shell/ui/DialogQueue.h"
#include "shell/ui/ShellUiComponents.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UGuiGroupHelper.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UITestingMode.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestAssetProvider.h"
#include "support/UiFormSetup.h"

namespace shelltest {

// Holds the id and a copy of the data instead of the form, so a record stays valid after its form
// is gone.
struct OpenRecord {
    int formId;
    std::any userData;
};

// One list shared by all files that include this header. It outlives each test, so SetUp and
// TearDown both clear it.
inline std::vector<OpenRecord>& Opened() {
    static std::vector<OpenRecord> opened;
    return opened;
}

// A plain form and a plain dialog that log their opens.
class TestForm : public DrelkGame::UGuiForm {
  public:
    // Runs the open again on the form as it stands (the way a reused form is opened).
    void Reopen() { OnOpen(std::any{}); }

  protected:
    void OnOpen(const std::any& userData) override {
        // The base class opens first, so the record is added only after its work is done.
        UGuiForm::OnOpen(userData);
        Opened().push_back({UIFormId(), userData});
    }
};

class TestDialog : public DrelkGame::BaseDialog {
  public:
    int afterScaleCalls = 0;

  protected:
    void OnOpen(const std::any& userData) override {
        BaseDialog::OnOpen(userData);
        Opened().push_back({UIFormId(), userData});
    }
    // Only counts the call; the base version is not run.
    void AfterScaleAnimation(const std::any&) override { ++afterScaleCalls; }
};

using TestSupport::TestAssetProvider;

// The defaults describe an ordinary mutex dialog, so a row needs to name only what differs.
struct FormRow {
    std::string component = "TestDialog";  // the logic on a test form's root
    std::string group = "Dialog";
    bool multi = false;
    bool pause = false;
    bool mutex = true;
};

// Ids the suites use, by the role they play.
namespace Ids {
constexpr int A = 10102, B = 10047, C = 10084, D = 10079;  // mutex dialogs
constexpr int Multi = 10087;                               // mutex, several copies allowed
constexpr int Page = 10000;                                // a plain screen
constexpr int Cover = 10001;                               // pauses the screens it covers
constexpr int Toast = 10009;
constexpr int Purchase = 10073, SeasonPass = 10106;  // not mutex here
constexpr int Loading = 10013, Mutex = 10089;        // the shell's own forms
constexpr int Missing = 10998;                       // no row
}  // namespace Ids

class ShellUiTest : public EngineTest {
  protected:
    // The order matters: component types before templates that name them, the factory before
    // Build, and rows before LoadRows.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::RegisterEngineComponents();
        DrelkGame::RegisterShellUiComponents();
        // Runs after the shell's components are registered and before the framework is built.
        if (wireAreas) wireAreas();
        Engine::ComponentRegistry::Register<TestForm>("TestForm");
        Engine::ComponentRegistry::Register<TestDialog>("TestDialog");
        Engine::Application::SetDataPath(DRELK_DATA);
        // These singletons outlive a test, so whatever an earlier one left in them is dropped
        // before the framework is built.
        DrelkGame::EventManager::DestroyInstance();
        DrelkGame::AssetTable::DestroyInstance();
        Framework::ReferencePool::ClearAll();
        Opened().clear();
        sounds.clear();
        // The player captures this fixture, so TearDown has to take it out again.
        DrelkGame::UISound::SetPlayer([this](int id) { sounds.push_back(id); });
        logCapture.Start(Engine::LogLevel::Warning);

        rows[Ids::A] = {};
        rows[Ids::B] = {};
        rows[Ids::C] = {};
        rows[Ids::D] = {};
        rows[Ids::Multi] = {.multi = true};
        rows[Ids::Page] = {.component = "TestForm", .group = "Default", .mutex = false};
        rows[Ids::Cover] = {.component = "TestForm", .group = "Default", .pause = true, .mutex = false};
        rows[Ids::Toast] = {.component = "TestForm", .group = "Top", .mutex = false};
        rows[Ids::Purchase] = {.component = "TestForm", .mutex = false};
        rows[Ids::SeasonPass] = {.component = "TestForm", .mutex = false};
        // More ids for plain forms in the Dialog group that do not take part in the mutex queue.
        rows[10103] = rows[10012] = rows[10075] = rows[10110] = {.component = "TestForm", .mutex = false};
        rows[Ids::Loading] = {.component = "", .group = "Top", .mutex = false};
        // Being mutex itself is what makes this form wait for a showing dialog and hold back later
        // ones.
        rows[Ids::Mutex] = {.component = "", .group = "Top", .mutex = true};

        // Applies only to the Build below, and TearDown resets it for the next test.
        Framework::FrameworkBuilder::SetFactory(
            Framework::FrameworkSlot::DataTable,
            [](Engine::GameObject& root) { return root.AddComponent<Framework::DataTableComponent>(); });
        Framework::FrameworkBuilder::Build();
        // Needs the procedure component that Build has just made, and runs before the first frame.
        if (addProcedures) addProcedures(*Framework::Components::Get<Framework::ProcedureComponent>());
        ui = Framework::Components::Get<Framework::UIComponent>();
        ASSERT_NE(ui, nullptr);
        TestSupport::AddUiGroups(*ui, {"Default", "Dialog", "Top"});
        // Sources are tried in order: a forced failure, a template set by the test, a generated
        // one for "test/" names, and last a file under the data folder. The fields are read at
        // each load, so a test can change them after SetUp.
        ui->SetAssetLoader([this](const std::string& name, int, Framework::UIComponent::LoadDone done) {
            if (failLoads) return done(nullptr, "test loader refuses");
            auto custom = templates.find(name);
            if (custom != templates.end()) return done(Engine::Template::Parse(custom->second, name), {});
            if (name.rfind("test/", 0) == 0) {
                // Takes the digits between "test/" and the dot. For a name starting "test/10102."
                // the dot is at index 10, so 10-5=5 characters are read from index 5.
                int id = std::stoi(name.substr(5, name.find('.') - 5));
                // The component comes from the row at load time. Indexing the map with an id that
                // has no row adds one with the defaults.
                return done(Engine::Template::Parse(FormJson(id, rows[id].component), name), {});
            }
            done(cache.Load(std::string(DRELK_DATA) + "/" + name), {});
        });
        LoadRows();
        provider = std::make_shared<TestAssetProvider>();
        for (auto& [id, row] : rows) provider->Add(id, "test", std::to_string(id));
        // The loop has also added "test" entries for these two ids, so their "ui" entries come
        // after it.
        provider->Add(Ids::Loading, "ui", "LoadingUI");
        provider->Add(Ids::Mutex, "ui", "MutexEmptyUI");
        DrelkGame::AssetTable::RegisterProvider(provider);
        Frames(1);  // the framework's components start
    }

    void TearDown() override {
        // The base teardown runs first, while the event manager, asset table and sound player are
        // still in place.
        EngineTest::TearDown();
        Framework::FrameworkBuilder::ResetFactories();
        logCapture.Stop();
        DrelkGame::UISound::SetPlayer(nullptr);
        // A static flag, reset so that a test which turns it on does not affect the next one.
        DrelkGame::UITestingMode::s_On = false;
        DrelkGame::EventManager::DestroyInstance();
        DrelkGame::AssetTable::DestroyInstance();
        Framework::ReferencePool::ClearAll();
        Engine::ComponentRegistry::Unregister("TestForm");
        Engine::ComponentRegistry::Unregister("TestDialog");
        Opened().clear();
    }

    static std::string FormJson(int id, const std::string& component) {
        // The raw strings break off in the middle of the JSON to let the id and component in. Both
        // go in unescaped, so a component name must not contain quotes.
        return R"({"name": "Form)" + std::to_string(id) + R"(", "transform": {"type": "RectTransform"},
                   "components": [{"type": ")" +
               component + R"("}],
                   "children": [{"name": "Panel", "transform": {"type": "RectTransform"}}]})";
    }

    // (Re)loads the form table from `rows`.
    void LoadRows() {
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        ASSERT_NE(tables, nullptr);
        // The old table is removed first, so a test can change rows and call this again.
        tables->DestroyDataTable<DrelkGame::DRUIForm>();
        std::string text;
        // Writes one line per form. The Multi row becomes
        // "|10087|Form10087|Dialog|0|true|false|true", where the flags are multi, pause and mutex.
        for (auto& [id, r] : rows)
            text += "|" + std::to_string(id) + "|Form" + std::to_string(id) + "|" + r.group + "|0|" +
                    (r.multi ? "true" : "false") + "|" + (r.pause ? "true" : "false") + "|" +
                    (r.mutex ? "true" : "false") + "\n";
        TestSupport::LoadUIFormRows(text);
    }

    void Frames(int n) { Engine::Runtime::RunFrames(n); }
    // Closes every form, and whatever the queue opens meanwhile, until nothing shows or waits.
    void CloseEverything() {
        // Closing a dialog may bring up the next one in the queue, so one pass is not enough. The
        // limit of eight rounds turns an endless refill into a failed check below instead of a
        // hang.
        for (int i = 0;
             i < 8 && (!QueuedIds().empty() || !ShowedIds().empty() || !ui->GetAllLoadedUIForms().empty());
             ++i) {
            // Forms still loading are closed too, or they would show up after the pass.
            ui->CloseAllLoadingUIForms();
            ui->CloseAllLoadedUIForms();
            Frames(2);
        }
        ASSERT_TRUE(QueuedIds().empty());
        ASSERT_TRUE(ShowedIds().empty());
        Opened().clear();
    }
    void Seconds(double s) { Engine::Runtime::RunSeconds(s); }

    std::optional<int> Open(int id, std::any data = {}, bool enqueue = true, bool jump = false) {
        return DrelkGame::UIExtension::OpenUIForm(ui, id, std::move(data), enqueue, jump);
    }
    // Opens and lets the template load.
    std::optional<int> OpenNow(int id, std::any data = {}, bool enqueue = true) {
        auto serial = Open(id, std::move(data), enqueue);
        Frames(1);
        return serial;
    }
    DrelkGame::UGuiForm* Form(int id) const { return DrelkGame::UIExtension::GetUIForm(ui, id); }
    template <class T>
    T* FormAs(int id) const {
        // Gives null both when the form is not open and when its logic is of another type.
        return dynamic_cast<T*>(Form(id));
    }
    void Close(int id) {
        DrelkGame::UIExtension::CloseUIForm(ui, id);
        // The frame lets the queue bring up whatever was waiting behind the closed form.
        Frames(1);
    }
    // Usable only after SetUp has found the UI component.
    DrelkGame::DialogQueue& Queue() const { return *DrelkGame::DialogQueue::Of(ui); }
    std::vector<int> QueuedIds() const {
        std::vector<int> ids;
        for (auto& info : Queue().CacheUIInfo()) ids.push_back(info.uiType);
        return ids;
    }
    std::vector<int> ShowedIds() const {
        std::vector<int> ids;
        for (auto& info : Queue().ShowedUIInfo()) ids.push_back(info.uiType);
        return ids;
    }
    static std::vector<int> OpenedIds() {
        std::vector<int> ids;
        for (auto& o : Opened()) ids.push_back(o.formId);
        return ids;
    }
    int CountLogs(std::string_view part) const { return logCapture.Count(part); }

    Framework::UIComponent* ui = nullptr;
    // Edits reach the form table only through LoadRows, but the loader sees a changed component at
    // once.
    std::map<int, FormRow> rows;
    std::map<std::string, std::string> templates;  // asset name -> template JSON, ahead of the rest
    std::shared_ptr<TestAssetProvider> provider;
    Engine::TemplateCache cache;
    // While true, every load fails, ahead of all template sources.
    bool failLoads = false;
    // Set before SetUp to run procedures (the last one added is entered).
    std::function<void(Framework::ProcedureComponent&)> addProcedures;
    // Set before SetUp by suites above the shell that need the higher folders' hooks.
    std::function<void()> wireAreas;
    std::vector<int> sounds;
    TestSupport::LogCapture logCapture;
    std::vector<std::string>& logs = logCapture.lines;
};

}  // namespace shelltest
