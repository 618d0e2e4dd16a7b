// The consecutive-success count and the weekend multiplier tag.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Text.h"
#include "events/WeekendMultTag.h"
#include "events/consecutive/ConsecutiveWinManager.h"
#include "support/PlayerTestFixture.h"

using namespace DrelkGame;

namespace {

// Covers two small parts that do not depend on each other: the saved count of wins in a row, with
// its level gate and gift icons, and the tag that writes a multiplier as rich text. The count
// lives in the preferences, so the tests set it there and read it back through the manager.
class SmallEventPartsTest : public PlayerTest {
  protected:
    void TearDown() override {
        ConsecutiveWinManager::DestroyInstance();
        PlayerTest::TearDown();
    }
};

TEST_F(SmallEventPartsTest, TheConsecutiveCountStaysWithin0To3AndALossEmptiesIt) {
    ConsecutiveWinManager& m = ConsecutiveWinManager::Instance();
    struct Case {
        int saved, add, after;
    };
    // The sum is clamped at both ends: 2 + 5 = 7 becomes 3, and 3 - 5 = -2 becomes 0.
    for (Case c : {Case{2, 5, 3}, {0, -1, 0}, {1, 1, 2}, {3, -5, 0}}) {
        // The same instance sees each new value, so the manager must read the stored count instead
        // of a copy of its own.
        Engine::Preferences::SetInt(ConsecutiveWinManager::kCountKey, c.saved);
        m.AddSuccessCount(c.add);
        EXPECT_EQ(m.GetSuccessCount(), c.after) << c.saved << " + " << c.add;
    }
    Engine::Preferences::SetInt(ConsecutiveWinManager::kCountKey, 2);
    m.AddSuccessCount(-1);
    m.ResetSuccessCount();
    KillAndRestart();
    EXPECT_EQ(ConsecutiveWinManager::Instance().GetSuccessCount(), 0) << "written at once";
    EXPECT_FALSE(ConsecutiveWinManager::IsOpenAtLevel(999999998));
    EXPECT_FALSE(ConsecutiveWinManager::IsOpenAtLevel(1));
    // The gate opens exactly at 999999999; one level below is still closed.
    EXPECT_TRUE(ConsecutiveWinManager::IsOpenAtLevel(999999999));
    // The icon number is the count plus one, from gift1 at 0 to gift4 at 3. Counts outside that
    // range, such as 7 and -1, fall back to gift1.
    for (auto [count, name] :
         {std::pair{0, "gift1"}, {1, "gift2"}, {3, "gift4"}, {7, "gift1"}, {-1, "gift1"}})
        EXPECT_STREQ(ConsecutiveWinManager::GiftSpriteName(count), name) << count;
}

TEST_F(SmallEventPartsTest, TheWeekendTagWritesTheMultiplierInItsShortestForm) {
    Engine::GameObject* go = Engine::GameObject::CreateUI("Tag");
    auto* text = go->AddComponent<Engine::Text>();
    text->SetText("template");
    auto* tag = go->AddComponent<WeekendMultTag>();
    EXPECT_EQ(tag->Multiply(), 0.0f);
    EXPECT_EQ(text->text(), "template") << "untouched before any multiplier";
    // The size applies to the x alone. A whole multiplier loses its decimals, while 1.5 keeps
    // them.
    tag->SetMultiply(3, 24);
    EXPECT_EQ(text->text(), "<size=24>x</size>3");
    EXPECT_EQ(tag->Multiply(), 3.0f);
    tag->SetMultiply(1.5f, 30);
    EXPECT_EQ(text->text(), "<size=30>x</size>1.5");
    EXPECT_EQ(tag->Rect(), go->rectTransform());
}

}  // namespace
