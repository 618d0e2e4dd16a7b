// The gift offers on the home page's arrival, through the game's own services: the new player gift
// starts above level 6 and then comes back only on arrivals from the home scene while it runs.
#include <gtest/gtest.h>

#include "engine/io/Preferences.h"
#include "home/page/HomeArrivalPopups.h"
#include "shop/gifts/NewPlayerGiftManager.h"
#include "support/PlayerTestFixture.h"

using namespace DrelkGame;

namespace {

// The game's services with the player's level and origin set by the test.
class TestServices : public HomeArrivalServices {
  public:
    TestServices(int level, bool fromHome)
        : m_Game(HomeArrivalServices::Game(-1)), m_Level(level), m_Home(fromHome) {}
    int32_t CurrentLevel() override { return m_Level; }
    bool FromTileGame() override { return !m_Home; }
    bool FromHomeScene() override { return m_Home; }
    bool GetSetting(const std::string&) override { return true; }  // every guide seen
    void SetSetting(const std::string&) override {}
    bool Open(int32_t, std::any) override { return true; }
    bool NewPlayerGiftEntranceShown() override { return m_Game->NewPlayerGiftEntranceShown(); }
    void ShowNewPlayerGiftAndStartCountDown() override { m_Game->ShowNewPlayerGiftAndStartCountDown(); }
    double NewPlayerGiftCd() override { return m_Game->NewPlayerGiftCd(); }
    void ShowNewPlayerGiftPopup(int32_t source) override {
        ++popups;
        m_Game->ShowNewPlayerGiftPopup(source);
    }
    static inline int popups = 0;

  private:
    std::unique_ptr<HomeArrivalServices> m_Game;
    int m_Level;
    bool m_Home;
};

class GiftArrivalTest : public PlayerTest {
  protected:
    void TearDown() override {
        NewPlayerGiftManager::DestoryInstance();
        PlayerTest::TearDown();
    }
    void Arrive(int level, bool fromHome) {
        HomeArrivalPopups(std::make_unique<TestServices>(level, fromHome)).OnArrival();
    }
};

TEST_F(GiftArrivalTest, TheNewPlayerGiftStartsAboveLevelSixAndReturnsOnlyFromHome) {
    NewPlayerGiftManager::Instance()->Init();
    TestServices::popups = 0;
    Arrive(6, true);
    Seconds(1);
    EXPECT_FALSE(NewPlayerGiftManager::HasShownNewPlayerGiftEntrance());
    EXPECT_EQ(NewPlayerGiftManager::Instance()->CurrentCd(), 0);

    Arrive(7, false);
    EXPECT_TRUE(NewPlayerGiftManager::HasShownNewPlayerGiftEntrance());
    Seconds(0.3);
    EXPECT_EQ(NewPlayerGiftManager::Instance()->CurrentCd(), 0) << "it starts with its dialog, 0.5 s later";
    Seconds(0.5);
    EXPECT_NEAR(NewPlayerGiftManager::Instance()->CurrentCd(), 172800, 1);

    Arrive(7, false);  // back from a level: not again
    EXPECT_EQ(TestServices::popups, 0);
    Arrive(7, true);
    EXPECT_EQ(TestServices::popups, 1);
    NewPlayerGiftManager::Instance()->Kill();
    Arrive(7, true);
    EXPECT_EQ(TestServices::popups, 1);
}

}  // namespace
