#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MatchUiFixture.h"
#include "foundations/io/CommandMessageLog.h"
#include "match/PuzzleMatchManager.h"
#include "match/RetainContinuePanel.h"
#include "match/dialogs/ExitGameDialog.h"
#include "player/proxy/InterAdProxy.h"
#include "shell/proxy/ProxyManager.h"

using namespace DrelkGame;

namespace {

// The exit dialog of a level: its continue pages one press at a time, confirm leaving (its block)
// or close (the level stays), and the interstitial only from the third lost level on.
class ExitGameDialogTest : public MatchUiTest {
  protected:
    static constexpr int kExit = ExitGameDialog::FormId;
    void AfterStart() override {
        MatchUiTest::AfterStart();
        provider->Add(kExit, "ui", "QuitGameDialog");
        PuzzleMatchManager::SetCurrentLevel(35);
    }
    void TearDown() override {
        RetainContinuePanel::Seam() = {};
        MatchUiTest::TearDown();
    }
    InterAdProxy& Inter() { return *ProxyManager::InterAdProxy(); }
    UGuiForm* Open() {
        ExitGameDialog::Open(35, [this] {
            ++confirmed;
            Inter().AddLevelPlayCount();  // the board books the level as lost
        });
        Frames(3);
        return Form(kExit);
    }
    // Whether the interstitial policy was asked to show one since the last call.
    bool AskedToShow() {
        const auto entries = CommandMessageLog::ReadEntries();
        const long n = std::count_if(entries.begin(), entries.end(), [](const std::string& e) {
            return e.find("检查插屏广告展示条件") != std::string::npos;
        });
        const bool asked = n > m_Asked;
        m_Asked = n;
        return asked;
    }
    int confirmed = 0;
    long m_Asked = 0;
};

TEST_F(ExitGameDialogTest, PagesThenLeaveOrStay) {
    auto& seam = RetainContinuePanel::Seam();
    seam.hasPiggyBank = [] { return true; };
    seam.piggyBankCoins = [] { return 500; };
    seam.coinRushShowInMatchGame = [] { return true; };
    seam.coinRushLevel = [] { return 3; };
    for (const char* button : {ExitGameDialog::ConfirmButton, ExitGameDialog::CloseButton}) {
        SCOPED_TRACE(button);
        const bool confirm = std::string(button) == ExitGameDialog::ConfirmButton;
        confirmed = 0;
        UGuiForm* d = Open();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(Shown(d, ExitGameDialog::LoseLifePath));
        Click(d, button);
        Frames(2);
        EXPECT_EQ(Form(kExit), d) << "the piggy bank page";
        Click(d, button);
        Frames(2);
        EXPECT_EQ(Form(kExit), d) << "the coin rush page";
        Click(d, button);
        Seconds(1);
        EXPECT_EQ(Form(kExit), nullptr);
        EXPECT_EQ(confirmed, confirm ? 1 : 0) << "only confirm runs the leaving block";
    }
    // Continue closes at any page; the next opening starts from the first page again.
    UGuiForm* d = Open();
    Click(d, ExitGameDialog::ConfirmButton);
    Click(d, ExitGameDialog::ContinueButton);
    Seconds(1);
    EXPECT_EQ(Form(kExit), nullptr);
    d = Open();
    Click(d, ExitGameDialog::ConfirmButton);
    Frames(2);
    EXPECT_EQ(Form(kExit), d) << "the piggy bank page again";
    EXPECT_EQ(confirmed, 0);
}

// failTime is read after the leaving block has counted the loss: confirm at 2 asks for an
// interstitial (3 when read), close at 2 does not, close at 3 does.
TEST_F(ExitGameDialogTest, TheInterstitialFromTheThirdLostLevel) {
    struct Case {
        const char* button;
        int failTime;
        bool asks;
    };
    for (Case c :
         {Case{ExitGameDialog::ConfirmButton, 2, true}, Case{ExitGameDialog::CloseButton, 2, false},
          Case{ExitGameDialog::CloseButton, 3, true}, Case{ExitGameDialog::ConfirmButton, 1, false}}) {
        SCOPED_TRACE(std::string(c.button) + " at " + std::to_string(c.failTime));
        Inter().GetSaveData().failTime = c.failTime;
        AskedToShow();
        UGuiForm* d = Open();
        ASSERT_NE(d, nullptr);
        Click(d, c.button);
        Seconds(1);
        EXPECT_EQ(Form(kExit), nullptr);
        EXPECT_EQ(AskedToShow(), c.asks);
    }
}

}  // namespace
