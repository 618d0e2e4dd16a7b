/*
 * Checks how short asset names become full paths and how those paths load: synchronously, through
 * callbacks, by table id and by atlas id. The fixture tests first write real files and then load
 * them; the two tests that go through ids also install a small XML table with UseAssetTable before
 * their first lookup. Callback results collect in Heard recorders, which are read only after
 * Frames(3) has run. Path building is tested alone, without files or a framework.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/resource/AtlasID.h"
#include "foundations/resource/ResourceExtension.h"
#include "foundations/resource/SpriteAtlasManager.h"
#include "framework/resource/ResourceComponent.h"
#include "support/AssetTestFixture.h"

using namespace DrelkGame;

namespace {

// Encodes a one-colour image so that loaders get a real PNG of known size. The string is built
// from an iterator pair because PNG data contains zero bytes, which would cut a C-string copy
// short.
std::string Png(int w, int h) {
    auto bytes = Engine::Texture2D(w, h, {200, 40, 40, 255}).EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

constexpr const char* kTemplate = R"({"version": 1, "root": {"name": "Emma"}})";

// What the callbacks of one load heard.
struct Heard {
    std::vector<std::string> successes, failures;
    // Both callbacks append here, so an index matches the one in successes only while no failure
    // has been heard.
    std::vector<std::any> userData;
    // Handle from the latest success; a failure leaves it as it was.
    Framework::AssetHandle asset;
    // The lambdas capture this, so the recorder must keep its address and outlive the load. The
    // tests hold it as a local until the frames have run and never copy it.
    Framework::LoadAssetCallbacks Callbacks() {
        Framework::LoadAssetCallbacks c;
        c.success = [this](const std::string& name, const Framework::AssetHandle& a, float,
                           const std::any& data) {
            successes.push_back(name);
            asset = a;
            userData.push_back(data);
        };
        c.failure = [this](const std::string& name, Framework::LoadResourceStatus, const std::string&,
                           const std::any& data) {
            failures.push_back(name);
            userData.push_back(data);
        };
        return c;
    }
};

}  // namespace

TEST(AssetUtilityPathTest, EveryKindsRule) {
    struct Case {
        std::string got;
        const char* want;
    };
    // The bool picks the extension: true gives .bytes for all three kinds that take it, false
    // gives .csv for configs and dictionaries but .txt for data tables. GetAsset only joins
    // strings, so "/UI/x" keeps its slash and yields a double one, and an empty name yields the
    // bare folder.
    const Case cases[] = {
        {AssetUtility::GetConfigAsset("GlobalConfig", false),
         "Assets/GameMain/ArtResources/DataTables/GlobalConfig.csv"},
        {AssetUtility::GetConfigAsset("GlobalConfig", true),
         "Assets/GameMain/ArtResources/DataTables/GlobalConfig.bytes"},
        {AssetUtility::GetDataTableAsset("Tasks", true),
         "Assets/GameMain/ArtResources/DataTables/Tasks.bytes"},
        {AssetUtility::GetDataTableAsset("Tasks_Extra", false),
         "Assets/GameMain/ArtResources/DataTables/Tasks_Extra.txt"},
        {AssetUtility::GetDictionaryAsset("uiText_English", false),
         "Assets/GameMain/ArtResources/Localization/uiText_English.csv"},
        {AssetUtility::GetDictionaryAsset("uiText_English", true),
         "Assets/GameMain/ArtResources/Localization/uiText_English.bytes"},
        {AssetUtility::GetFontAsset("Main"), "Assets/GameMain/ArtResources/Fonts/Main.otf"},
        {AssetUtility::GetShaderAsset("Gray"), "Assets/GameMain/ArtResources/Shader/Gray.shader"},
        {AssetUtility::GetAssetTable("AssetTable"), "Assets/GameMain/ArtResources/DataTables/AssetTable.xml"},
        {AssetUtility::GetSceneAsset("DressUpScene"), "Assets/Scenes/DressUpScene.json"},
        {AssetUtility::GetUIPrefab("UILaunchPage#10999"),
         "Assets/GameMain/Resources/Prefabs/UI/UILaunchPage#10999.json"},
        {AssetUtility::GetAsset(""), "Assets/GameMain/ArtResources/"},
        {AssetUtility::GetAsset("/UI/x"), "Assets/GameMain/ArtResources//UI/x"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(AssetTest, SyncLoadersAppendTheirExtensionAndConvertTextures) {
    BuildFramework();
    Write("UI/icon.png", Png(8, 4));
    Write("DressUp/Emma.json", kTemplate);

    auto a = AssetUtility::LoadSpriteSync("UI/icon");
    auto b = AssetUtility::LoadSpriteSync("UI/icon");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b) << "each call makes a fresh sprite";
    // Two distinct sprites share one texture, so a repeated load adds no second texture.
    EXPECT_EQ(a->texture(), b->texture());
    // The rect spans the whole 8 by 4 image, and the pivot lies at the corner (0, 0), not at the
    // centre.
    EXPECT_EQ(a->rect().width, 8);
    EXPECT_EQ(a->rect().height, 4);
    EXPECT_EQ(a->pivotNormalized().x, 0.0f);
    EXPECT_EQ(a->pivotNormalized().y, 0.0f);
    // The name turns into "UI/icon.png.png", which was never written.
    EXPECT_FALSE(AssetUtility::LoadSpriteSync("UI/icon.png")) << "the extension is appended a second time";

    auto tpl = AssetUtility::LoadGameobjecSync("DressUp/Emma");
    ASSERT_TRUE(tpl);
    EXPECT_EQ(tpl->rootName(), "Emma");
    EXPECT_FALSE(AssetUtility::LoadGameobjecSync("DressUp/Nobody"));

    // Unlike the two loaders above, this one takes the name with its extension, and the requested
    // kind must fit the file: a PNG asked for as a Template gives null.
    EXPECT_TRUE(AssetUtility::LoadAssetSync("UI/icon.png", Framework::AssetKind::Texture));
    EXPECT_FALSE(AssetUtility::LoadAssetSync("UI/icon", Framework::AssetKind::Texture))
        << "nothing is appended";
    EXPECT_FALSE(AssetUtility::LoadAssetSync("UI/icon.png", Framework::AssetKind::Template));
}

TEST_F(AssetTest, AsyncLoadersForwardOrDropFailures) {
    BuildFramework();
    Write("UI/icon.png", Png(2, 2));
    Write("DressUp/Emma.json", kTemplate);

    Heard sprite, missingSprite, tpl, missingTpl;
    AssetUtility::LoadSpriteAsset("UI/icon", sprite.Callbacks());
    AssetUtility::LoadSpriteAsset("UI/none", missingSprite.Callbacks());
    // LoadGameObjectAsync takes a pointer to the callbacks, so they need named variables. These
    // live to the end of the test, past the frames in which the loads run.
    auto tplCallbacks = tpl.Callbacks();
    auto missingCallbacks = missingTpl.Callbacks();
    AssetUtility::LoadGameObjectAsync("DressUp/Emma", &tplCallbacks);
    AssetUtility::LoadGameObjectAsync("DressUp/Nobody", &missingCallbacks);
    AssetUtility::LoadGameObjectAsync("DressUp/Emma");  // warm-up without callbacks
    Frames(3);

    ASSERT_EQ(sprite.successes.size(), 1u);
    // The handle carries a ready sprite, so the async path converts the texture just as the sync
    // one does.
    ASSERT_TRUE(sprite.asset && sprite.asset->Sprite());
    EXPECT_EQ(sprite.asset->Sprite()->pivotNormalized().x, 0.0f);
    // Failures name the full path with its extension, not the short name the caller passed.
    EXPECT_EQ(missingSprite.failures, std::vector<std::string>{"Assets/GameMain/ArtResources/UI/none.png"});
    ASSERT_EQ(tpl.successes.size(), 1u);
    EXPECT_TRUE(tpl.asset->Template());
    EXPECT_TRUE(missingTpl.successes.empty());
    EXPECT_EQ(missingTpl.failures,
              std::vector<std::string>{"Assets/GameMain/ArtResources/DressUp/Nobody.json"})
        << "a caller that listens hears the failure; a warm-up without callbacks stays silent";
}

TEST_F(AssetTest, ResourceExtensionGoesThroughTheAssetTable) {
    BuildFramework();
    // Write takes no "Assets/..." prefix; this file is found through the table folder
    // "Assets/GameMain/Resources/ui".
    Write("ui/MainPageUI.json", kTemplate);
    // A path is joined from RPA, NWE and EXT: the first row gives
    // "Assets/GameMain/Resources/ui/MainPageUI.json". The second row has no file behind it, and
    // the third climbs out of the data folder with "..".
    UseAssetTable(R"(<AssetInfo AID="10000" NWE="MainPageUI" RPA="Assets/GameMain/Resources/ui" EXT="json"/>
                     <AssetInfo AID="10001" NWE="Missing" RPA="Assets/GameMain/Resources/ui" EXT="json"/>
                     <AssetInfo AID="10002" NWE="passwd" RPA="Assets/../../etc" EXT="0"/>)");
    auto& rc = *Framework::Components::Get<Framework::ResourceComponent>();

    EXPECT_TRUE(Framework::AssetExists(ResourceExtension::HasAsset(rc, 10000)));
    EXPECT_EQ(ResourceExtension::HasAsset(rc, 10001), Framework::HasAssetResult::NotExist);

    Heard found, missing, unsafe, unknown;
    // The std::any comes back unchanged in the callback, which lets a caller tell its loads apart.
    ResourceExtension::LoadAsset(rc, 10000, 50, found.Callbacks(), std::any(std::string("mine")));
    ResourceExtension::LoadAsset(rc, 10001, Framework::AssetKind::Template, missing.Callbacks());
    ResourceExtension::LoadAsset(rc, 10002, unsafe.Callbacks(), {});
    // The capture starts before both uses of id 99, so the expected count of 2 is one message from
    // LoadAsset and one from HasAsset. An id without a row reaches neither callback; the log is
    // its only trace.
    LogCapture log;
    ResourceExtension::LoadAsset(rc, 99, 0, unknown.Callbacks());
    EXPECT_EQ(ResourceExtension::HasAsset(rc, 99), Framework::HasAssetResult::NotExist);
    Frames(3);

    ASSERT_EQ(found.successes, std::vector<std::string>{"Assets/GameMain/Resources/ui/MainPageUI.json"});
    EXPECT_EQ(std::any_cast<std::string>(found.userData[0]), "mine");
    EXPECT_TRUE(found.asset->Template());
    EXPECT_EQ(missing.failures.size(), 1u);
    EXPECT_EQ(unsafe.failures.size(), 1u) << "a table path leaving the data folder is refused";
    EXPECT_TRUE(unknown.successes.empty() && unknown.failures.empty());
    EXPECT_EQ(log.Count("Asset Info is not exist assetid = 99"), 2);
}

TEST_F(AssetTest, SpriteAtlasesByAtlasId) {
    Write("atlas/Main.png", Png(4, 2));
    // The image name is relative to the JSON file. gift1 covers 2 of the 4 pixels in width, so a
    // width of 2 proves that the rect is used and not the whole image.
    Write("atlas/Main.json", R"({"image": "Main.png", "sprites": {"gift1": {"rect": [0, 0, 2, 2]}}})");
    UseAssetTable(R"(<AssetInfo AID="40000" NWE="Main" RPA="Assets/GameMain/Resources/atlas" EXT="json"/>
                     <AssetInfo AID="40001" NWE="Store" RPA="Assets/GameMain/Resources/atlas" EXT="json"/>
                     <AssetInfo AID="40002" NWE="x" RPA="Assets/GameMain/Resources/../secret" EXT="json"/>)");
    auto& atlases = SpriteAtlasManager::Instance();

    auto main = atlases.GetSpriteAtlas(AtlasID::AtlaMain);
    ASSERT_TRUE(main);
    // Asking twice returns the same atlas object.
    EXPECT_EQ(atlases.GetSpriteAtlas(AtlasID::AtlaMain), main);
    ASSERT_TRUE(atlases.GetSprite(AtlasID::AtlaMain, "gift1"));
    EXPECT_EQ(atlases.GetSprite(AtlasID::AtlaMain, "gift1")->rect().width, 2);
    EXPECT_FALSE(atlases.GetSprite(AtlasID::AtlaMain, "gift9"));

    LogCapture log;
    EXPECT_FALSE(atlases.GetSpriteAtlas(40003)) << "no entry, no atlas";
    EXPECT_FALSE(atlases.GetSprite(AtlasID::AtlasStore, "gift1")) << "an entry whose file is missing";
    EXPECT_FALSE(atlases.GetSpriteAtlas(AtlasID::AtlasTaskListIcon));
    // Three lookups fail, but only the path containing ".." is logged as refused; an absent row
    // and an absent file are not.
    EXPECT_EQ(log.Count("refused the resource path"), 1);
}
