/*
 * Checks the stored list of resource bundles and the panel that offers a retry after a network
 * error. The store is a singleton backed by a preference, so the tests write the preference, load
 * it again and look at the records, or save a record and read the preference back. The panel test
 * uses neither and drives the component's click handlers directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Preferences.h"
#include "net/NetworkErrorUI.h"
#include "net/ResBundleInfoStore.h"
#include "support/PlayerTestFixture.h"

using namespace DrelkGame;

namespace {

ResBundleInfo Bundle(int id, int version, const std::string& name = "b.bundle") {
    ResBundleInfo b;
    b.resource_id = id;
    b.version = version;
    b.resource_filename = name;
    return b;
}

class ResBundleInfoStoreTest : public PlayerTest {
  protected:
    // Loads from the preferences on each call, so calling it again picks up text a test has just
    // written. A reference kept from an earlier call is the same object.
    ResBundleInfoStore& Store() {
        ResBundleInfoStore::Instance().Load();
        return ResBundleInfoStore::Instance();
    }
};

TEST_F(ResBundleInfoStoreTest, NeedsFollowTheStoredVersionsAndTheListIsKeptInItsItemsWrapper) {
    ResBundleInfoStore& store = Store();
    store.SaveBundleInfo(Bundle(7, 3, "seven.bundle"));
    // Against the stored version 3 of id 7: the same version needs nothing, 4 does, an unknown id
    // does, and an older 2 does not.
    struct Case {
        ResBundleInfo server;
        bool needed;
    } cases[] = {{Bundle(7, 3), false}, {Bundle(7, 4), true}, {Bundle(8, 1), true}, {Bundle(7, 2), false}};
    for (const Case& c : cases) {
        auto needs = store.GetBundlesToUpdate({c.server});
        EXPECT_EQ(needs.size(), c.needed ? 1u : 0u) << c.server.resource_id << " v" << c.server.version;
    }
    auto saved = nlohmann::json::parse(Engine::Preferences::GetString("RES_BUNDLE_INFO"));
    ASSERT_TRUE(saved.contains("Items"));
    EXPECT_EQ(saved["Items"][0]["resource_id"], 7);

    // A new file name for a known id replaces the record; the first of two names wins.
    store.SaveBundleInfo(Bundle(7, 4, "renamed.bundle"));
    // -1 means that no record has this file name.
    EXPECT_EQ(store.GetLocalVersion("seven.bundle"), -1);
    store.SaveBundleInfo(Bundle(9, 1, "renamed.bundle"));
    // Ids 7 and 9 now share the name; the answer is version 4 of id 7, not version 1 of id 9.
    EXPECT_EQ(store.GetLocalVersion("renamed.bundle"), 4);
}

TEST_F(ResBundleInfoStoreTest, TheOldListIsMovedOnceAndAnUnreadableOneIsEmptyWithALogLine) {
    // The old key holds a bare array, while the new one wraps the list in an object under "Items".
    Engine::Preferences::SetString("ResBundleInfoStore",
                                   nlohmann::json::array({{{"resource_id", 5}, {"version", 2}}}).dump());
    EXPECT_EQ(Store().Records().size(), 1u);
    EXPECT_FALSE(Engine::Preferences::HasKey("ResBundleInfoStore"));
    EXPECT_TRUE(Engine::Preferences::HasKey("RES_BUNDLE_INFO"));
    EXPECT_EQ(Store().Records().size(), 1u) << "read from the new key";

    // Two kinds of damage: valid JSON with text where a number belongs, then text that does not
    // parse. Each has to leave the list empty, not keep the records loaded before.
    Engine::Preferences::SetString("RES_BUNDLE_INFO", R"({"Items":[{"resource_id":"five"}]})");
    EXPECT_TRUE(Store().Records().empty());
    Engine::Preferences::SetString("RES_BUNDLE_INFO", "[1,2");
    EXPECT_TRUE(Store().Records().empty());
    EXPECT_GE(CountLogs("ResBundleInfoStore"), 2);
}

TEST_F(ResBundleInfoStoreTest, TryAgainHidesThePanelAndStartsTheNextRoundAtOnce) {
    auto* go = Engine::GameObject::Create("NetworkError");
    auto* panelChild = Engine::GameObject::Create("Panel");
    // Show and the buttons switch this child, not the object that carries the component, so it is
    // attached before the first Show.
    panelChild->transform()->SetParent(go->transform(), false);
    auto* panel = go->AddComponent<NetworkErrorUI>();
    int rounds = 0;
    panel->SetRetryAction([&] { ++rounds; });
    panel->Show();
    EXPECT_TRUE(panelChild->activeSelf());
    panel->OnClickAgainBtn();
    EXPECT_FALSE(panelChild->activeSelf());
    // No frame runs between the click and this check, so the retry action was called within the
    // click itself.
    EXPECT_EQ(rounds, 1);
    panel->Show();
    panel->OnClickCloseBtn();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(rounds, 1) << "close only hides";
}

}  // namespace
