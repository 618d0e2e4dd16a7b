/*
 * Checks how the resource manager finds, decodes, caches and releases assets, and when it serves
 * updated files instead of shipped ones. Shipped files come from a read-only fixture folder;
 * updates are written by the tests into a fresh read-write folder that is deleted afterwards.
 * Synchronous loads return a handle and can report a status, while asynchronous ones answer
 * through callbacks once frames are run, and those answers are collected in a vector. An updated
 * file counts only after InitResources has checked it against a saved version list.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "framework/download/FileHash.h"
#include "framework/resource/ResourceComponent.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestFolder.h"

using namespace Framework;
namespace fs = std::filesystem;

namespace {

// Warnings and errors while alive.
struct ResourceLog : TestSupport::LogCapture {
    ResourceLog() : LogCapture(Engine::LogLevel::Warning) {}
};

// Binary mode keeps the bytes exactly as given, so a length and digest computed from `content`
// also hold for the file. The stream is a temporary and closes at the end of its statement, so the
// file is complete when the function returns.
void WriteFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

class ResourceTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        readWrite = TestSupport::FreshTestFolder("drelk-res");
        fs::create_directories(readWrite);
        auto* go = Engine::GameObject::Create("Resources");
        rc = go->AddComponent<ResourceComponent>();
        rc->Manager().SetReadOnlyPath(std::string(DRELK_FIXTURES) + "/framework/res");
        rc->Manager().SetReadWritePath(readWrite.string());
    }
    void TearDown() override {
        EngineTest::TearDown();
        fs::remove_all(readWrite);
    }
    ResourceManager& M() { return rc->Manager(); }

    // A read-write copy of `rel` with new content, listed with its real length and digest.
    VersionFile PutUpdated(const std::string& rel, const std::string& content) {
        // The file and its entry agree when this returns. Tests that want a mismatch change one of
        // the two afterwards.
        WriteFile(readWrite / rel, content);
        VersionFile f;
        f.name = rel;
        f.length = static_cast<int64_t>(content.size());
        f.hash = HashBytes(content, HashAlgorithm::Sha256);
        return f;
    }

    // What one callback reported, together with the frame on which it came.
    struct Answer {
        int frame = -1;
        std::string name;
        AssetHandle asset;
        LoadResourceStatus status = LoadResourceStatus::Success;
        std::string error;
        std::any userData;
    };
    // Both callbacks hold a reference to `out`, so the vector must outlive the loads that use it.
    // Answers are appended, so their position in the vector is the order in which they arrived.
    LoadAssetCallbacks Record(std::vector<Answer>& out) {
        LoadAssetCallbacks cb;
        cb.success = [&out](const std::string& name, const AssetHandle& a, float, const std::any& data) {
            out.push_back({static_cast<int>(Engine::Time::frameCount()), name, a, LoadResourceStatus::Success,
                           "", data});
        };
        cb.failure = [&out](const std::string& name, LoadResourceStatus s, const std::string& e,
                            const std::any& data) {
            // A failed load has no asset, so the handle is null and the status and error text tell
            // why.
            out.push_back({static_cast<int>(Engine::Time::frameCount()), name, nullptr, s, e, data});
        };
        return cb;
    }

    fs::path readWrite;
    ResourceComponent* rc = nullptr;
};

TEST_F(ResourceTest, AsyncLoadsAnswerOnALaterFrameHighestPriorityFirst) {
    Frames(1);
    std::vector<Answer> answers;
    // Asked with priorities 0, 100 and 50, these come back as "high", the missing file, then
    // "low". The failing load keeps its place in that order, and the user data shows which request
    // each answer belongs to.
    rc->LoadAsset("ui/plain.txt", AssetKind::Auto, 0, Record(answers), std::string("low"));
    rc->LoadAsset("ui/hello.txt", AssetKind::Auto, 100, Record(answers), std::string("high"));
    rc->LoadAsset("ui/missing.txt", AssetKind::Auto, 50, Record(answers), 7);
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    // Remembered before the frame runs, so that each answer can be shown to have come on a later
    // one.
    int asked = static_cast<int>(Engine::Time::frameCount());
    Frames(1);
    ASSERT_EQ(answers.size(), 3u);
    for (auto& a : answers) EXPECT_GT(a.frame, asked);
    EXPECT_EQ(std::any_cast<std::string>(answers[0].userData), "high");
    EXPECT_EQ(answers[0].asset->Text(), "base hello\n");
    EXPECT_EQ(answers[1].status, LoadResourceStatus::NotExist);
    EXPECT_EQ(std::any_cast<int>(answers[1].userData), 7);
    EXPECT_EQ(answers[2].asset->Text(), "base only\n");
    EXPECT_EQ(answers[2].asset->Kind(), AssetKind::Text);
}

TEST_F(ResourceTest, LoadsAskedDuringTheResourceUpdateWaitForTheNextFrame) {
    std::vector<Answer> answers;
    LoadAssetCallbacks chain = Record(answers);
    // A copy of the recording callback, taken before chain.success is replaced. Calling
    // chain.success from inside its replacement would call the replacement again.
    auto record = chain.success;
    chain.success = [&, record](const std::string& n, const AssetHandle& a, float d, const std::any& u) {
        record(n, a, d, u);
        // Uses plain recording callbacks rather than `chain`; otherwise each answer would start
        // another load without end.
        rc->LoadAsset("ui/plain.txt", AssetKind::Text, 0, Record(answers));
    };
    rc->LoadAsset("ui/hello.txt", AssetKind::Text, 0, chain);
    Frames(1);
    // The second load was asked during this frame's update but has not been answered in it.
    ASSERT_EQ(answers.size(), 1u);
    Frames(1);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].frame, answers[0].frame + 1);
}

TEST_F(ResourceTest, NamesThatLeaveTheFolderAreRefusedAndLogged) {
    // The names cover parent steps, an absolute path, a backslash, a "." step and an empty name.
    // "ui/../ui/hello.txt" would end up inside the folder and is refused all the same, so it is
    // the form of the name that counts, not where it leads.
    const char* names[] = {"../framework/res/ui/hello.txt",
                           "ui/../ui/hello.txt",
                           "/etc/hostname",
                           "ui\\hello.txt",
                           "ui/./hello.txt",
                           "Assets/GameMain/ArtResources/../secret.txt",
                           ""};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // A new capture for each name, so that one refusal's log line cannot stand in for
        // another's.
        ResourceLog log;
        // Starts as Success, so the NotExist below must have been written by the call.
        LoadResourceStatus status = LoadResourceStatus::Success;
        EXPECT_EQ(M().LoadAssetSync(name, AssetKind::Text, &status), nullptr);
        EXPECT_EQ(status, LoadResourceStatus::NotExist);
        EXPECT_TRUE(log.Has("refused")) << "no log line for the refusal";
        EXPECT_EQ(M().HasAsset(name), HasAssetResult::NotExist);
    }
    std::vector<Answer> answers;
    // The asynchronous path does not drop a refused name: it calls the failure callback once, with
    // the reason in the error text.
    rc->LoadAsset("../outside.txt", AssetKind::Text, 0, Record(answers), 3);
    Frames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, LoadResourceStatus::NotExist);
    EXPECT_NE(answers[0].error.find("refused"), std::string::npos);
}

TEST_F(ResourceTest, ProjectPathsMapOntoTheDataFolder) {
    struct Case {
        const char* asset;
        const char* data;
    };
    // The project prefix is cut off, and some folders are renamed as well: DataTables becomes
    // tables and Scenes becomes scenes, while UI keeps its capitals. A name without such a prefix,
    // like the last one, passes through unchanged.
    const Case cases[] = {
        {"Assets/GameMain/ArtResources/DataTables/Scene.bytes", "tables/Scene.bytes"},
        {"Assets/GameMain/ArtResources/DataTables/GlobalConfig.csv", "tables/GlobalConfig.csv"},
        {"Assets/GameMain/ArtResources/Localization/uiText_English.csv", "localization/uiText_English.csv"},
        {"Assets/GameMain/ArtResources/UI/icon.png", "UI/icon.png"},
        {"Assets/GameMain/Resources/Prefabs/UI/UILaunchPage#10999.json",
         "Prefabs/UI/UILaunchPage#10999.json"},
        {"Assets/Scenes/Home.json", "scenes/Home.json"},
        {"ui/hello.txt", "ui/hello.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(M().DataPathOf(c.asset), c.data) << c.asset;

    auto table = M().LoadAssetSync("Assets/GameMain/ArtResources/DataTables/Fruit.txt");
    ASSERT_TRUE(table);
    // No kind was asked for; the file's own name was enough to choose Text.
    EXPECT_EQ(table->Kind(), AssetKind::Text);
    EXPECT_NE(table->Text().find("|1|Apple|10"), std::string::npos);
}

TEST_F(ResourceTest, VariantFolderWinsAndFallsBackToTheBase) {
    EXPECT_EQ(M().LoadAssetSync("ui/hello.txt")->Text(), "base hello\n");
    ASSERT_TRUE(rc->SetCurrentVariant("en-us"));
    // The base text was loaded just before, under the same name. Setting the variant must
    // therefore also keep that cached copy from being handed out.
    EXPECT_EQ(M().LoadAssetSync("ui/hello.txt")->Text(), "variant hello\n");
    // The variant has no file of this name, so the base copy is used.
    EXPECT_EQ(M().LoadAssetSync("ui/plain.txt")->Text(), "base only\n");
    // Variant names may not leave the folder either; a refused one leaves the current variant in
    // place.
    EXPECT_FALSE(rc->SetCurrentVariant("../en-us"));
    EXPECT_EQ(rc->CurrentVariant(), "en-us");
}

TEST_F(ResourceTest, EveryKindDecodesAndBadFilesFailAsAssetErrors) {
    auto texture = M().LoadAssetSync("ui/quad.png");
    ASSERT_TRUE(texture && texture->Texture());
    EXPECT_GT(texture->Texture()->width(), 0);
    // The handle carries just what was asked for: a picture loaded as a texture has no sprite.
    EXPECT_FALSE(texture->Sprite());

    // Asked for as a sprite, the same picture gives one that covers its full width.
    auto whole = M().LoadAssetSync("ui/quad.png", AssetKind::Sprite);
    ASSERT_TRUE(whole && whole->Sprite());
    EXPECT_EQ(whole->Sprite()->rect().width, static_cast<float>(texture->Texture()->width()));

    // The part before the colon names the atlas and the part after it a sprite inside. The atlas
    // file itself is ui/atlas.json, but the name leaves out the extension.
    auto red = M().LoadAssetSync("ui/atlas:red");
    ASSERT_TRUE(red && red->Sprite());
    EXPECT_EQ(red->Sprite()->rect().y, 4.0f);
    LoadResourceStatus status{};
    EXPECT_FALSE(M().LoadAssetSync("ui/atlas:nope", AssetKind::Auto, &status));
    // A sprite the atlas does not contain counts as missing, not as a decoding error.
    EXPECT_EQ(status, LoadResourceStatus::NotExist);

    auto atlas = M().LoadAssetSync("ui/atlas.json", AssetKind::Atlas);
    ASSERT_TRUE(atlas && atlas->Atlas());
    EXPECT_EQ(atlas->Atlas()->spriteCount(), 2u);

    auto panel = M().LoadAssetSync("prefabs/Panel.json");
    ASSERT_TRUE(panel && panel->Template());
    EXPECT_EQ(panel->Template()->rootName(), "Panel");

    auto scene = M().LoadAssetSync("scenes/Single.json", AssetKind::Scene);
    ASSERT_TRUE(scene && scene->Scene());
    ASSERT_EQ(scene->Scene()->roots.size(), 1u);
    EXPECT_EQ(scene->Scene()->roots[0]->rootName(), "OnlyRoot");

    auto clip = M().LoadAssetSync("sounds/click.wav");
    ASSERT_TRUE(clip && clip->Clip());
    EXPECT_NEAR(clip->Clip()->length(), 0.5f, 1e-3);

    auto bytes = M().LoadAssetSync("ui/plain.txt", AssetKind::Bytes);
    ASSERT_TRUE(bytes);
    // "base only" is 9 characters and the line break makes 10.
    EXPECT_EQ(bytes->Bytes().size(), 10u);

    ResourceLog log;
    // In these three cases the file is there but cannot be decoded as the wanted kind, so the
    // status is AssetError and not NotExist. The last one is a sound text file asked for as a
    // texture.
    EXPECT_FALSE(M().LoadAssetSync("sounds/notaudio.wav", AssetKind::Auto, &status));
    EXPECT_EQ(status, LoadResourceStatus::AssetError);
    EXPECT_FALSE(M().LoadAssetSync("scenes/Broken.json", AssetKind::Scene, &status));
    EXPECT_EQ(status, LoadResourceStatus::AssetError);
    EXPECT_FALSE(M().LoadAssetSync("ui/plain.txt", AssetKind::Texture, &status));
    EXPECT_EQ(status, LoadResourceStatus::AssetError);
    EXPECT_TRUE(log.Has("scenes/Broken.json"));
}

// Loads read on workers (pictures, templates, scenes, sounds) and loads made on the main thread
// (atlas sprites, broken files) answer together, in the order they were asked, on the next frame.
TEST_F(ResourceTest, AsyncLoadsOfEveryKindAnswerInOrderWhereverTheyAreRead) {
    Frames(1);
    std::vector<Answer> answers;
    // Pictures, an atlas sprite, a template, a scene and a sound are mixed with two loads that
    // must fail. The priorities are equal, so just the order of asking can decide the order of
    // answers.
    const std::pair<const char*, AssetKind> asks[] = {
        {"ui/quad.png", AssetKind::Texture},     {"ui/atlas:red", AssetKind::Sprite},
        {"prefabs/Panel.json", AssetKind::Auto}, {"scenes/Single.json", AssetKind::Scene},
        {"sounds/click.wav", AssetKind::Auto},   {"scenes/Broken.json", AssetKind::Scene},
        {"ui/quad.png", AssetKind::Sprite},      {"ui/plain.txt", AssetKind::Texture},
    };
    int n = 0;
    // Each request carries its index as user data, which the loop below compares with the position
    // of its answer.
    for (auto& [name, kind] : asks) M().LoadAsset(name, kind, 0, Record(answers), n++);
    // Loads that will fail count as pending too, until they are answered.
    EXPECT_EQ(M().LoadingAssetCount(), n);
    // Created after the asking and before the frame, so it catches the errors reported while the
    // answers are delivered.
    ResourceLog log;
    Frames(1);
    ASSERT_EQ(answers.size(), size_t(n));
    EXPECT_EQ(M().LoadingAssetCount(), 0);
    for (int i = 0; i < n; ++i) EXPECT_EQ(std::any_cast<int>(answers[size_t(i)].userData), i);
    EXPECT_GT(answers[0].asset->Texture()->width(), 0);
    EXPECT_TRUE(answers[1].asset->Sprite());
    EXPECT_EQ(answers[2].asset->Template()->rootName(), "Panel");
    EXPECT_EQ(answers[3].asset->Scene()->roots.size(), 1u);
    EXPECT_NEAR(answers[4].asset->Clip()->length(), 0.5f, 1e-3);
    EXPECT_EQ(answers[5].status, LoadResourceStatus::AssetError);
    // The picture from request 0 again, now as a sprite, so the widths must match.
    EXPECT_EQ(answers[6].asset->Sprite()->rect().width, float(answers[0].asset->Texture()->width()));
    EXPECT_EQ(answers[7].status, LoadResourceStatus::AssetError);
    EXPECT_TRUE(log.Has("scenes/Broken.json"));
    // The same picture asked again is the cached one.
    M().LoadAsset("ui/quad.png", AssetKind::Texture, 0, Record(answers));
    Frames(1);
    ASSERT_EQ(answers.size(), size_t(n) + 1);
    // Compares handles, not contents: equal handles mean that no second asset was made.
    EXPECT_EQ(answers.back().asset, answers[0].asset);
}

TEST_F(ResourceTest, FontsLoadFromTheirFile) {
    const std::string folder = "/usr/share/fonts/truetype/dejavu";
    // The font comes from the system and not from the fixtures, so the test is skipped where it is
    // not installed.
    if (!fs::exists(folder + "/DejaVuSans.ttf")) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    // A separate manager, because asset names are relative to the read-only path and the fixture's
    // manager points elsewhere.
    ResourceManager fonts;
    fonts.SetReadOnlyPath(folder);
    auto font = fonts.LoadAssetSync("DejaVuSans.ttf");
    ASSERT_TRUE(font && font->Font());
    EXPECT_EQ(font->Font()->name(), "DejaVuSans");
    EXPECT_TRUE(font->Font()->HasCharacter('A'));
    EXPECT_FALSE(fonts.LoadAssetSync("DejaVuSans.ttf", AssetKind::Texture)) << "a font is no image";
}

TEST_F(ResourceTest, CacheSharesHandlesAndCountsReferences) {
    auto a = M().LoadAssetSync("ui/hello.txt");
    auto b = M().LoadAssetSync("ui/hello.txt");
    EXPECT_EQ(a, b);
    // A load answered from the cache adds a reference too, so each load needs its own UnloadAsset.
    EXPECT_EQ(M().ReferenceCount(a), 2);
    EXPECT_NE(M().LoadAssetSync("ui/hello.txt", AssetKind::Bytes), a) << "another kind is another asset";
    EXPECT_TRUE(M().UnloadAsset(a));
    EXPECT_EQ(M().ReferenceCount(a), 1);
    EXPECT_TRUE(M().UnloadAsset(b));
    // The second unload takes the last reference, and the asset leaves the cache.
    EXPECT_EQ(M().ReferenceCount(a), 0);
    EXPECT_FALSE(M().UnloadAsset(a)) << "released already";
    EXPECT_NE(M().LoadAssetSync("ui/hello.txt"), a) << "a released asset is read again";

    // An atlas sprite keeps its atlas until the sprite goes.
    size_t before = M().CachedAssetCount();
    auto blue = M().LoadAssetSync("ui/atlas:blue");
    // Two more entries: the sprite and the atlas it was cut from. Unloading the sprite lets go of
    // both, although the atlas was never loaded by name here.
    EXPECT_EQ(M().CachedAssetCount(), before + 2);
    EXPECT_TRUE(M().UnloadAsset(blue));
    EXPECT_EQ(M().CachedAssetCount(), before);
}

TEST_F(ResourceTest, HasAssetTellsWhereAnAssetWouldComeFrom) {
    // Text is reported as binary, pictures and atlas sprites as assets.
    EXPECT_EQ(rc->HasAsset("ui/hello.txt"), HasAssetResult::BinaryOnDisk);
    EXPECT_EQ(rc->HasAsset("ui/quad.png"), HasAssetResult::AssetOnDisk);
    EXPECT_EQ(rc->HasAsset("ui/atlas:red"), HasAssetResult::AssetOnDisk);
    EXPECT_EQ(rc->HasAsset("ui/nothing.png"), HasAssetResult::NotExist);

    VersionList list;
    list.Add(PutUpdated("ui/hello.txt", "updated hello\n"));
    // The list has to be on disk before InitResources runs.
    ASSERT_TRUE(list.SaveFile((readWrite / ResourceManager::kDefaultVersionListName).string()));
    rc->SetResourceMode(ResourceMode::Updatable);
    // In this mode nothing is served until InitResources has finished. Even a file with a shipped
    // copy is NotReady and cannot be loaded.
    EXPECT_EQ(rc->HasAsset("ui/hello.txt"), HasAssetResult::NotReady);
    LoadResourceStatus status{};
    EXPECT_FALSE(M().LoadAssetSync("ui/hello.txt", AssetKind::Auto, &status));
    EXPECT_EQ(status, LoadResourceStatus::NotReady);

    bool initialised = false;
    // The callback writes to a local variable, so the frame that delivers it must run before this
    // test returns.
    rc->InitResources("", {}, [&] { initialised = true; });
    EXPECT_FALSE(initialised) << "the completion comes on a later frame";
    Frames(1);
    EXPECT_TRUE(initialised);
    // The listed file now comes from the read-write folder, while a file the list does not name
    // still comes from the shipped one.
    EXPECT_EQ(rc->HasAsset("ui/hello.txt"), HasAssetResult::BinaryOnReadWrite);
    EXPECT_EQ(M().LoadAssetSync("ui/hello.txt")->Text(), "updated hello\n");
    EXPECT_EQ(rc->HasAsset("ui/plain.txt"), HasAssetResult::BinaryOnDisk);
}

TEST_F(ResourceTest, ReadWriteFilesAreServedOnlyWhenTheirListEntryChecksOut) {
    VersionList list;
    list.Add(PutUpdated("ui/hello.txt", "good update\n"));
    VersionFile tampered = PutUpdated("ui/plain.txt", "real content\n");
    // Both texts are 13 bytes long, so the length check passes and only the digest can reject the
    // file.
    WriteFile(readWrite / "ui/plain.txt", "REAL CONTENT\n");  // same length, other digest
    list.Add(tampered);
    VersionFile shortened = PutUpdated("prefabs/Panel.json", "{\"name\": \"P\"}");
    // The opposite case: the digest is right, but the listed length is one byte too long.
    shortened.length += 1;
    list.Add(shortened);
    WriteFile(readWrite / "ui/quad.png", "unlisted");  // never served: the list does not name it
    const std::string listPath = (readWrite / ResourceManager::kDefaultVersionListName).string();
    ASSERT_TRUE(list.SaveFile(listPath));

    M().SetMode(ResourceMode::UpdatableWhilePlaying);
    ResourceLog log;
    ASSERT_TRUE(M().InitResources("file://" + listPath));
    EXPECT_EQ(M().ServedReadWriteFiles(), std::vector<std::string>{"ui/hello.txt"});
    EXPECT_TRUE(log.Has("ui/plain.txt"));
    EXPECT_TRUE(log.Has("prefabs/Panel.json"));
    EXPECT_EQ(M().LoadAssetSync("ui/hello.txt")->Text(), "good update\n");
    // A file that fails its check is not an error for the caller: the shipped copy is served in
    // its place.
    EXPECT_EQ(M().LoadAssetSync("ui/plain.txt")->Text(), "base only\n");
    // "Panel" is the shipped name; the rejected update would have given "P".
    EXPECT_EQ(M().LoadAssetSync("prefabs/Panel.json")->Template()->rootName(), "Panel");
    // The read-write copy holds plain text, so getting a texture proves that the shipped picture
    // was used.
    EXPECT_TRUE(M().LoadAssetSync("ui/quad.png")->Texture());

    // The game can send a file back to its shipped copy.
    ASSERT_TRUE(M().InitResources(listPath, [](const std::string& name) { return name == "ui/hello.txt"; }));
    // The filter turned away the one file that passed its checks. The second InitResources
    // replaces the earlier result rather than adding to it.
    EXPECT_TRUE(M().ServedReadWriteFiles().empty());
}

TEST_F(ResourceTest, VersionListRefusesUnsafeAndIncompleteEntries) {
    // 64 hex digits, the written length of a SHA-256 digest. It need not match a file, because
    // parsing does not open the files it lists.
    std::string digest(64, 'a');
    // Of these seven entries five are left out: three for unsafe names, one without a length and
    // one without a digest. The others survive, so a bad entry does not spoil the whole list.
    std::string json = R"({"version": 4, "files": [
        {"name": "../escape.txt", "length": 1, "sha256": ")" +
                       digest + R"("},
        {"name": "/abs.txt", "length": 1, "sha256": ")" +
                       digest + R"("},
        {"name": "dir\\win.txt", "length": 1, "sha256": ")" +
                       digest + R"("},
        {"name": "nolength.txt", "sha256": ")" +
                       digest + R"("},
        {"name": "nohash.txt", "length": 3},
        {"name": "md5.txt", "length": 2, "md5": "0123456789abcdef0123456789ABCDEF", "version": 2},
        {"name": "ok.txt", "length": 5, "sha256": ")" +
                       digest + R"("}]})";
    ResourceLog log;
    auto list = VersionList::Parse(json, "test");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Version(), 4);
    ASSERT_EQ(list->Files().size(), 2u);
    // Positions count after the bad entries are gone, so md5.txt is 0 and ok.txt is 1.
    EXPECT_EQ(list->Files()[0].algorithm, HashAlgorithm::Md5);
    EXPECT_EQ(list->Files()[0].version, 2);
    EXPECT_EQ(list->Files()[1].name, "ok.txt");
    EXPECT_TRUE(log.Has("../escape.txt"));
    EXPECT_TRUE(log.Has("/abs.txt"));
    // Looks for the end of the name only, so it does not matter how the log writes the backslash.
    EXPECT_TRUE(log.Has("win.txt"));
    // Here the list as a whole is unusable, so Parse returns nothing instead of an empty list.
    EXPECT_FALSE(VersionList::Parse("{\"files\": 3}", "test"));
    EXPECT_FALSE(VersionList::Parse("not json", "test"));
    // Past its bounds (nesting, size), a list is refused with the reason, not read.
    std::string error;
    // The levels are: outer object 1, files array 2, entry 3, `extra` array 4, inner array 5. The
    // fifth is one too many, even though `extra` is no field the list needs.
    EXPECT_FALSE(VersionList::Parse(R"({"files": [{"name": "a", "extra": [[1]]}]})", "test", &error));
    EXPECT_NE(error.find("nests deeper than 4"), std::string::npos) << error;
    // The 13 characters of valid JSON are followed by 16 << 20 = 16777216 spaces, so only the size
    // can be the reason for refusing it.
    EXPECT_FALSE(VersionList::Parse("{\"files\": []}" + std::string(16 << 20, ' '), "test", &error));
    EXPECT_NE(error.find("bytes long"), std::string::npos) << error;
    // A version past 32 bits leaves its entry out instead of wrapping.
    auto wide = VersionList::Parse(
        R"({"version": 4294967297, "files": [{"name": "a.txt", "length": 1, "md5": "00112233445566778899aabbccddeeff", "version": 4294967297}]})",
        "test");
    ASSERT_TRUE(wide);
    // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits. For the list's own version the result
    // is 0, and the list still parses.
    EXPECT_EQ(wide->Version(), 0);
    EXPECT_TRUE(wide->Files().empty());

    // Round trip through the file form, and what Changed reports against it.
    const std::string path = (readWrite / "list.json").string();
    ASSERT_TRUE(list->SaveFile(path));
    auto again = VersionList::LoadFile(path);
    ASSERT_TRUE(again);
    // Saving and loading must keep each field that the comparison of entries looks at, as well as
    // their order.
    EXPECT_EQ(again->Files(), list->Files());
    VersionList remote = *again;
    VersionFile changed = remote.Files()[1];
    changed.version = 9;
    // Add replaces an entry of the same name: `remote` still has two entries after this and three
    // once new.txt is added.
    remote.Add(changed);
    VersionFile added = changed;
    added.name = "new.txt";
    remote.Add(added);
    auto diff = VersionList::Changed(&*again, remote);
    // md5.txt is the same on both sides and is not reported. ok.txt differs by its version, and
    // new.txt is missing from the older list.
    ASSERT_EQ(diff.size(), 2u);
    EXPECT_EQ(diff[0].name, "ok.txt");
    EXPECT_EQ(diff[1].name, "new.txt");
    // Without an older list to compare with, each remote entry counts as changed.
    EXPECT_EQ(VersionList::Changed(nullptr, remote).size(), 3u);
}

}  // namespace
