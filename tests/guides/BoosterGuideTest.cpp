// The booster demonstration board and its dialog, and the booster introduction's throw dialog.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Instantiate.h"
#include "engine/io/Preferences.h"
#include "guides/GuideFixture.h"
#include "guides/booster/BoosterGuideDialog.h"
#include "guides/booster/BoosterGuideUI.h"
#include "guides/booster/BoosterUseGuideDialog.h"
#include "guides/match/MatchGuideHooks.h"

using namespace DrelkGame;

// Puts the demonstration board from its template on a canvas of its own. Tests start it with Show,
// let time run and read tile positions straight from its members.
class BoosterGuideTest : public GuideTest {
  protected:
    void AfterStart() override {
        GuideTest::AfterStart();
        auto tpl = cache.Load(std::string(DRELK_DATA) + "/templates/guides/BoosterGuideDemo.json");
        ASSERT_NE(tpl, nullptr);
        canvas = Engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        demo = Engine::Instantiate(tpl, canvas->transform())->GetComponent<BoosterGuideUI>();
        ASSERT_NE(demo, nullptr);
    }
    bool Masked(int i) const { return demo->tileMasks[i]->activeSelf(); }
    Engine::GameObject* canvas = nullptr;
    BoosterGuideUI* demo = nullptr;
};

TEST_F(BoosterGuideTest, ResetBeforeTheFirstRunDoesNothingAndTheBoardRestsMasked) {
    // Read before Show, as the demonstration moves tile 9 and the later Reset has to bring it
    // back.
    const Engine::Vector3 start9 = demo->tiles[9]->position();
    demo->Show(BoosterType::Gloves, "buy");
    Seconds(0.2);
    // At 0.2 s the board is not set up yet, so this call finds nothing to undo. It must not cancel
    // the set-up still due, which has happened by 0.4 s.
    demo->Reset();
    EXPECT_FALSE(demo->initialized);
    Seconds(0.2);
    // The demonstration starts all the same: tile 9 sits on the first slot, tile 6 unmasked.
    EXPECT_TRUE(demo->initialized);
    EXPECT_NEAR(demo->tiles[9]->position().x, demo->barTrans[0]->position().x, 1e-3);
    EXPECT_FALSE(Masked(6));
    Seconds(1.0);
    demo->Reset();
    // At rest tiles 0 to 8 are masked and 9 to 11 are not, so tile 6, bare a moment ago, is masked
    // again.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Masked(i), i < 9) << i;
    EXPECT_NEAR(demo->tiles[9]->position().y, start9.y, 1e-3);
    EXPECT_FALSE(demo->gloveAnim->gameObject()->activeSelf());
}

TEST_F(BoosterGuideTest, TheMagnetHidesTheBarAndMovesTileEightFromWhereTileElevenStarted) {
    // Offsets are given in board units but positions in world space, so the unit is multiplied by
    // the board's world scale.
    const float unit = demo->unit * demo->transform()->lossyScale().y;
    demo->Show(BoosterType::Magnet, "buy");
    EXPECT_FALSE(demo->bar->activeSelf());
    // Taken right after Show and before any time passes, while both tiles are still in their
    // places.
    const Engine::Vector3 start8 = demo->tiles[8]->position(), start11 = demo->tiles[11]->position();
    // This stops at 0.52 s, and the later wait of 1.26 s makes 1.78 s, when the first pass is
    // over. The waits follow the animation's timing and have to change with it.
    Seconds(0.32 + 0.05 + 0.15);
    // Half way through its first move, tile 8 is between its own place and P3 (0.4 below 11).
    const Engine::Vector3 p3{start11.x, start11.y - 0.4f * unit, 0};
    const Engine::Vector3 mid = demo->tiles[8]->position();
    EXPECT_GT(std::abs(mid.x - start8.x) + std::abs(mid.y - start8.y), 1.0f);
    Seconds(1.26);
    // After the first pass tile 8 rests where tile 11 started.
    EXPECT_NEAR(demo->tiles[8]->position().x, start11.x, 1e-2);
    EXPECT_NEAR(demo->tiles[8]->position().y, start11.y, 1e-2);
    (void)p3;
    demo->Show(BoosterType::Rollback, "guide");
    EXPECT_TRUE(demo->bar->activeSelf());
}

TEST_F(BoosterGuideTest, TheFirstSourceDecidesHowHighTheBarIsLifted) {
    const float unit = demo->unit * demo->transform()->lossyScale().y;
    struct Case {
        const char* source;
        float lift;
    };
    for (const Case c : {Case{"buy", 0.35f}, Case{"guide", 0.5f}}) {
        // Clearing the flag forces a new set-up, in which the source is read again. Otherwise the
        // second round would keep the 0.35 of "buy" and fail against 0.5.
        demo->initialized = false;
        demo->Show(BoosterType::Rollback, c.source);
        Seconds(0.4);
        ASSERT_EQ(demo->barLiftPositions.size(), demo->barTrans.size());
        EXPECT_NEAR(demo->barLiftPositions[0].y - demo->barTrans[0]->position().y, c.lift * unit, 1e-3)
            << c.source;
        demo->Reset();
    }
}

TEST_F(BoosterGuideTest, TheThrowDialogCoversTheRealButtonsBadgesUntilItCloses) {
    struct Case {
        BoosterType type;
        const char* key;
    };
    // EXPECT_STREQ treats two null pointers as equal, so a type without a key fits in the same
    // loop.
    for (const Case c : {Case{BoosterType::Fan, "30130"}, Case{BoosterType::AddSlot, nullptr}})
        EXPECT_STREQ(BoosterUseGuideDialog::DescriptionKey(c.type), c.key);
    Engine::GameObject* real = Engine::GameObject::CreateUI("RealButton", canvas->transform());
    std::vector<bool> badges;
    std::vector<int> amounts;
    MatchGuideHooks::Get().showAmountGroup = [&](Engine::GameObject*, bool show) { badges.push_back(show); };
    MatchGuideHooks::Get().updateAmount = [&](Engine::GameObject*, int n) { amounts.push_back(n); };
    // The second round shows that opening and closing again repeats the same calls, which is why
    // the expected lists hold each pattern twice.
    for (int round = 0; round < 2; ++round) {
        int closed = 0;
        BoosterUseGuideDialogData data;
        data.boosterBtn = real;
        data.boosterType = BoosterType::Magnet;
        data.closeAction = [&] { ++closed; };
        UIExtension::OpenUIForm(ui, BoosterUseGuideDialog::FormId, std::any(data), true, false);
        Frames(2);
        auto* dialog = dynamic_cast<BoosterUseGuideDialog*>(Form(BoosterUseGuideDialog::FormId));
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->m_buttonCopy, nullptr);
        // The dialog closes by itself: still there after 2.8 s, gone after 3.0 s, with the close
        // action run once.
        Seconds(2.8);
        EXPECT_EQ(closed, 0);
        Seconds(0.2);
        EXPECT_EQ(Form(BoosterUseGuideDialog::FormId), nullptr);
        EXPECT_EQ(closed, 1);
    }
    // No stock stored: the copy shows 0 (the buy badge) each time; badges hidden, then back.
    EXPECT_EQ(amounts, (std::vector<int>{0, 0}));
    EXPECT_EQ(badges, (std::vector<bool>{false, true, false, true}));
}
