/*
 * Checks how proxies are registered, found and removed by name, and how a proxy's model is
 * restored and saved through the setting store. A ProfileProxy reads its record while it is being
 * constructed, so a test prepares the store first and then creates the proxy. The proxy name
 * serves as both the registry name and the setting key. Reopening the store between two proxies
 * shows what really reached the disk.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeinfo>
#include <vector>

#include "ShellFixture.h"
#include "engine/core/GameObject.h"
#include "framework/setting/SettingComponent.h"
#include "shell/proxy/BaseProxy.h"
#include "shell/proxy/ModelJson.h"
#include "shell/proxy/ProxyManager.h"

using namespace DrelkGame;

namespace proxy_test {

struct Profile {
    // A model made new starts at 1 instead, so 0 after a restore means that a record was read and
    // its level was not taken.
    int level = 0;
    std::string name;
    std::vector<int> stars;
    bool operator==(const Profile&) const = default;
};
inline void to_json(nlohmann::json& j, const Profile& p) {
    j = nlohmann::json{{"level", p.level}, {"name", p.name}, {"stars", p.stars}};
}
inline void from_json(const nlohmann::json& j, Profile& p) {
    // Turns down valid JSON of another shape, such as an array, before any field is read.
    ModelJson::RequireObject(j);
    // Read leaves the field as it stands when the key is missing or null, so the defaults of
    // Profile show through.
    ModelJson::Read(j, "level", p.level);
    ModelJson::Read(j, "name", p.name);
    ModelJson::Read(j, "stars", p.stars);
}

// A proxy following the game's saving convention, with a new model that starts at level 1.
class ProfileProxy : public BaseProxy {
  public:
    explicit ProfileProxy(const std::string& name = std::string()) : BaseProxy(name) {
        // Looks for a record under the proxy's name. If none can be read, the lambda fills a new
        // model and that model is stored at once. The base constructor has to run first, since it
        // sets the name used as the key.
        RestoreModel<Profile>([](Profile& p) { p.level = 1; });
    }
    // If the data holds some other type, ModelAs logs that and puts a default Profile in its
    // place.
    Profile& Model() { return ModelAs<Profile>(); }
    void OnRegister() override { ++registered; }
    void OnRemove() override { ++removed; }
    bool Save() override { return SaveModel<Profile>(); }
    int registered = 0, removed = 0;
};

// Shares only the base class with ProfileProxy, which makes it the wrong type for the cast test.
class OtherProxy : public BaseProxy {
  public:
    using BaseProxy::BaseProxy;
    void OnRegister() override {}
};

}  // namespace proxy_test

namespace {

using proxy_test::OtherProxy;
using proxy_test::Profile;
using proxy_test::ProfileProxy;

class ProxyManagerTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The manager is a singleton, so proxies left by an earlier test would otherwise still be
        // registered.
        ProxyManager::DestroyInstance();
        OpenSettings();
    }
    void TearDown() override {
        ProxyManager::DestroyInstance();
        ShellTest::TearDown();
    }
    void OpenSettings() {
        settings = Engine::GameObject::Create("Settings")->AddComponent<Framework::SettingComponent>();
        ASSERT_TRUE(settings->IsOpen());
    }
    // Closes the setting store and the preferences and opens them again, as a new run would.
    void ReopenStore() {
        // The component goes before the preferences are closed under it. The settings pointer
        // dangles from here until OpenSettings sets it again.
        Engine::Object::DestroyImmediate(settings->gameObject());
        ReopenPreferences();
        OpenSettings();
    }
    ProxyManager& Proxies() { return ProxyManager::Instance(); }

    Framework::SettingComponent* settings = nullptr;
};

TEST_F(ProxyManagerTest, ProxiesAreFoundByNameAndType) {
    auto profile = std::make_shared<ProfileProxy>("ProfileProxy");
    EXPECT_EQ(Proxies().RetrieveProxy<ProfileProxy>("ProfileProxy"), nullptr);
    Proxies().RegisterProxy(profile);
    EXPECT_EQ(profile->registered, 1);
    EXPECT_TRUE(Proxies().HasProxy("ProfileProxy"));
    // Names are compared with case.
    EXPECT_FALSE(Proxies().HasProxy("profileproxy"));
    EXPECT_EQ(Proxies().RetrieveProxy("ProfileProxy"), profile);
    EXPECT_EQ(Proxies().RetrieveProxy<ProfileProxy>("ProfileProxy"), profile);
    EXPECT_EQ(Proxies().RetrieveProxy<ProfileProxy>("ProfileProxy"),
              Proxies().RetrieveProxy<ProfileProxy>("ProfileProxy"));
    // A taken name with the wrong type throws, while an unknown name gives null, so callers can
    // tell the two apart.
    EXPECT_THROW(Proxies().RetrieveProxy<OtherProxy>("ProfileProxy"), std::bad_cast);
    EXPECT_EQ(Proxies().RetrieveProxy<ProfileProxy>("Missing"), nullptr);
}

TEST_F(ProxyManagerTest, RegisteringUnderATakenNameReplacesSilently) {
    auto first = std::make_shared<ProfileProxy>("ProfileProxy");
    auto second = std::make_shared<ProfileProxy>("ProfileProxy");
    Proxies().RegisterProxy(first);
    Proxies().RegisterProxy(second);
    EXPECT_EQ(Proxies().RetrieveProxy("ProfileProxy"), second);
    EXPECT_EQ(first->registered, 1);
    // Replacing is not removing: the old proxy gets no OnRemove call.
    EXPECT_EQ(first->removed, 0);
    EXPECT_EQ(second->registered, 1);
    // The replaced proxy stays usable for whoever still holds it.
    first->Model().level = 7;
    EXPECT_TRUE(first->Save());
}

TEST_F(ProxyManagerTest, RemoveTellsTheRemovedProxyOnly) {
    auto profile = std::make_shared<ProfileProxy>("ProfileProxy");
    Proxies().RegisterProxy(profile);
    EXPECT_EQ(Proxies().RemoveProxy("Missing"), nullptr);
    EXPECT_EQ(profile->removed, 0);
    EXPECT_EQ(Proxies().RemoveProxy("ProfileProxy"), profile);
    EXPECT_EQ(profile->removed, 1);
    EXPECT_FALSE(Proxies().HasProxy("ProfileProxy"));
    // A second removal finds nothing and must not call OnRemove again.
    EXPECT_EQ(Proxies().RemoveProxy("ProfileProxy"), nullptr);
    EXPECT_EQ(profile->removed, 1);
}

TEST_F(ProxyManagerTest, AProxyWithoutANameIsCalledProxy) {
    auto unnamed = std::make_shared<ProfileProxy>();
    EXPECT_EQ(unnamed->ProxyName(), BaseProxy::NAME);
    Proxies().RegisterProxy(unnamed);
    EXPECT_EQ(Proxies().RetrieveProxy("Proxy"), unnamed);
    // The fallback name is also the setting key, and the constructor has already stored the new
    // model under it.
    EXPECT_TRUE(settings->HasSetting("Proxy"));

    OtherProxy withData("Other", std::any(42));
    EXPECT_EQ(std::any_cast<int>(withData.Data()), 42);
}

TEST_F(ProxyManagerTest, AMissingModelIsCreatedAndWrittenAtOnce) {
    ProfileProxy profile("ProfileProxy");
    EXPECT_EQ(profile.Model(), (Profile{1, "", {}}));
    // Construction leaves nothing pending, so the model survives the reopening below without a
    // call to Save.
    EXPECT_FALSE(settings->Store().HasUnsavedChanges());
    ReopenStore();
    EXPECT_EQ(settings->GetObject<Profile>("ProfileProxy"), (Profile{1, "", {}}));
}

TEST_F(ProxyManagerTest, ASavedModelReadsBackEqualInANewRun) {
    const Profile saved{12, "Mira", {3, 2, 3}};
    {
        // The inner scope ends this proxy before the store is reopened, so the second one can get
        // the model only from disk.
        ProfileProxy profile("ProfileProxy");
        profile.Model() = saved;
        ASSERT_TRUE(profile.Save());
    }
    ReopenStore();
    ProfileProxy again("ProfileProxy");
    EXPECT_EQ(again.Model(), saved);
    EXPECT_TRUE(logs.empty());
}

// A saved record that does not read back is kept aside, never silently replaced.
TEST_F(ProxyManagerTest, AnUnreadableSavedModelIsKeptAside) {
    struct Case {
        const char* name;
        std::string stored;
    };
    // The last case puts forty nested arrays in a field that from_json never reads, so the nesting
    // alone makes the record unreadable.
    const Case cases[] = {
        {"not JSON", "{\"level\": 4,"},
        {"not an object", "[1, 2]"},
        {"field of the wrong type", "{\"level\": \"four\"}"},
        {"nested past the object bounds",
         "{\"level\": 4, \"unknown\": " + std::string(40, '[') + std::string(40, ']') + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        settings->SetString("ProfileProxy", c.stored);
        // Drops the copy from the previous round, so the check below sees only what this round set
        // aside.
        settings->RemoveSetting("ProfileProxy.unreadable");
        ProfileProxy profile("ProfileProxy");
        EXPECT_EQ(profile.Model(), (Profile{1, "", {}}));
        // The copy is the stored text unchanged, under the proxy name with ".unreadable" added.
        EXPECT_EQ(settings->GetString("ProfileProxy.unreadable"), c.stored);
        EXPECT_EQ(CountLogs("cannot be read"), 1);
    }
    // Missing or null fields of an older save keep their defaults.
    settings->SetString("ProfileProxy", "{\"level\": 9, \"stars\": null}");
    EXPECT_EQ(ProfileProxy("ProfileProxy").Model(), (Profile{9, "", {}}));
}

// A number past its field's range (1e30 coins in a damaged record) keeps the field's value with
// a line; the rest of the record reads, and nothing is set aside.
TEST_F(ProxyManagerTest, ANumberPastItsFieldKeepsTheFieldAndTheRestReads) {
    struct Case {
        const char* stored;
        Profile read;
    };
    // 2147483648 is one past the largest int. 4294967296 is 2^32, which plain narrowing would turn
    // into 0. One bad element gives up the whole list, so stars ends empty rather than as {1}. An
    // unread level is 0, not 1, because the record was read and no new model was made.
    const Case cases[] = {
        {R"({"level": 1e30, "name": "a", "stars": [1, 2]})", {0, "a", {1, 2}}},
        {R"({"level": 2147483648, "name": "a", "stars": [1, 2]})", {0, "a", {1, 2}}},
        {R"({"level": -9223372036854775808, "name": "a", "stars": [1, 2]})", {0, "a", {1, 2}}},
        {R"({"level": 7, "name": "a", "stars": [1, 4294967296]})", {7, "a", {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        logs.clear();
        settings->SetString("ProfileProxy", c.stored);
        settings->RemoveSetting("ProfileProxy.unreadable");
        EXPECT_EQ(ProfileProxy("ProfileProxy").Model(), c.read);
        EXPECT_EQ(CountLogs("past the range of its type"), 1);
        EXPECT_FALSE(settings->HasSetting("ProfileProxy.unreadable"));
    }
    // The edges of the type still read, and a fraction is cut as before.
    settings->SetString("ProfileProxy", R"({"level": 2147483647, "stars": [-2147483648, 2.9]})");
    // 2.9 becomes 2, and both limits of int come through unchanged.
    EXPECT_EQ(ProfileProxy("ProfileProxy").Model(),
              (Profile{2147483647, "", {std::numeric_limits<int>::min(), 2}}));
}

// A model grown past the object bounds is not written: the saved one, which reads, stays and
// reads in the next run.
TEST_F(ProxyManagerTest, AModelPastTheObjectBoundsLeavesTheSavedOneInPlace) {
    const Profile saved{12, "Mira", {3}};
    {
        ProfileProxy profile("ProfileProxy");
        profile.Model() = saved;
        ASSERT_TRUE(profile.Save());
        // The stars alone use up the allowed number of values, so together with the other fields
        // the record goes over.
        profile.Model().stars.assign(Framework::SettingStore::kObjectBounds.maxValues, 1);
        logs.clear();
        EXPECT_FALSE(profile.Save());
        EXPECT_EQ(CountLogs("not written (the stored value stays)"), 1);
    }
    ReopenStore();
    EXPECT_EQ(ProfileProxy("ProfileProxy").Model(), saved);
    EXPECT_FALSE(settings->HasSetting("ProfileProxy.unreadable"));
}

TEST_F(ProxyManagerTest, SavingWithoutASettingStoreReportsFailure) {
    // From here on settings points to a destroyed component and must not be used.
    Engine::Object::DestroyImmediate(settings->gameObject());
    ProfileProxy profile("ProfileProxy");  // starts from a new model
    EXPECT_EQ(profile.Model().level, 1);
    // Drops lines logged while the proxy was constructed, so the count below belongs to Save
    // alone.
    logs.clear();
    EXPECT_FALSE(profile.Save());
    EXPECT_EQ(CountLogs("no setting store"), 1);
}

TEST_F(ProxyManagerTest, DataOfAnotherKindIsReplacedByANewModel) {
    ProfileProxy profile("ProfileProxy");
    profile.SetData(std::string("not a profile"));
    // The replacement is a default Profile with level 0; the constructor's starting level of 1 is
    // not applied again.
    EXPECT_EQ(profile.Model(), Profile{});
    EXPECT_EQ(CountLogs("data is not a Profile"), 1);
}

}  // namespace
