// The arrival popups: their order, the once-only marks, the wardrobe trial that stops the rest and
// the second run after the oops reward dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "home/page/HomeArrivalPopups.h"

namespace DrelkGame {
namespace {

// The game as the popups see it; every call that shows something is written to `log`.
struct World {
    int32_t level = 1;
    bool fromTileGame = true;
    bool fromHomeScene = false;
    std::set<std::string> settings;
    bool piggyEnabled = false;
    bool piggyShown = false;
    bool piggyAfterFull = false;
    bool wardrobeTrial = false;
    bool fromWardrobe = false;
    bool oops = false;
    bool oopsDialog = false;
    int32_t oopsCoins = 0;
    int32_t coins = 0;
    bool streakReward = false;
    bool vibeRunning = false;
    bool discountShown = false;
    bool collectNewPhase = false;
    bool collectOver = false;
    bool collectGuideDue = false;
    std::function<void()> oopsClose;
    std::set<int32_t> missingForms;  // forms that do not ship
    std::vector<std::string> log;
};

class FakeServices : public HomeArrivalServices {
  public:
    explicit FakeServices(World& w) : w(w) {}
    int32_t CurrentLevel() override { return w.level; }
    bool FromTileGame() override { return w.fromTileGame; }
    bool FromHomeScene() override { return w.fromHomeScene; }
    bool GetSetting(const std::string& key) override { return w.settings.count(key) > 0; }
    void SetSetting(const std::string& key) override { w.settings.insert(key); }
    bool Open(int32_t formId, std::any data) override {
        if (w.missingForms.count(formId)) return false;
        const auto* text = std::any_cast<std::string>(&data);
        w.log.push_back("open " + std::to_string(formId) + (text ? " " + *text : ""));
        return true;
    }
    void OpenOopsReward(std::function<void()> onClose) override {
        w.log.push_back("oops dialog");
        w.oopsClose = std::move(onClose);
    }
    bool OopsPending() override { return w.oops; }
    void ResetOopsKey() override { w.oops = false; }
    bool OopsDialogGroup() override { return w.oopsDialog; }
    int32_t TakeOopsRewardCount() override { return std::exchange(w.oopsCoins, 0); }
    void AddCoins(int32_t c) override { w.coins += c; }
    void ShowHomeGuides() override { w.log.push_back("guides"); }
    bool TryShowWardrobeTrial() override {
        if (w.wardrobeTrial) w.log.push_back("wardrobe trial");
        return w.wardrobeTrial;
    }
    bool FromWardrobe() override { return w.fromWardrobe; }
    void ClearFromWardrobe() override { w.fromWardrobe = false; }
    bool PiggyBankEnabled() override { return w.piggyEnabled; }
    bool PiggyPopupShown() override { return w.piggyShown; }
    void SetPiggyPopupShown() override { w.piggyShown = true; }
    bool TakePiggyAfterFull() override { return std::exchange(w.piggyAfterFull, false); }
    bool StreakWinHasReward() override { return w.streakReward; }
    void StreakWinCheckEndAndStart() override { w.log.push_back("streak check"); }
    void CoinRushCheckShowStart() override { w.log.push_back("coin rush"); }
    bool DiscountStoreShown() override { return w.discountShown; }
    void SetDiscountStoreShown() override { w.discountShown = true; }
    bool VibeThemeRunning() override { return w.vibeRunning; }
    std::any VibeThemePackData() override { return std::string("phase pack"); }
    bool TakeTileCollectNewPhase() override { return std::exchange(w.collectNewPhase, false); }
    bool TileCollectOver() override { return w.collectOver; }
    void TileOverState(int32_t diff) override {
        w.collectOver = false;
        w.log.push_back("over state " + std::to_string(diff));
    }
    void OpenTileCollectOver(bool thenGathering) override {
        w.log.push_back(thenGathering ? "open 10181 then 10177" : "open 10181");
    }
    bool TileCollectGuideDue() override { return w.collectGuideDue; }
    void ShowTileCollectGuide() override {
        w.collectGuideDue = false;
        w.log.push_back("collect guide");
    }

  private:
    World& w;
};

std::vector<std::string> Arrive(World& w) {
    w.log.clear();
    HomeArrivalPopups(std::make_unique<FakeServices>(w)).OnArrival();
    return w.log;
}

using Log = std::vector<std::string>;

TEST(HomeArrivalPopupsTest, BoosterIntroductionsOnceAtTheirLevels) {
    struct Case {
        int32_t level;
        const char* setting;  // nullptr: no introduction at this level
    };
    const Case cases[] = {{4, "Introduce4"},   {8, "Introduce8"}, {9, "Introduce9"},
                          {10, "Introduce10"}, {5, nullptr},      {15, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        World w;
        w.level = c.level;
        const Log first = Arrive(w);
        const bool opened = std::count(first.begin(), first.end(), "open 10152") == 1;
        EXPECT_EQ(opened, c.setting != nullptr);
        if (c.setting) EXPECT_TRUE(w.settings.count(c.setting));
        const Log again = Arrive(w);
        EXPECT_EQ(std::count(again.begin(), again.end(), "open 10152"), 0) << "the mark keeps it once";
    }
    // A form that does not ship leaves the mark unspent, so it shows once it ships.
    World w;
    w.level = 4;
    w.missingForms = {10152};
    Arrive(w);
    EXPECT_FALSE(w.settings.count("Introduce4"));
    w.missingForms.clear();
    const Log shipped = Arrive(w);
    EXPECT_EQ(std::count(shipped.begin(), shipped.end(), "open 10152"), 1);
    EXPECT_TRUE(w.settings.count("Introduce4"));
}

TEST(HomeArrivalPopupsTest, PiggyBankAtLevelFifteenOnceThenItsLaterCases) {
    World w;
    w.level = 15;
    w.piggyEnabled = true;
    EXPECT_EQ(Arrive(w), (Log{"guides", "open 10161", "streak check", "coin rush"}));
    EXPECT_TRUE(w.piggyShown);
    // The second arrival at 15 goes on to the full bank after a level.
    w.piggyAfterFull = true;
    EXPECT_EQ(Arrive(w), (Log{"guides", "open 10161", "streak check", "coin rush"}));
    EXPECT_EQ(Arrive(w), (Log{"guides", "streak check", "coin rush"}));
    // Back from the wardrobe the bank stays shut and the coin rush check is skipped, once.
    w.piggyAfterFull = true;
    w.fromWardrobe = true;
    EXPECT_EQ(Arrive(w), (Log{"guides", "streak check"}));
    EXPECT_FALSE(w.fromWardrobe);
}

TEST(HomeArrivalPopupsTest, OrderAndTheWardrobeTrialStopsTheRest) {
    World w;
    w.level = 4;
    w.streakReward = true;
    EXPECT_EQ(Arrive(w), (Log{"guides", "open 10152", "open 10184", "coin rush"}));
    World trial;
    trial.level = 8;
    trial.wardrobeTrial = true;
    trial.fromWardrobe = true;
    EXPECT_EQ(Arrive(trial), (Log{"guides", "wardrobe trial"}));
    EXPECT_TRUE(trial.fromWardrobe) << "a stopped run leaves the mark";
    EXPECT_FALSE(trial.settings.count("Introduce8"));
}

TEST(HomeArrivalPopupsTest, OopsRewardRunsTheListAgainWhenItsDialogCloses) {
    World w;
    w.oops = true;
    w.oopsDialog = true;
    w.oopsCoins = 30;
    EXPECT_EQ(Arrive(w), (Log{"oops dialog", "guides", "streak check", "coin rush"}));
    EXPECT_EQ(w.coins, 30);
    ASSERT_TRUE(w.oopsClose);
    w.log.clear();
    w.oopsClose();
    EXPECT_EQ(w.log, (Log{"guides", "streak check", "coin rush"}));
    EXPECT_EQ(Arrive(w), (Log{"guides", "streak check", "coin rush"})) << "the oops key was reset";
    EXPECT_EQ(w.coins, 30);
}

// While the vibe pack is on sale it opens, with its phase's data, where the discount store would.
TEST(HomeArrivalPopupsTest, TheVibePackTakesTheDiscountStoresPlaceWhileOnSale) {
    for (bool vibe : {false, true}) {
        SCOPED_TRACE(vibe);
        World w;
        w.level = 19;
        w.vibeRunning = vibe;
        const Log log = Arrive(w);
        EXPECT_EQ(std::count(log.begin(), log.end(), "open 10182 phase pack"), vibe ? 1 : 0);
        EXPECT_EQ(std::count(log.begin(), log.end(), "open 10072"), vibe ? 0 : 1);
        EXPECT_TRUE(w.discountShown);
    }
}

TEST(HomeArrivalPopupsTest, TheTileCollectGuideComesFirstAndAPhasesEndShowsBeforeItsNextPhase) {
    World w;
    w.collectGuideDue = true;
    EXPECT_EQ(Arrive(w), (Log{"collect guide", "guides", "streak check", "coin rush"}));
    EXPECT_EQ(Arrive(w), (Log{"guides", "streak check", "coin rush"})) << "once";
    // A new phase after an ended one not shown: the over dialog of the previous phase, then the
    // gathering dialog.
    w.collectNewPhase = true;
    w.collectOver = true;
    EXPECT_EQ(Arrive(w),
              (Log{"guides", "over state 1", "open 10181 then 10177", "streak check", "coin rush"}));
    // A new phase whose previous end was shown: the gathering dialog alone.
    w.collectNewPhase = true;
    EXPECT_EQ(Arrive(w), (Log{"guides", "open 10177", "streak check", "coin rush"}));
    // A phase that ended while the game ran: its over dialog alone.
    w.collectOver = true;
    EXPECT_EQ(Arrive(w), (Log{"guides", "over state 0", "open 10181", "streak check", "coin rush"}));
}

}  // namespace
}  // namespace DrelkGame
