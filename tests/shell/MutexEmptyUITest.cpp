/*
 * Checks phases that hold the screen through the mutex form: the begin action runs when that form
 * has loaded, and EndMutex runs the end action and closes it. Phases and mutex dialogs wait for
 * one another in turn. The tests compare the whole log, so a missing, doubled or misplaced call
 * shows up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/ShellUiFixture.h"
#include "shell/constant/Constant.h"
#include "shell/ui/MutexEmptyUI.h"

using namespace shelltest;
using DrelkGame::MutexEmptyUI;

namespace {

class MutexEmptyUITest : public ShellUiTest {
  protected:
    // A phase that logs "<name>+" when it begins and "<name>-" when it ends.
    void Start(const std::string& name, bool endAtOnce = false) {
        // The name is copied into both actions because they can run frames after Start has
        // returned.
        MutexEmptyUI::StartMutex(
            [this, name, endAtOnce] {
                log.push_back(name + "+");
                // Ends the phase from inside its own begin action; the "+" entry is already
                // written, so the order in the log still holds.
                if (endAtOnce) MutexEmptyUI::EndMutex();
            },
            [this, name] { log.push_back(name + "-"); });
    }
    bool MutexShowing() const { return Form(Ids::Mutex) != nullptr; }
    std::vector<std::string> log;
};

TEST_F(MutexEmptyUITest, PhaseBeginsOnceTheFormHasLoaded) {
    Start("p");
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"p+"});
    EXPECT_TRUE(MutexShowing());
    // The end action and the closing both happen inside this call, with no frame needed.
    MutexEmptyUI::EndMutex();
    EXPECT_EQ(log, (std::vector<std::string>{"p+", "p-"}));
    EXPECT_FALSE(MutexShowing());
}

TEST_F(MutexEmptyUITest, PhaseWaitsForTheShowingDialog) {
    OpenNow(Ids::A);
    Start("p");
    Frames(3);
    EXPECT_TRUE(log.empty());
    Close(Ids::A);
    EXPECT_EQ(log, std::vector<std::string>{"p+"});
}

TEST_F(MutexEmptyUITest, DialogAskedForDuringAPhaseOpensAfterItsEnd) {
    Start("p");
    Frames(1);
    Open(Ids::A);
    Frames(2);
    EXPECT_EQ(Form(Ids::A), nullptr);
    // The end action runs first, then the dialog is asked for.
    DrelkGame::EventManager::Instance().AddEventListener(
        DrelkGame::Constant::Event::UGUIFormOpen,
        DrelkGame::EventDelegate(static_cast<void*>(nullptr), "opened",
                                 [this](const DrelkGame::EventArgs& a) {
                                     // The first event argument is the form id as an int. Logging
                                     // it beside the phase marks makes the order of end action and
                                     // open request visible.
                                     log.push_back(std::to_string(std::any_cast<int>(a.at(0))));
                                 }));
    MutexEmptyUI::EndMutex();
    Frames(1);
    EXPECT_NE(Form(Ids::A), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"p+", "p-", std::to_string(Ids::A)}));
}

TEST_F(MutexEmptyUITest, EveryPhaseGetsItsTurn) {
    OpenNow(Ids::A);
    Start("p");
    Start("q");  // waits behind p instead of being lost
    Start("r");
    Open(Ids::B);
    // Close also runs a frame, enough for p to begin while q, r and B keep waiting.
    Close(Ids::A);
    EXPECT_EQ(log, std::vector<std::string>{"p+"});
    // Each round ends one phase, and its frame lets the next one load. The third round ends r,
    // which leaves room for B.
    for (int i = 0; i < 3; ++i) {
        MutexEmptyUI::EndMutex();
        Frames(1);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"p+", "p-", "q+", "q-", "r+", "r-"}));
    EXPECT_NE(Form(Ids::B), nullptr);
}

TEST_F(MutexEmptyUITest, PhaseThatEndsAtOnceLetsTheNextOneIn) {
    OpenNow(Ids::A);
    Start("p", true);
    Start("q", true);
    Open(Ids::B);
    Close(Ids::A);
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"p+", "p-", "q+", "q-"}));
    EXPECT_NE(Form(Ids::B), nullptr);
    EXPECT_FALSE(MutexShowing());
}

TEST_F(MutexEmptyUITest, EndWithoutAPhaseDoesNothing) {
    MutexEmptyUI::EndMutex();
    Frames(1);
    EXPECT_TRUE(log.empty());
    // A stray end must not put anything on show either.
    EXPECT_TRUE(ShowedIds().empty());
}

}  // namespace
