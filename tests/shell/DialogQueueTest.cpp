/*
 * Checks how dialogs that exclude each other take turns: which open at once, which wait and in
 * what order, and how a form that closes, fails or is cancelled lets the next one through. The
 * first test plays short scripts with one letter per form, while the others call the same fixture
 * directly. They compare the ids on the showing record, the ids still queued and the forms that
 * have opened. Loading takes frames, so a test must run some before it looks for a form that it
 * asked for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/ShellUiFixture.h"

using namespace shelltest;
using DrelkGame::UIExtension;
using DrelkGame::UITestingMode;

namespace {

// An unknown letter marks the test as failed and yields 0, so a typing mistake in a script is
// reported instead of passing unnoticed.
int IdOf(char c) {
    switch (c) {
        case 'A':
            return Ids::A;
        case 'B':
            return Ids::B;
        case 'C':
            return Ids::C;
        case 'D':
            return Ids::D;
        case 'M':
            return Ids::Multi;
        case 'G':
            return Ids::Page;
        case 'P':
            return Ids::Purchase;
        case 'S':
            return Ids::SeasonPass;
    }
    ADD_FAILURE() << "no form for '" << c << "'";
    return 0;
}

// Keeps order and repeats, so "MM" gives the same id twice. An empty string gives an empty list,
// which is how a lone "?" checks for an empty queue.
std::vector<int> IdsOf(const std::string& letters) {
    std::vector<int> ids;
    for (char c : letters) ids.push_back(IdOf(c));
    return ids;
}

struct QueueCase {
    const char* name;
    // "X" asks for X queued, "X!" jumping the queue, "X~" not queued, "-X" closes X, "?XY" checks
    // that the queue holds X then Y ("?" alone: empty). A frame passes after every step.
    std::vector<std::string> steps;
    std::string opened;  // the forms that opened, in order
};

class DialogQueueTest : public ShellUiTest {};

TEST_F(DialogQueueTest, MutexDialogsOpenInQueueOrder) {
    // In the second case A opens, B and C wait, and D jumps ahead of both, so the queue reads D,
    // B, C. Closing A opens D and leaves B, C; the later closes open B and then C, hence "ADBC".
    // In the purchase case B stays queued after A and G have closed, because P is still showing.
    const std::vector<QueueCase> cases = {
        {"opens at once while no mutex form shows", {"A", "?"}, "A"},
        {"waits, jumpers first, one per close",
         {"A", "B", "C", "D!", "?DBC", "-A", "?BC", "-D", "-B", "-C"},
         "ADBC"},
        {"the latest jumper leads", {"A", "B!", "C!", "?CB"}, "A"},
        {"a waiting single-instance dialog is queued once", {"A", "B", "B", "?B", "-A", "?", "-B"}, "AB"},
        {"a multi-instance dialog waits once per request", {"A", "M", "M", "?MM", "-A", "-M", "-M"}, "AMM"},
        {"not queued when the caller says so", {"A", "B~", "?"}, "AB"},
        {"a showing dialog asked again opens again after its close", {"A", "A", "?A", "-A", "?"}, "AA"},
        {"a plain screen is never queued", {"A", "G", "?"}, "AG"},
        {"nothing passes the purchase success dialog",
         {"G", "A", "P", "B", "-A", "?B", "-G", "?B", "-P", "?"},
         "GAPB"},
        {"nothing passes the season pass screen", {"G", "A", "S", "B", "-A", "-G", "?B", "-S", "?"}, "GASB"},
        {"waits for every mutex form, also one opened past the queue",
         {"A", "B", "C~", "-A", "?B", "-C", "?"},
         "ACB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so each has to start with nothing open, queued or recorded
        // from the case before.
        CloseEverything();
        for (const std::string& step : c.steps) {
            SCOPED_TRACE(step);
            if (step[0] == '?') {
                EXPECT_EQ(QueuedIds(), IdsOf(step.substr(1)));
                // A check only reads the queue, so it moves on without running a frame.
                continue;
            }
            if (step[0] == '-') {
                UIExtension::CloseUIForm(ui, IdOf(step[1]));
            } else {
                // A plain letter queues without jumping. Only the second character is looked at,
                // so a step can carry one mark, not both.
                bool jump = step.size() > 1 && step[1] == '!';
                bool enqueue = !(step.size() > 1 && step[1] == '~');
                Open(IdOf(step[0]), {}, enqueue, jump);
            }
            Frames(1);
        }
        EXPECT_EQ(OpenedIds(), IdsOf(c.opened));
    }
}

// Open has three kinds of result: a positive serial for a form that is opening, -1 for a dialog
// that was queued or was already waiting, and no value for a request that was refused.
TEST_F(DialogQueueTest, ResultsTellOpenedQueuedAndRefused) {
    auto first = Open(Ids::A);
    ASSERT_TRUE(first.has_value());
    EXPECT_GT(*first, 0);
    Frames(1);
    EXPECT_EQ(Open(Ids::B), -1);
    EXPECT_EQ(Open(Ids::B), -1);  // dropped as a duplicate, still -1
    EXPECT_EQ(QueuedIds(), std::vector<int>{Ids::B});

    EXPECT_EQ(Open(Ids::Missing), std::nullopt);

    // A single-instance form that is open is not opened again and stays as it was.
    auto page = OpenNow(Ids::Page, std::string("first"));
    DrelkGame::UGuiForm* shown = Form(Ids::Page);
    EXPECT_EQ(Open(Ids::Page, std::string("second")), std::nullopt);
    Frames(1);
    // The same object, the same serial and a single instance together show that the second request
    // neither replaced nor reopened the form.
    EXPECT_EQ(Form(Ids::Page), shown);
    EXPECT_EQ(shown->Form()->SerialId(), *page);
    EXPECT_EQ(ui->GetUIForms("test/10000.json").size(), 1u);
    // And a form still loading counts as open.
    auto loading = Open(Ids::Purchase);
    EXPECT_TRUE(loading.has_value());
    // No frame has run since the first request, so that form is still loading.
    EXPECT_EQ(Open(Ids::Purchase), std::nullopt);
}

TEST_F(DialogQueueTest, WaitingDialogAlreadyOpenWhenItsTurnComesIsDropped) {
    OpenNow(Ids::A);
    Open(Ids::B);
    // B shows without going through the queue's record (the way the launch page is opened).
    ui->OpenUIForm("test/10047.json", "Dialog-0", 0, false, {}, Ids::B);
    Frames(1);
    // Cleared so that the check below sees only what closing A brings about. B's turn then comes,
    // but B is already showing, so it leaves the queue without a second opening.
    Opened().clear();
    Close(Ids::A);
    Frames(1);
    EXPECT_TRUE(QueuedIds().empty());
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(ui->GetUIForms("test/10047.json").size(), 1u);
}

TEST_F(DialogQueueTest, UITestingKeepsThreeFormsShut) {
    // The switch is global. The checks below are all EXPECT, which doesn't leave the test on
    // failure, so the line that turns it off is still reached.
    UITestingMode::s_On = true;
    for (int id : {10103, 10012, 10075}) EXPECT_EQ(Open(id), std::nullopt) << id;
    EXPECT_TRUE(ShowedIds().empty());
    EXPECT_TRUE(Open(Ids::Page).has_value());
    UITestingMode::s_On = false;
    // The same id opens once the switch is off, so it was the switch that kept it shut.
    EXPECT_TRUE(Open(10103).has_value());
}

// However a mutex dialog stops showing, it leaves the record and the dialog waiting behind it opens.
TEST_F(DialogQueueTest, EveryWayOutOfAFormClearsTheRecordAndStepsTheQueue) {
    // One way of ending A. The serial is passed along for the ways that need it; the others ignore
    // it.
    struct PathCase {
        const char* name;
        bool loadFirst;
        bool steppedInTheClose;  // the waiting dialog is asked for within the close itself
        std::function<void(Framework::UIComponent* ui, int serial)> end;
    };
    const std::vector<PathCase> cases = {
        {"its own close without fade", true, true,
         [](Framework::UIComponent* ui, int) { UIExtension::GetUIForm(ui, Ids::A)->Close(true); }},
        {"its own close with fade", true, false,
         [](Framework::UIComponent* ui, int) { UIExtension::GetUIForm(ui, Ids::A)->Close(false); }},
        {"closed by id", true, true,
         [](Framework::UIComponent* ui, int) { UIExtension::CloseUIForm(ui, Ids::A); }},
        {"closed by serial", true, true,
         [](Framework::UIComponent* ui, int serial) { ui->CloseUIForm(serial); }},
        {"all loaded forms closed", true, true,
         [](Framework::UIComponent* ui, int) { ui->CloseAllLoadedUIForms(); }},
        {"load cancelled by serial", false, false,
         [](Framework::UIComponent* ui, int serial) { ui->CloseUIForm(serial); }},
        {"all loads cancelled", false, false,
         [](Framework::UIComponent* ui, int) { ui->CloseAllLoadingUIForms(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloseEverything();
        ui->InstancePool().ReleaseAllUnused();  // so A has to load
        auto serial = Open(Ids::A);
        ASSERT_TRUE(serial.has_value());
        ASSERT_TRUE(ui->IsLoadingUIForm(*serial));
        // One frame finishes the load. Without it A is still loading, which is the state that the
        // cancelling cases need.
        if (c.loadFirst) Frames(1);
        // B waits in either state, because A counts from its request on and not from its
        // appearance.
        EXPECT_EQ(Open(Ids::B), -1);
        c.end(ui, *serial);
        // The other ways, the fading close and the cancelled loads, aren't checked at this point;
        // for them only the state after the wait counts.
        if (c.steppedInTheClose) {
            EXPECT_TRUE(QueuedIds().empty());
        }
        // Long enough for the fade to end and for B to load.
        Seconds(0.5);
        EXPECT_EQ(ShowedIds(), std::vector<int>{Ids::B});
        EXPECT_TRUE(QueuedIds().empty());
        EXPECT_NE(Form(Ids::B), nullptr);
        EXPECT_EQ(Form(Ids::A), nullptr);
    }
}

TEST_F(DialogQueueTest, FailedOpenLeavesNoStaleEntry) {
    failLoads = true;
    Open(Ids::A);
    EXPECT_EQ(Open(Ids::B), -1);  // A counts from the request on
    // Turned off before any frame runs. A's request still fails, while B, which starts loading
    // only after A has left the record, succeeds.
    failLoads = false;
    Frames(3);
    EXPECT_EQ(OpenedIds(), std::vector<int>{Ids::B});
    EXPECT_EQ(ShowedIds(), std::vector<int>{Ids::B});
    EXPECT_GE(CountLogs("failed to open"), 1);
}

TEST_F(DialogQueueTest, EveryCopyOfAMultiInstanceDialogCounts) {
    OpenNow(Ids::Multi);
    // The third argument skips the queue; otherwise this copy would wait behind the first one.
    OpenNow(Ids::Multi, {}, false);
    auto copies = ui->GetUIForms("test/10087.json");
    ASSERT_EQ(copies.size(), 2u);
    Open(Ids::B);
    auto* first = dynamic_cast<DrelkGame::UGuiForm*>(copies[0]->Logic());
    auto* second = dynamic_cast<DrelkGame::UGuiForm*>(copies[1]->Logic());

    first->Close(true);
    Frames(1);
    // One copy is still on the record, so B keeps waiting. It opens only when the second copy has
    // gone as well.
    EXPECT_TRUE(UIExtension::HasMutexUI(ui));
    EXPECT_EQ(QueuedIds(), std::vector<int>{Ids::B});

    second->Close(true);  // the other copy closes too: it is still on the record
    Frames(1);
    EXPECT_EQ(ui->GetUIForms("test/10087.json").size(), 0u);
    EXPECT_EQ(ShowedIds(), std::vector<int>{Ids::B});
}

TEST_F(DialogQueueTest, ShutdownOpensNothingThatWaits) {
    OpenNow(Ids::A);
    Open(Ids::B);
    Opened().clear();
    // The destruction happens within this call and takes A away while B is queued, yet that must
    // not count as B's turn.
    Engine::Object::DestroyImmediate(ui->gameObject());
    EXPECT_TRUE(Opened().empty());
}

}  // namespace
