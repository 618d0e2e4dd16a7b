/*
 * Checks that the add-coin proxy writes its changes straight into the settings as JSON, by
 * comparing the model in memory with the text stored under its key and by reading it back after a
 * restart.
 */
#include <gtest/gtest.h>

#include "player/proxy/TaskAddCoinProxy.h"
#include "support/PlayerTestFixture.h"

using namespace DrelkGame;

namespace {

class TaskAddCoinProxyTest : public PlayerTest {
  protected:
    TaskAddCoinProxy& Proxy() { return *ProxyManager::TaskAddCoinProxy(); }
    nlohmann::json Stored() { return nlohmann::json::parse(Settings().GetString("TaskAddCoinProxy")); }
};

TEST_F(TaskAddCoinProxyTest, FirstStartSavesAHundredCoinsAndNoServerModel) {
    const nlohmann::json saved = Stored();
    EXPECT_EQ(saved["TaskDialogAddCoinCount"], 100);
    EXPECT_TRUE(saved["ServerModel"].is_null());
    EXPECT_FALSE(Proxy().Model().ServerModel.has_value());
}

TEST_F(TaskAddCoinProxyTest, ChangesAreSavedAtOnceAndUnknownMembersKept) {
    // Replaces the whole model from JSON that holds a member the type has no field for; "later"
    // has to survive the saves made by the setters below.
    Proxy().Model() = nlohmann::json::parse(R"({"TaskDialogAddCoinCount":150,"later":{"x":1}})")
                          .get<TaskAddCoinProxyModel>();
    EXPECT_EQ(Proxy().Model().TaskDialogAddCoinCount, 150);
    CommonBootCoinTaskModel server;
    server.interval = 3;
    server.task.enable = true;
    server.task.coin = {100, 200};
    Proxy().SetModel(server);
    Proxy().SetTaskDialogCoinCount(250);
    Proxy().SetTaskDialogCoinCount(-5);  // refused
    const nlohmann::json saved = Stored();
    EXPECT_EQ(saved["TaskDialogAddCoinCount"], 250);
    EXPECT_EQ(saved["ServerModel"]["task"]["coin"], (nlohmann::json{100, 200}));
    EXPECT_EQ(saved["later"]["x"], 1);
    // The restart reads the model from the settings again, so the interval of 3 shows that the
    // server model was stored, not just held in memory.
    Restart();
    ASSERT_TRUE(Proxy().Model().ServerModel.has_value());
    EXPECT_EQ(Proxy().Model().ServerModel->interval, 3);
}

}  // namespace
