/*
 * Checks that the daily exchange count resets by the server's day, and only once the server clock
 * is synchronised.
 */
#include <gtest/gtest.h>

#include "foundations/time/ServerClock.h"
#include "foundations/time/TimeUtility.h"
#include "player/user/CPPUserLayerManager.h"
#include "support/PlayerTestFixture.h"

using namespace DrelkGame;

namespace {

class CPPUserLayerManagerTest : public PlayerTest {
  protected:
    // The server clock is a singleton: left synchronised, it would change how the next test
    // starts.
    void TearDown() override {
        ServerClock::Instance().Clear();
        PlayerTest::TearDown();
    }
    CPPUserLayerManager& Layer() { return CPPUserLayerManager::Instance(); }
};

TEST_F(CPPUserLayerManagerTest, TheExchangeCountStartsAgainOnANewServerDay) {
    EXPECT_FALSE(Layer().DiamondExchange() || Layer().HasBoardBooster() || Layer().HasBottomBooster() ||
                 Layer().HasMultiBottomBooster());
    // Not synchronised: the count never resets and writes leave the stamp alone.
    Layer().SetCombinationExchangeNum(4);
    EXPECT_FALSE(Settings().HasSetting(CPPUserLayerManager::kUseCombinationTiemStamp));
    // Three days pass and the count still reads 4, as there is no stamp to compare with.
    clock->Advance(3 * 86400.0);
    EXPECT_EQ(Layer().CombinationExchangeNum(), 4);

    // The server's day starts 3 hours into the device's.
    ServerClock::Instance().Synchronise(TimeUtility::GetUnixNow(true) + 3 * 3600);
    Layer().SetCombinationExchangeNum(2);
    EXPECT_EQ(Layer().CombinationExchangeNum(), 2);
    clock->Advance(6 * 3600.0);
    EXPECT_EQ(Layer().CombinationExchangeNum(), 2) << "the same server day";
    // Now 26 hours after the write, so the day has changed whatever the hour was, and the count
    // reads 0.
    clock->Advance(20 * 3600.0);
    EXPECT_EQ(Layer().CombinationExchangeNum(), 0);
}

}  // namespace
