/*
 * Loads config files through ConfigExtension into a real ConfigComponent and watches the result as
 * events. The fixture builds the framework, installs the CSV helper and turns success and failure
 * events into lines of text. A test writes its files, starts the loads, runs a few frames so the
 * notices can arrive, and then checks both the notices and the stored entries.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "foundations/resource/ConfigExtension.h"
#include "foundations/resource/CsvConfigHelper.h"
#include "framework/config/ConfigComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/event/LoadEventArgs.h"
#include "support/AssetTestFixture.h"

using namespace DrelkGame;

namespace {

class ConfigLoadTest : public AssetTest {
  protected:
    void SetUp() override {
        AssetTest::SetUp();
        // The components exist only after this call, so it must come before the lookups below.
        BuildFramework();
        config = Framework::Components::Get<Framework::ConfigComponent>();
        ASSERT_TRUE(config);
        helper = std::make_shared<CsvConfigHelper>();
        helper->Start();
        config->SetConfigHelper(helper);
        auto* events = Framework::Components::Get<Framework::EventComponent>();
        events->Subscribe<Framework::LoadConfigSuccessEventArgs>(
            [this](const void*, const Framework::LoadConfigSuccessEventArgs& e) {
                // any_cast throws unless the stored type is exactly std::string, so the tests pass
                // std::string("...") and not a bare literal, which would be held as const char*.
                notices.push_back("ok " + e.Name + " " + std::any_cast<std::string>(e.UserData));
            });
        events->Subscribe<Framework::LoadConfigFailureEventArgs>(
            [this](const void*, const Framework::LoadConfigFailureEventArgs& e) {
                notices.push_back("failed " + e.Name + " " + std::any_cast<std::string>(e.UserData));
            });
    }
    Framework::ConfigComponent* config = nullptr;
    std::shared_ptr<CsvConfigHelper> helper;
    std::vector<std::string> notices;
};

}  // namespace

TEST_F(ConfigLoadTest, TextConfigArrivesWithItsUserData) {
    // Two "#" lines, a blank line, CRLF endings and an optional note column surround three real
    // entries.
    Write("tables/GlobalConfig.csv",
          "#\tGlobal "
          "config\r\n#|note|name|value\r\n||Scene.DressUpScene|3\r\n|home|Music.On|True\r\n\r\n||Speed|1."
          "5\r\n");
    ConfigExtension::LoadConfig(*config, "GlobalConfig", false, std::string("preload"));
    // An empty name starts no load: the notices below hold one line, not two.
    ConfigExtension::LoadConfig(*config, "", false, std::string("nothing"));
    Frames(3);

    EXPECT_EQ(notices, std::vector<std::string>{"ok GlobalConfig preload"});
    struct Case {
        const char* name;
        bool b;
        int i;
        float f;
    };
    const Case cases[] = {
        {"Scene.DressUpScene", false, 3, 3.0f}, {"Music.On", true, 0, 0.0f}, {"Speed", false, 0, 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The default is the opposite of the expected value, so a missing entry cannot pass. The
        // -1 defaults below serve the same end.
        EXPECT_EQ(config->GetBool(c.name, !c.b), c.b);
        EXPECT_EQ(config->GetInt(c.name, -1), c.i);
        EXPECT_EQ(config->GetFloat(c.name, -1.0f), c.f);
    }
    EXPECT_EQ(config->Count(), 3u);
}

TEST_F(ConfigLoadTest, BadFilesRaiseTheFailureNoticeAndKeepEarlierEntries) {
    // Line two has one column too many. Reading stops there, so First stays and Third is not
    // reached.
    Write("tables/Broken.csv", "||First|1\n||Second|2|extra\n||Third|3\n");
    // The byte form: "Name" "7" then a value cut short.
    Write("tables/Cut.bytes", std::string("\x04Name\x01"
                                          "7\x03"
                                          "Cut\x05"
                                          "ab"));
    ConfigExtension::LoadConfig(*config, "Broken", false, std::string("a"));
    ConfigExtension::LoadConfig(*config, "Cut", true, std::string("b"));
    ConfigExtension::LoadConfig(*config, "Absent", false, std::string("c"));
    Frames(3);

    EXPECT_EQ(notices, (std::vector<std::string>{"failed Broken a", "failed Cut b", "failed Absent c"}));
    EXPECT_TRUE(config->HasConfig("First"));
    EXPECT_FALSE(config->HasConfig("Third"));
    // Entries are stored as they are read, so the good pair before the cut survives the failed
    // load.
    EXPECT_EQ(config->GetInt("Name"), 7);
    EXPECT_FALSE(config->HasConfig("Cut"));
}
