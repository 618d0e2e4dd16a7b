/*
 * Gives the dialog tests a running player on the shipped tables, texts and templates, and the
 * means to open a dialog and look at it. AfterStart fills the tables, ties form ids to templates
 * and selects character 2. A test then takes a task from TaskRow or Entry, puts it in a dialog's
 * data object and hands that to Open, which returns the form after two frames. Feedbacks and
 * DismissBubble both work from the list of opened forms. Extra task rows must be in place before
 * AfterStart, which parses the tasks table.
 */
#pragma once
// The decoration task dialogs on their shipped templates and the shipped tables, with the task
// feedback form recorded (a test dismisses a bubble by running its close action).
#include <any>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/io/Application.h"
#include "framework/localization/LocalizationComponent.h"
#include "makeover/decoration/DecorationComponents.h"
#include "makeover/tasks/DressUpTaskInfo.h"
#include "player/model/TaskFeedbackData.h"
#include "player/tables/DRDinnerSkin.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRSpecialClickTaskSkin.h"
#include "player/tables/DRSpecialTaskSkin.h"
#include "player/tables/DRSpecialTaskSpine.h"
#include "player/tables/DRTasks.h"
#include "player/tables/DRUIForm.h"
#include "shell/ui/UITestingMode.h"
#include "support/PlayerUiFixture.h"

class DecorationDialogTest : public PlayerUiTest {
  protected:
    static constexpr int kDinner = 10024, kNail = 10052, kPumpkin = 10056, kSpecial = 10081, kClick = 10088,
                         kFeedback = 10103;

    void SetUp() override {
        PlayerUiTest::SetUp();
        DrelkGame::RegisterDecorationComponents();
        // The old path is read before it is replaced, so TearDown can restore it for whatever test
        // runs next in the process.
        m_OldData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(DRELK_DATA);
    }
    void TearDown() override {
        PlayerUiTest::TearDown();
        Engine::Application::SetDataPath(m_OldData);
        // The flag is static and outlives a test that sets it.
        DrelkGame::UITestingMode::s_On = false;
    }
    void AfterStart() override {
        PlayerUiTest::AfterStart();
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        tables->Manager().DestroyDataTable<DrelkGame::DRUIForm>();
        LoadShippedTable<DrelkGame::DRUIForm>("UIForm");
        LoadShippedTable<DrelkGame::DRDinnerSkin>("DinnerSkin");
        LoadShippedTable<DrelkGame::DRSkins>("Skins");
        LoadShippedTable<DrelkGame::DRSpecialTaskSkin>("SpecialTaskSkin");
        LoadShippedTable<DrelkGame::DRSpecialTaskSpine>("SpecialTaskSpine");
        LoadShippedTable<DrelkGame::DRSpecialClickTaskSkin>("SpecialClickTaskSkin");
        // The extra rows are glued to the end of the file's text, so each of them needs its own
        // line end.
        Replace<DrelkGame::DRTasks>(TestSupport::ReadText(std::string(DRELK_DATA) + "/tables/Tasks.txt") +
                                    extraTasks);
        provider->Add(kDinner, "ui", "BookDinnerDialog");
        provider->Add(kNail, "ui", "NailArtDialog");
        provider->Add(kPumpkin, "ui", "PumpkinDialogDialog");
        provider->Add(kSpecial, "ui", "SpecialTaskCommonDialog");
        provider->Add(kClick, "ui", "SpecialClickTaskDialog");
        provider->Add(kFeedback, "test", "10103");
        auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
        std::istringstream lines(
            TestSupport::ReadText(std::string(DRELK_DATA) + "/localization/uiText_English.csv"));
        // A line is split at its first bar: "12|a|b" gives the key "12" and the value "a|b". A
        // line without a bar is skipped.
        for (std::string line; std::getline(lines, line);)
            if (auto bar = line.find('|'); bar != std::string::npos)
                localization->Manager().AddRawString(line.substr(0, bar), line.substr(bar + 1));
        User().SwitchCharacter(2);
    }
    template <class Row>
    static void Replace(const std::string& text) {
        // A failed ASSERT_TRUE leaves only this helper; the calling test goes on with the failure
        // recorded.
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        tables->DestroyDataTable<Row>();
        ASSERT_TRUE(static_cast<bool>(tables->CreateDataTable<Row>()->ParseData(text, "rows.txt")));
    }
    static const DrelkGame::DRTasks* TaskRow(int id) {
        return Framework::Components::Get<Framework::DataTableComponent>()
            ->GetDataTable<DrelkGame::DRTasks>()
            ->GetDataRow(id);
    }
    // The task entry the home page passes: the row and its skin rows.
    static DrelkGame::DressUpTaskRef Entry(int id) {
        auto entry = std::make_shared<DrelkGame::DressUpTaskInfo>();
        entry->task = TaskRow(id);
        auto* skins =
            Framework::Components::Get<Framework::DataTableComponent>()->GetDataTable<DrelkGame::DRSkins>();
        // An unknown task id gives an entry with a null task and no skins. Skin ids without a row
        // are dropped, so skins may be shorter than SkinsArr.
        if (entry->task)
            for (int32_t s : entry->task->SkinsArr())
                if (auto* row = skins->GetDataRow(s)) entry->skins.push_back(row);
        return entry;
    }
    template <class F, class Data>
    F* Open(int formId, std::shared_ptr<Data> data) {
        // std::any keeps the exact type, so the dialog must read back a std::shared_ptr of this
        // same Data.
        DrelkGame::UIExtension::OpenUIForm(ui, formId, std::any(data));
        Frames(2);
        return dynamic_cast<F*>(Form(formId));
    }
    int Feedbacks() const {
        int n = 0;
        for (auto& o : playerui::Opened()) n += o.first == kFeedback;
        return n;
    }
    // Dismisses the last bubble shown: it closes and runs its close action.
    void DismissBubble() {
        for (auto it = playerui::Opened().rbegin(); it != playerui::Opened().rend(); ++it)
            if (it->first == kFeedback) {
                // The data is copied out before the form closes, so the close action can still run
                // afterwards.
                auto line = std::any_cast<DrelkGame::TaskFeedbackData>(it->second);
                DrelkGame::UIExtension::CloseUIForm(ui, kFeedback);
                if (line.closeBlock) line.closeBlock();
                Frames(1);
                return;
            }
        ADD_FAILURE() << "no bubble shown";
    }
    const DrelkGame::CharacterModel& Current() { return *Model().CurrentCharacter; }

    // Raw rows for the tasks table, set early enough from a derived constructor, as
    // EmptyClickTaskTest does.
    std::string extraTasks;

  private:
    std::string m_OldData;
};
