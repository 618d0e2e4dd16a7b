/*
 * Checks the pages that tell a player what is lost by giving up: their order, which are skipped,
 * their texts, and how the revive dialog steps through them. The panel asks its questions through
 * a shared set of service functions, which the fixture answers from one Events value. A test
 * therefore changes that value and opens the panel again to get another case. Decline makes one
 * refusal and turns the outcome into a page name, and Walk strings several together. The last test
 * drives the same pages through the dialog's close button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchUiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "match/LevelFlow.h"
#include "match/PuzzleMatchManager.h"
#include "match/RetainContinuePanel.h"
#include "match/dialogs/MatchGameAddStepDialog.h"
#include "match/dialogs/RetainContinueLink.h"

using DrelkGame::MatchGameAddStepDialog;
using DrelkGame::PuzzleMatchManager;
using DrelkGame::RetainContinuePanel;

namespace {

// The events as a test sets them.
struct Events {
    // By default no event applies, so a test switches on just what it needs.
    bool piggy = false, crown = false, collect = false, collectCompletes = false, coinRush = false,
         streak = false, streakRetryOpens = false;
    // The next streak step lies before the box step by default, so the two are distinct unless a
    // test makes them equal.
    int coinRushLevel = 1, streakNext = 2, streakBox = 5, crowns = 2;
};

class ContinuePanelTest : public MatchUiTest {
  protected:
    void SetUp() override {
        MatchUiTest::SetUp();
        // A reference to state that all tests share, so it is emptied before being filled and
        // nothing set earlier can answer for this test.
        RetainContinuePanel::Services& s = RetainContinuePanel::Seam();
        s = {};
        // The functions read the fixture's value when called, not now, so a test may change it at
        // any time after SetUp. They hold a pointer to the fixture, which is why TearDown has to
        // remove them.
        s.hasPiggyBank = [this] { return ev.piggy; };
        s.piggyBankCoins = [] { return 1200; };
        s.piggyBankDiamonds = [] { return 30; };
        s.couldGetCrown = [this] { return ev.crown; };
        s.crownsThisLevel = [this] { return ev.crowns; };
        s.hasCollect = [this] { return ev.collect; };
        s.showCollectProgressContinue = [this](int) { return ev.collectCompletes; };
        s.coinRushShowInMatchGame = [this] { return ev.coinRush; };
        s.coinRushLevel = [this] { return ev.coinRushLevel; };
        // Counts its calls and reports that the dialog opened, so the test can tell how often a
        // give-up led to it.
        s.coinRushCheckFailShowDialog = [this] {
            ++coinRushFailDialogs;
            return true;
        };
        s.streakWinShowInMatchGame = [this] { return ev.streak; };
        s.streakNextLevel = [this] { return ev.streakNext; };
        s.streakNextBoxLevel = [this] { return ev.streakBox; };
        s.streakCheckShowRetryDialog = [this] { return ev.streakRetryOpens; };
        s.hideBanner = [this] { ++bannerHides; };
        // Three keys return texts with the markup and placeholders that the panel has to work on.
        // Any other key comes back in brackets, so a check can see which key was used without a
        // dictionary.
        s.localize = [](const std::string& key) -> std::string {
            if (key == "30207") return "lose <color=#FFFBF2>{item}</color>";
            if (key == "30208")
                return "lose <color=#FFFBF2>{item1}</color> and <color=#FFFBF2>{item2}</color>";
            if (key == "30657") return "win 10000 coins";
            return "[" + key + "]";
        };
    }
    void TearDown() override {
        RetainContinuePanel::Seam() = {};
        // Puts the shared link back to its default, so what a test installs for the revive dialog
        // does not reach the next one.
        DrelkGame::RetainContinueLink::Get() = DrelkGame::RetainContinueLink();
        MatchUiTest::TearDown();
    }
    RetainContinuePanel* Panel() {
        Engine::GameObject* host = Engine::GameObject::CreateUI("Dialog");
        RetainContinuePanel* panel = RetainContinuePanel::FindOrCreate(*host, "");
        panel->OnOpen();
        return panel;
    }
    // One decline: the page shown after it ("events", ..., "give up", "give up now", "none").
    std::string Decline(RetainContinuePanel* p) {
        // Both start as true, so a false seen afterwards was set by the call. A false result means
        // nothing is left to do, invoke still true means the player gives up, and invoke false
        // means that a page is shown instead.
        bool immediately = true, invoke = true;
        if (!p->TryRetainContinue(immediately, invoke)) return "none";
        if (invoke) return immediately ? "give up now" : "give up";
        static const char* pages[] = {"events", "collect", "coin rush", "win streak"};
        EXPECT_EQ(p->retainStage >= 0 && p->retainStage <= 3, true);
        Engine::GameObject* shown[] = {p->continueContent.get(), p->collectProgressContinue.get(),
                                       p->coinRushContinue.get(), p->winStreakContinue.get()};
        // Exactly one page may be active, the one that retainStage names; a page left on from the
        // step before would fail here.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(shown[i]->activeSelf(), i == p->retainStage) << i;
        return pages[p->retainStage];
    }
    std::vector<std::string> Walk(RetainContinuePanel* p, int declines) {
        std::vector<std::string> seen;
        for (int i = 0; i < declines; ++i) seen.push_back(Decline(p));
        return seen;
    }

    Events ev;
    int coinRushFailDialogs = 0, bannerHides = 0;
};

TEST_F(ContinuePanelTest, PagesComeInTheirOrderSkipWhatDoesNotApplyAndEndOnce) {
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        int level;
        Events ev;
        V expected;
    };
    Events none, piggyRush, rushOnly, all, streakTakesOver;
    piggyRush.piggy = piggyRush.coinRush = true;
    rushOnly = piggyRush;
    all.piggy = all.crown = all.collectCompletes = all.coinRush = all.streak = true;
    streakTakesOver.streak = streakTakesOver.streakRetryOpens = true;
    for (const Case& c : {
             Case{"no event", 20, none, V{"give up", "none", "none"}},
             Case{"piggy bank and coin rush", 20, piggyRush, V{"events", "coin rush", "give up", "none"}},
             Case{"piggy bank at level 16", 16, piggyRush, V{"events", "coin rush", "give up", "none"}},
             Case{"no piggy bank below 16", 15, rushOnly, V{"coin rush", "give up", "none"}},
             Case{"every page", 30, all, V{"win streak", "give up", "none"}},
             Case{"the retry dialog takes over", 20, streakTakesOver,
                  V{"win streak", "give up now", "give up now"}},
         }) {
        PuzzleMatchManager::SetCurrentLevel(c.level);
        // Has to be set before Panel, which opens the panel at once.
        ev = c.ev;
        RetainContinuePanel* p = Panel();
        // This case shows four pages. The first three are walked here, so its expected list starts
        // at the fourth, the win streak.
        if (std::string(c.name) == "every page") {
            EXPECT_EQ(Walk(p, 3), (V{"events", "collect", "coin rush"})) << c.name;
        }
        EXPECT_EQ(Walk(p, static_cast<int>(c.expected.size())), c.expected) << c.name;
        // A new opening walks the pages again from the first.
        p->OnOpen();
        // -1 stands for "before the first page".
        EXPECT_EQ(p->retainStage, -1);
        EXPECT_TRUE(p->canRetain);
    }
    // The coin rush dialog opened in its fail mode at each give-up with a coin rush, hiding the banner.
    EXPECT_EQ(coinRushFailDialogs, 4);
    EXPECT_EQ(bannerHides, 4);
}

TEST_F(ContinuePanelTest, CellsAndTextsNameWhatIsAtStake) {
    PuzzleMatchManager::SetCurrentLevel(15);
    ev.piggy = true;
    RetainContinuePanel* p = Panel();
    // The service says there is a piggy bank, but level 15 is below the limit of 16, so the panel
    // has to refuse it.
    EXPECT_FALSE(p->HasPiggyBank());
    EXPECT_FALSE(p->moneyBoxCell->activeSelf());

    PuzzleMatchManager::SetCurrentLevel(20);
    p->OnOpen();
    EXPECT_TRUE(p->moneyBoxCell->activeSelf());
    EXPECT_FALSE(p->fantasyPassV2Cell->activeSelf());
    // Two changes to the text are checked at once: {item} is filled in, and the colour FFFBF2
    // becomes FFF690.
    EXPECT_EQ(p->txtContinueTip->text(), "lose <color=#FFF690>[30218]</color>");

    ev.crown = true;
    ev.collect = true;
    p->OnOpen();
    // With two things at stake the panel takes the text with two placeholders. The collect event
    // is on as well but is shown by its own cell, not named in this line.
    EXPECT_EQ(p->txtContinueTip->text(),
              "lose <color=#FFF690>[30218]</color> and <color=#FFF690>[30224]</color>");
    EXPECT_EQ(p->fantasyPassCrowns->text(), "✖2");
    EXPECT_TRUE(p->collectCell->activeSelf());
    EXPECT_EQ(p->collectNumtxt->text(), "0");
    // A collect step that this attempt completes gets its own page, not the small cell.
    ev.collectCompletes = true;
    p->OnOpen();
    EXPECT_FALSE(p->collectCell->activeSelf());

    ev = {};
    ev.coinRush = true;
    ev.coinRushLevel = 3;
    ev.streak = true;
    ev.streakNext = ev.streakBox = 5;
    p->OnOpen();
    // Neither piggy bank nor crown is on now, so the events page is skipped and the walk begins at
    // the coin rush.
    EXPECT_EQ(Walk(p, 2), (std::vector<std::string>{"coin rush", "win streak"}));
    EXPECT_EQ(p->textCoinRushLevel->text(), "<color=#F05692>3</color>/7");
    EXPECT_EQ(p->textCoinRushReward->text(), "win 10000 coins");
    EXPECT_EQ(p->textCoinRushTip->text(), "[30656]");
    // The pages' own words are the player's language too.
    auto words = [](Engine::GameObject* page, const char* path) {
        return page->transform()->Find(path)->gameObject()->GetComponent<Engine::Text>()->text();
    };
    EXPECT_EQ(words(p->continueContent.get(), "Title"), "[36025]");
    EXPECT_EQ(words(p->coinRushContinue.get(), "Title"), "[36011]");
    EXPECT_EQ(words(p->winStreakContinue.get(), "Title"), "[36027]");
    EXPECT_EQ(words(p->winStreakContinue.get(), "Box/Caption"), "[36029]");
    // The next step is itself a box step: only the box line shows.
    EXPECT_FALSE(p->winStreakNextLevel->activeSelf());
    EXPECT_EQ(p->txtWinStreakNextBox->text(), "5");
    ev.streakBox = 10;
    // Opened again so that the walk restarts and the page is built with the new box step. The next
    // step is 5 and the box step 10, so the line for the next step has to show too.
    p->OnOpen();
    Walk(p, 2);
    EXPECT_TRUE(p->winStreakNextLevel->activeSelf());
    EXPECT_EQ(p->txtWinStreakNextLevel->text(), "5");
}

TEST_F(ContinuePanelTest, TheReviveDialogWalksThePagesBeforeGoingHome) {
    RetainContinuePanel::InstallInReliveDialog();
    // The lowest level with a piggy bank. Two pages apply, events and coin rush, so the third
    // press of the close button is the one that gives up.
    PuzzleMatchManager::SetCurrentLevel(16);
    ev.piggy = ev.coinRush = true;
    auto data = std::make_shared<DrelkGame::ReliveDialogData>();
    data->callback = [this] { ++calls["lost"]; };
    DrelkGame::UIExtension::OpenUIForm(ui, kRelive, data, true, false);
    Frames(2);
    auto* d = dynamic_cast<MatchGameAddStepDialog*>(Form(kRelive));
    ASSERT_NE(d, nullptr);
    Seconds(0.8);
    const std::string panel = "Panel/RetainContinuePanel/";
    Click(d, MatchGameAddStepDialog::closeButton);
    EXPECT_TRUE(Shown(d, panel + RetainContinuePanel::continueContentPath));
    // A page was shown instead of giving up, so the loss must not be reported yet.
    EXPECT_EQ(calls["lost"], 0);
    Click(d, MatchGameAddStepDialog::closeButton);
    EXPECT_TRUE(Shown(d, panel + RetainContinuePanel::coinRushContinuePath));
    EXPECT_FALSE(Shown(d, panel + RetainContinuePanel::continueContentPath));
    Click(d, MatchGameAddStepDialog::closeButton);
    // No page is left: the loss is reported, and the same dialog stays open with its retry panel.
    EXPECT_EQ(calls["lost"], 1);
    EXPECT_TRUE(Shown(d, MatchGameAddStepDialog::retryPanel));
    EXPECT_FALSE(Shown(d, panel + RetainContinuePanel::coinRushContinuePath));
    Click(d, MatchGameAddStepDialog::retryCloseButton);
    Frames(2);
    EXPECT_EQ(Form(kRelive), nullptr);
    // Closing the retry panel ends the dialog but must not report the loss a second time.
    EXPECT_EQ(calls["lost"], 1);
    EXPECT_EQ(Engine::Preferences::GetInt(DrelkGame::LevelFlow::kGameToHomeCount, 0), 1);

    // Opened again for the next level: the walk starts over.
    DrelkGame::UIExtension::OpenUIForm(ui, kRelive, data, true, false);
    Frames(2);
    // Looked up afresh, because the earlier pointer belongs to the dialog that was closed.
    d = dynamic_cast<MatchGameAddStepDialog*>(Form(kRelive));
    ASSERT_NE(d, nullptr);
    Seconds(0.8);
    Click(d, MatchGameAddStepDialog::closeButton);
    EXPECT_TRUE(Shown(d, panel + RetainContinuePanel::continueContentPath));
}

}  // namespace
