// The story gift asked of our game server on loopback: an offer that opens, an answer without a
// gift that keeps the saved one, and a disabled one that ends the countdown.
#include <gtest/gtest.h>

#include <filesystem>

#include "net/NetFixture.h"
#include "player/proxy/StoryGiftProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shop/gifts/StoryGiftManager.h"

using namespace DrelkGame;

namespace {

class StoryGiftServerTest : public NetTest {
  protected:
    void TearDown() override {
        StoryGiftManager::SetStoryPositionSource(nullptr);
        StoryGiftManager::DestoryInstance();
        NetTest::TearDown();
    }
    void Serve(const char* fixture) {
        std::filesystem::copy_file(std::string(DRELK_FIXTURES) + "/shop/" + fixture,
                                   server->Folder() / "files" / "story_gift.json",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Asks once and waits for the answer to be taken (the last answer's time is set).
    bool Ask() {
        StoryGiftManager::SetLastRemmondTimeStamp(0);
        StoryGiftManager::Instance()->ReqNewStoryGift();
        return Until([] { return StoryGiftManager::LastRemmondTimeStamp() != 0; });
    }
    StoryGiftConfigModel& Saved() { return ProxyManager::StoryGift()->Model(); }
};

TEST_F(StoryGiftServerTest, AnAnswerOpensTheOfferAndKeepsTheDevicesTriggers) {
    StartServer();
    StoryGiftConfigModel trigger;
    trigger.enable = true;
    trigger.coin_num = 800;
    trigger.line_id = 2;
    trigger.line_sequence = 4;
    ProxyManager::StoryGift()->UpdateConfig(trigger);
    StoryGiftManager* story = StoryGiftManager::Instance();
    story->Init();

    Serve("story_gift_offer.json");
    ASSERT_TRUE(Ask());
    ASSERT_TRUE(Saved().gift.has_value());
    EXPECT_EQ(Saved().gift->purchase_id, "com.drelk.tiles.story_gift_1");
    EXPECT_EQ(Saved().gift->prizes.size(), 3u);
    EXPECT_EQ(Saved().coin_num, 800);  // the device's, not the server's 0
    EXPECT_EQ(Saved().line_id, 2);
    EXPECT_TRUE(StoryGiftManager::LastRemmondSuccess());
    EXPECT_TRUE(story->HasEntry());
    EXPECT_NEAR(story->CurrentCD(), 7200, 1);

    // No gift in the answer: the saved offer stays.
    Serve("story_gift_no_gift.json");
    Frames(2);
    ASSERT_TRUE(Ask());
    EXPECT_EQ(Saved().gift->purchase_id, "com.drelk.tiles.story_gift_1");
    EXPECT_TRUE(story->HasEntry());

    // Disabled: the offer's time ends.
    Serve("story_gift_disabled.json");
    Frames(2);
    ASSERT_TRUE(Ask());
    EXPECT_FALSE(Saved().enable);
    Frames(2);
    EXPECT_FALSE(story->HasEntry());
}

}  // namespace
