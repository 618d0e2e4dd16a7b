// The bank's skeleton on the shipped templates: the dialog drops a coin into a collecting bank and
// rocks a full one; the success cell plays at 1.5 times speed and breathes after a drop.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "events/EventComponents.h"
#include "events/EventSkeleton.h"
#include "events/piggybank/PiggyBankDialog.h"
#include "events/piggybank/PiggyBankDlgPanel.h"
#include "events/piggybank/PiggyBankManager.h"
#include "events/piggybank/PiggyBankSuccessCell.h"
#include "match/PuzzleMatchManager.h"
#include "support/ShippedDialogFixture.h"
#include "ui/UiComponents.h"

using namespace DrelkGame;

namespace {

// Checks which animation the piggy bank's skeleton is playing, in the dialog and in the success
// cell. The fixture starts the bank's manager at level 20, and the dialog picks its animation from
// that manager's data when it opens. A test that changes the bank therefore has to open the dialog
// again through OpenBank. The cell is built straight from its template and driven by hand.
class PiggyBankSkeletonTest : public ShippedDialogTest {
  protected:
    static constexpr int kId = 10161;

    PiggyBankSkeletonTest() : ShippedDialogTest(kId, "PiggyBankDialog") {}
    void SetUp() override {
        RegisterUiComponents();
        RegisterEventComponents();
        ShippedDialogTest::SetUp();
    }
    void TearDown() override {
        PiggyBankManager::DestoryInstance();
        ShippedDialogTest::TearDown();
    }
    void AfterStart() override {
        ShippedDialogTest::AfterStart();
        PuzzleMatchManager::SetCurrentLevel(20);
        PiggyBankManager::Instance()->Init();
    }
    // The bank's skeleton on a freshly opened dialog.
    Engine::SkeletonGraphic* OpenBank() {
        // A form left open from an earlier call is closed and given a frame to go, so the skeleton
        // returned belongs to a new dialog.
        UIExtension::CloseUIForm(ui, kId);
        Frames(1);
        UIExtension::OpenUIForm(ui, kId, {}, true, false);
        Frames(2);
        auto* dialog = dynamic_cast<PiggyBankDialog*>(Form(kId));
        // A missing dialog or panel comes back as null, which the callers assert on before they
        // use the skeleton.
        if (!dialog || !dialog->Panel()) return nullptr;
        return EventSkeleton::At(dialog->Panel()->transform(), dialog->Panel()->piggyBankSpine);
    }
};

TEST_F(PiggyBankSkeletonTest, TheDialogDropsACoinWhileCollectingAndRocksAFullBank) {
    Engine::SkeletonGraphic* bank = OpenBank();
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->skeletonData()->name(), "piggy_bank");
    for (const char* name : {"fall", "fall1", "idle"})
        EXPECT_NE(bank->skeletonData()->FindAnimation(name), nullptr) << name;
    EXPECT_EQ(EventSkeleton::Current(bank), "fall");

    // Each booked win brings the bank closer to its cap. At 80 coins a win, a cap of 400 takes
    // five.
    while (!PiggyBankManager::Instance()->Data()->isFull)
        PiggyBankManager::Instance()->LevelSuccessAddProgress();
    bank = OpenBank();
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(EventSkeleton::Current(bank), "fall1");
    // A drop would have given way to another animation by now, as the cell's does.
    Seconds(2);
    EXPECT_EQ(EventSkeleton::Current(bank), "fall1") << "the full bank rocks on";
}

TEST_F(PiggyBankSkeletonTest, TheSuccessCellBreathesAfterADropAtOneAndAHalfTimesSpeed) {
    auto tmpl = cache.Load(std::string(DRELK_DATA) + "/ui/PiggyBankSuccessCell.json");
    ASSERT_NE(tmpl, nullptr);
    Engine::GameObject* go = Engine::Instantiate(*tmpl);
    ASSERT_NE(go, nullptr);
    auto* cell = go->GetComponent<PiggyBankSuccessCell>();
    ASSERT_NE(cell, nullptr);
    Engine::SkeletonGraphic* bank = EventSkeleton::At(go->transform(), cell->moneyBoxSpine);
    ASSERT_NE(bank, nullptr);
    EventSkeleton::Play(bank, "fall", false);
    // At 1.5 times speed, 0.3 s plays 0.45 s of the 0.6 s animation, so it is still falling.
    Seconds(0.3);
    EXPECT_EQ(EventSkeleton::Current(bank), "fall");
    // After 0.5 s in all, 0.75 s has been played and the drop is over. At normal speed it would
    // still be running, so this check depends on the speed.
    Seconds(0.2);  // "fall" lasts 0.6 s, 0.4 s at this speed
    EXPECT_EQ(EventSkeleton::Current(bank), "idle");
    Engine::Object::Destroy(go);
}

}  // namespace
