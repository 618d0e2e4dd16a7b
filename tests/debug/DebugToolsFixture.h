/*
 * Runs the debug dialogs inside the player UI fixture. Start-up swaps in a small form table, binds
 * the two dialogs to assets in "ui" and the toast and rewards forms to assets in "test", and
 * switches test mode on. A test then opens a form with Open, acts on it, and reads back what
 * happened from two shared places: the playerui::Opened() list and the command message log.
 * Tear-down puts back the static settings that outlive a test object.
 */
#pragma once
// The debug tools on a player's world with the UI running: the shipped templates of the debug
// dialog and the code dialog, test mode on, and the toasts and other forms recorded.
#include <any>
#include <string>
#include <vector>

#include "debug/DebugComponents.h"
#include "debug/DebugDialog.h"
#include "debug/OpenTestConfigDialog.h"
#include "foundations/io/CommandMessageLog.h"
#include "foundations/tables/DRUIForm.h"
#include "framework/datatable/DataTableComponent.h"
#include "support/PlayerUiFixture.h"
#include "support/UiFormSetup.h"
#include "tracking/TestModeFlag.h"

class DebugToolsTest : public PlayerUiTest {
  protected:
    static constexpr int kDebug = 10998, kCode = 10162, kToast = 10009, kRewards = 10084;

    void SetUp() override {
        // Registered ahead of the base set-up, so the component types are known before anything in
        // that set-up could need them.
        DrelkGame::RegisterDebugComponents();
        PlayerUiTest::SetUp();
    }
    void TearDown() override {
        // These are statics, so a value set by one test would still be there for the next one.
        DrelkGame::OpenTestConfigDialog::SetAccessCodeForTests("");
        DrelkGame::DebugDialog::UITesting = false;
        DrelkGame::DebugDialog::addebug = false;
        Engine::Time::SetTimeScale(1.0f);
        PlayerUiTest::TearDown();
    }
    void AfterStart() override {
        PlayerUiTest::AfterStart();
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        // Dropped first so that form ids resolve against the rows below and not against a table
        // left by the base start-up.
        tables->DestroyDataTable<DrelkGame::DRUIForm>();
        TestSupport::LoadUIFormRows(
            "|10000|MainPageUI|Default|0|false|false|false\n"
            "|10009|GlobalToast|Dialog|0|true|false|false\n"
            "|10084|CommonRewardsDialog|Dialog|0|false|false|false\n"
            "|10998|DebugDialog|Dialog|0|false|false|false\n"
            "|10162|OpenTestConfigDialog|Dialog|0|false|false|false\n");
        provider->Add(kDebug, "ui", "DebugDialog");
        provider->Add(kCode, "ui", "OpenTestConfigDialog");
        provider->Add(kToast, "test", "10009");
        provider->Add(kRewards, "test", "10084");
        DrelkGame::TestModeFlag::SetTestMode(true);
    }

    // The texts of the toasts shown since the last call.
    std::vector<std::string> Toasts() {
        // A toast whose data is not a std::string gives a null any_cast: it is left out of the
        // result but still erased below.
        std::vector<std::string> out;
        for (auto& [id, data] : playerui::Opened())
            if (id == kToast)
                if (const auto* text = std::any_cast<std::string>(&data)) out.push_back(*text);
        // Erasing just the toast entries makes the next call start afresh, while other opened
        // forms stay recorded for the test to check.
        std::erase_if(playerui::Opened(), [](const auto& o) { return o.first == kToast; });
        return out;
    }
    template <class T>
    T* Open(int id) {
        // The form gets an empty std::any as its data, then three frames to come up. The result is
        // null when the form is not a T, so callers assert on it before use.
        DrelkGame::UIExtension::OpenUIForm(ui, id, std::any(), false, false);
        Frames(3);
        return dynamic_cast<T*>(Form(id));
    }
    static std::vector<std::string> LogEntries() { return DrelkGame::CommandMessageLog::ReadEntries(); }
    // An entry's text without its time stamp.
    static std::string Bare(const std::string& entry) {
        // Cuts at the first "]:" and skips both characters: "[10:00]:done" gives "done". A later
        // "]:" in the message survives, and an entry without one comes back whole.
        const size_t at = entry.find("]:");
        return at == std::string::npos ? entry : entry.substr(at + 2);
    }
    std::vector<std::string> BareEntries() {
        std::vector<std::string> out;
        // Emptiness is tested before the stamp is removed, so an entry holding nothing but a stamp
        // still yields an empty string.
        for (const std::string& e : LogEntries())
            if (!e.empty()) out.push_back(Bare(e));
        return out;
    }
};
