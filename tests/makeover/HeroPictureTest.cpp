// The wardrobe characters' pictures: sizes at the screen's aspect, the capture one frame after the
// request, the stored PNG from an earlier run, broken files, the outline fallback, the camera
// template missing, and file names that table text cannot steer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLoader.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "makeover/CameraManager.h"
#include "makeover/MakeoverComponents.h"
#include "makeover/MakeoverFixture.h"
#include "makeover/PrefabPoolManager.h"
#include "makeover/pictures/HeroPictureManager.h"
#include "makeover/pictures/HeroPictureTextureUtil.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/skin/RoleSkinManager.h"
#include "tracking/ABExperimentManager.h"

using namespace DrelkGame;
namespace fs = std::filesystem;

namespace {

// A wardrobe row of `character` for story character `story`.
std::string Item(int id, int character, int story) {
    return "|" + std::to_string(id) + "|" + std::to_string(character) + "|" + std::to_string(story) +
           "|1|101|5|3|2|100|s|p|p|1|0|0|0\n";
}

std::string Character(int id, const std::string& name, const std::string& outline) {
    return "|" + std::to_string(id) + "|" + std::to_string(id + 5000) +
           "|1|h|hl|Characters/A|up|empty|bg|1|0|1|0|i|" + name +
           "|1,1,1|0,0,0|0,0,0|1,1,1|0,0,0|0,0,0|1|1|0,0,0|0,0,0|0,0,0|" + outline + "\n";
}

std::vector<uint8_t> Png(int w, int h, Engine::Color32 c) {
    std::vector<Engine::Color32> px(size_t(w) * h, c);
    return Engine::ImageCodec::EncodePng(px.data(), w, h, true);
}

void WriteBytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

constexpr Engine::Color32 kBlue{0, 0, 255, 255};
class HeroPictureTest : public MakeoverTest {
  protected:
    void SetUp() override {
        Engine::Screen::SetSize(1080, 1920);
        // 2003 (story 1) and 2001 (story 2) have outlines; 2002 (story 3) has none. Two rows of
        // story 1: the first one's character wins.
        Rows("Wardrobe", Item(1, 2003, 1) + Item(2, 2002, 1) + Item(3, 2001, 2) + Item(4, 2002, 3));
        Rows("Characters", Character(2003, "Mia", "Textures/Outline/mia") +
                               Character(2001, "Ethan", "Textures/Outline/ethan") +
                               Character(2002, "Sofia", "-1.0") +
                               "|1|6050|0|h|hl|Characters/Hero|up|empty|bg|1|0|1|0|i|Mia|1,1,1|0,0,0|0,0,0|"
                               "1,1,1|0,0,0|0,0,0|1|1|0,0,0|0,0,0|0,0,0|-1.0\n");
        MakeoverTest::SetUp();
        Engine::RegisterEngineComponents();
        RegisterMakeoverComponents();
        HeroPictureManager::DestroyInstance();
        WriteBytes(dataDir / "Textures/Outline/mia.png", Png(300, 600, {255, 255, 255, 255}));
    }
    void TearDown() override {
        HeroPictureManager::DestroyInstance();
        Engine::TextureLoader::ClearCache();
        MakeoverTest::TearDown();
        Engine::Screen::SetSize(1125 / 2, 2436 / 2);
    }
    HeroPictureManager& Manager() { return HeroPictureManager::Instance(); }
    fs::path PictureFile(int id) const { return dir / "HeroPicture" / (std::to_string(id) + ".png"); }
    // The shipped camera template.
    void WriteCameraTemplate() const {
        Write("Prefabs/HeroRTCamera.json",
              TestSupport::ReadText(std::string(DRELK_DATA) + "/Prefabs/HeroRTCamera.json"));
    }
    // The home scene as the picture sees it: a main camera at (1, 2, -10), a background on the
    // default layer and the story character (1) spawned with a red body at the origin.
    MixAndMatchSkinBaseManager* Home() {
        if (!Engine::ComponentRegistry::Has("RoleSkinManager"))
            Engine::ComponentRegistry::Register<RoleSkinManager>("RoleSkinManager");
        Write("Characters/Hero.json",
              R"({"root": {"name": "Hero", "components": [{"type": "RoleSkinManager"}]}})");
        Engine::GameObject* main = Engine::GameObject::Create("Main Camera");
        main->transform()->SetPosition({1, 2, -10});
        main->AddComponent<Engine::Camera>()->SetOrthographicSize(12.18f);
        CameraManager::Instance()->SetMainCamera(main->GetComponent<Engine::Camera>());
        Square("Background", nullptr, {0, 255, 0, 255}, 100);
        Engine::GameObject::Create("Pool")->AddComponent<PrefabPoolManager>()->Init();
        MixAndMatchSkinBaseManager* hero = DressUpDataLoader::SpawnCharacter(1);
        if (hero) Square("Body", hero->transform(), {255, 0, 0, 255}, 4);
        return hero;
    }
    // A square sprite `units` wide at its parent's origin.
    static Engine::GameObject* Square(const char* name, Engine::Transform* parent, Engine::Color32 fill,
                                      float units) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent, false);
        go->transform()->SetLocalPosition({1, 2, 0});
        auto tex = std::make_shared<Engine::Texture2D>(4, 4, fill);
        go->AddComponent<Engine::SpriteRenderer>()->SetSprite(
            Engine::Sprite::Create(tex, {0, 0, 4, 4}, {0.5f, 0.5f}, 4.0f / units));
        return go;
    }
    Engine::DecodedImage StoredPicture(int id) const {
        std::vector<uint8_t> bytes;
        Engine::DecodedImage image;
        EXPECT_TRUE(Engine::ReadFileBytes(PictureFile(id).string(), bytes)) << id;
        EXPECT_TRUE(Engine::ImageCodec::Decode(bytes, image)) << id;
        return image;
    }
    // The files in the picture folder, by name.
    std::vector<std::string> PictureFolder() const {
        std::vector<std::string> names;
        if (fs::is_directory(dir / "HeroPicture"))
            for (const auto& e : fs::directory_iterator(dir / "HeroPicture"))
                names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST(HeroPictureSize, FollowsTheScreenWithTheLongSideGiven) {
    struct Case {
        int w, h, maxSize, ew, eh;
    } cases[] = {
        {1080, 1920, 1024, 576, 1024},
        {1080, 2340, 1024, 473, 1024},
        {1920, 1080, 1024, 1024, 576},
        {800, 800, 1024, 1024, 1024},
        {1080, 1920, 335, 188, 335},
        {1080, 1920, 290, 163, 290},
        {0, 0, 1024, 1024, 1024},
        // A half goes to the even integer.
        {2, 1, 5, 5, 2},
        {1, 2, 5, 2, 5},
        {1, 2, 7, 4, 7},
    };
    for (const Case& c : cases) {
        Engine::Screen::SetSize(c.w, c.h);
        EXPECT_EQ(HeroPictureTextureUtil::GetScreenAspectSize(c.maxSize), std::make_pair(c.ew, c.eh))
            << c.w << "x" << c.h << " at " << c.maxSize;
    }
    Engine::Screen::SetSize(1125 / 2, 2436 / 2);
}

TEST_F(HeroPictureTest, NeverPhotographedGivesTheOutlineOrNothing) {
    bool outline = false;
    Engine::Texture2D* texture = Manager().GetHeroTexture(2003, outline);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(outline);
    EXPECT_EQ(texture->width(), 300);
    EXPECT_EQ(texture->height(), 600);
    // The record exists now, blank at the screen's aspect, and named by its file.
    EXPECT_EQ(Manager().GetHeroPicture(2003).mTexture->width(), 576);
    EXPECT_EQ(Manager().GetHeroPicture(2003).mTexture->name(), PictureFile(2003).string());
    EXPECT_EQ(CountLogs("ReadTexture2D"), 0);

    // An outline named but not shipped is logged; no outline at all is quiet. Both give null.
    EXPECT_EQ(Manager().GetHeroTexture(2001, outline), nullptr);
    EXPECT_TRUE(outline);
    EXPECT_EQ(CountLogs("GetHeroOutlinePicture Failed for Character Id 2001"), 1);
    EXPECT_EQ(Manager().GetHeroTexture(2002, outline), nullptr);
    EXPECT_TRUE(outline);
    EXPECT_EQ(Manager().GetHeroTexture(9999, outline), nullptr);
    EXPECT_EQ(CountLogs("GetHeroOutlinePicture Failed"), 1);
}

TEST_F(HeroPictureTest, APictureStoredByAnEarlierRunKeepsItsOwnSize) {
    WriteBytes(PictureFile(2003), Png(400, 700, kBlue));
    bool outline = true;
    Engine::Texture2D* texture = Manager().GetHeroTexture(2003, outline);
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(outline);
    EXPECT_EQ(texture->width(), 400);
    EXPECT_EQ(texture->height(), 700);
    EXPECT_EQ(texture->GetPixel(10, 10), kBlue);
    // Not captured this run: every request reads the file again, so a newer file shows.
    WriteBytes(PictureFile(2003), Png(40, 70, kBlue));
    EXPECT_EQ(Manager().GetHeroTexture(2003, outline)->width(), 40);
    EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST_F(HeroPictureTest, ABrokenFileGivesTheOutlineAndIsLogged) {
    const std::vector<uint8_t> good = Png(400, 700, kBlue);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* log;
    } cases[] = {
        {"empty", {}, "ReadTexture2D Failed! bytes is null. mPersistPath: "},
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2),
         "ReadTexture2D Failed! mPersistPath: "},
        {"not an image", std::vector<uint8_t>(200, 0x5a), "ReadTexture2D Failed! mPersistPath: "},
        {"bad header",
         [&] {
             auto b = good;
             b[20] ^= 0xff;  // the width in the header
             return b;
         }(),
         "ReadTexture2D Failed! mPersistPath: "},
    };
    for (const Case& c : cases) {
        HeroPictureManager::DestroyInstance();
        logs.clear();
        WriteBytes(PictureFile(2003), c.bytes);
        bool outline = false;
        Engine::Texture2D* texture = Manager().GetHeroTexture(2003, outline);
        EXPECT_TRUE(outline) << c.what;
        ASSERT_NE(texture, nullptr) << c.what;
        EXPECT_EQ(texture->width(), 300) << c.what;
        EXPECT_EQ(CountLogs(c.log), 1) << c.what;
        EXPECT_EQ(CountLogs(PictureFile(2003).string()), 1) << c.what;
        // The record keeps its blank picture at the screen's aspect.
        EXPECT_EQ(Manager().GetHeroPicture(2003).mTexture->width(), 576) << c.what;
    }
}

TEST_F(HeroPictureTest, TableTextNeverChoosesTheFile) {
    // Names that climb out, repeat or are empty: the file is still the character id's.
    Rows("Characters", Character(2003, "../../evil", "../../outside") + Character(2001, "../../evil", "") +
                           Character(2002, "", "-1.0"));
    Reload();
    WriteBytes(dir / "evil.png", Png(8, 8, kBlue));
    WriteBytes(dir / "HeroPicture" / ".png", Png(8, 8, kBlue));
    WriteBytes(dataDir.parent_path() / "outside.png", Png(8, 8, kBlue));
    for (int id : {2003, 2001, 2002}) {
        EXPECT_EQ(HeroPictureManager::PicturePathOf(id), PictureFile(id).string());
        bool outline = false;
        EXPECT_EQ(Manager().GetHeroTexture(id, outline), nullptr) << id;
        EXPECT_TRUE(outline);
    }
    // The outline cell that climbs out of the data folder is refused as missing.
    EXPECT_EQ(CountLogs("GetHeroOutlinePicture Failed for Character Id 2003"), 1);
    fs::remove(dataDir.parent_path() / "outside.png");
}

TEST_F(HeroPictureTest, AFinishedChapterPhotographsTheCharacterTheFrameAfter) {
    WriteCameraTemplate();
    MixAndMatchSkinBaseManager* hero = Home();
    ASSERT_TRUE(hero);
    Manager().PrepareHeroPicture(1);
    EXPECT_FALSE(fs::exists(PictureFile(2003))) << "the picture waits a frame";
    Frames(2);
    ASSERT_TRUE(fs::exists(PictureFile(2003)));
    EXPECT_EQ(PictureFolder(), std::vector<std::string>{"2003.png"}) << "no temporary file is left";

    // 576 x 1024 on a 1080 x 1920 screen; the character alone, centred where the home camera
    // looks (its pose is copied), over a clear background.
    const Engine::DecodedImage stored = StoredPicture(2003);
    ASSERT_EQ(stored.width, 576);
    ASSERT_EQ(stored.height, 1024);
    int x0 = 576, x1 = -1, y0 = 1024, y1 = -1;
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 576; ++x) {
            const Engine::Color32 c = stored.pixels[size_t(y) * 576 + x];
            if (c.a == 0) continue;
            EXPECT_EQ(c, (Engine::Color32{255, 0, 0, 255})) << "only the character, at " << x << "," << y;
            if (c.a == 0 || c.r != 255) return;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    // Four units of the ten the picture camera shows across 1024 pixels, centred.
    EXPECT_NEAR((x0 + x1) / 2.0, 287.5, 1.0);
    EXPECT_NEAR((y0 + y1) / 2.0, 511.5, 1.0);
    EXPECT_NEAR(x1 - x0 + 1, 410, 2);
    for (Engine::GameObject* go : {hero->gameObject(), hero->transform()->Find("Body")->gameObject()})
        EXPECT_EQ(go->layer(), 0) << "the character's layers are put back";

    // The capture serves at once, uploaded on its first display.
    HeroPictureTexture& record = Manager().GetHeroPicture(2003);
    EXPECT_TRUE(record.mRendered);
    EXPECT_FALSE(record.mApplied);
    bool outline = true;
    Engine::Texture2D* texture = Manager().GetHeroTexture(2003, outline);
    EXPECT_FALSE(outline);
    EXPECT_EQ(texture, record.mTexture.get());
    EXPECT_TRUE(record.mApplied);

    // The next run reads it from its file.
    HeroPictureManager::DestroyInstance();
    texture = Manager().GetHeroTexture(2003, outline);
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(outline);
    EXPECT_EQ(texture->width(), 576);
    EXPECT_EQ(texture->GetPixel(288, 512), (Engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(CountLogs("Texture2D Failed"), 0);
    EXPECT_EQ(CountLogs("HeroPicture"), 0);
}

TEST_F(HeroPictureTest, TheWinkResetBeforeThePictureKeepsTheSavedLook) {
    WriteCameraTemplate();
    User().SetSkinPath(1, ChangeSectionType::ChangeSectionTypeDressUp, 3, "Dress/dress1-01");
    User().SetSkinPath(1, ChangeSectionType::ChangeSectionTypeDressUp, 2, "Shoes/shoes1-01");
    ASSERT_TRUE(Home());
    Manager().PrepareHeroPicture(1);
    Frames(2);
    // The composer tried nothing: its empty trial is not confirmed over the worn dress.
    EXPECT_EQ(User().GetSkinPath(1, ChangeSectionType::ChangeSectionTypeDressUp, 3), "Dress/dress1-01");
    EXPECT_EQ(User().GetSkinPath(1, ChangeSectionType::ChangeSectionTypeDressUp, 2), "Shoes/shoes1-01");
    KillAndRestart();
    EXPECT_EQ(User().GetSkinPath(1, ChangeSectionType::ChangeSectionTypeDressUp, 3), "Dress/dress1-01");
}

TEST_F(HeroPictureTest, NoPictureForAnUnlockedOrUnknownCharacter) {
    WriteCameraTemplate();
    ASSERT_TRUE(Home());
    WardrobeManager::Instance().UnlockCharacters(2003);
    Manager().PrepareHeroPicture(1);  // 2003, unlocked
    Manager().PrepareHeroPicture(7);  // no wardrobe row
    Frames(3);
    EXPECT_TRUE(PictureFolder().empty());
    ABExperimentManager::SetWardrobeSwitches(false,
                                             ABExperimentManager::Instance().GetWardrobeNewPlayerGroup());
    Manager().PrepareHeroPicture(2);  // 2001, locked, but the wardrobe is off
    Frames(3);
    ABExperimentManager::SetWardrobeSwitches(true,
                                             ABExperimentManager::Instance().GetWardrobeNewPlayerGroup());
    EXPECT_TRUE(PictureFolder().empty());
    Manager().PrepareHeroPicture(2);
    Frames(2);
    EXPECT_EQ(PictureFolder(), std::vector<std::string>{"2001.png"});
}

TEST_F(HeroPictureTest, AMissingCameraTemplateLogsAtEveryAttemptAndStoresNothing) {
    ASSERT_TRUE(Home());
    for (int attempt = 1; attempt <= 2; ++attempt) {
        Manager().PrepareHeroPicture(1);
        Frames(2);
        EXPECT_EQ(CountLogs("Load Prefab Prefabs/HeroRTCamera Failed!"), attempt);
    }
    EXPECT_TRUE(PictureFolder().empty());
    bool outline = false;
    EXPECT_NE(Manager().GetHeroTexture(2003, outline), nullptr);
    EXPECT_TRUE(outline);
    // Shipped later, it is found at the next attempt.
    WriteCameraTemplate();
    Manager().PrepareHeroPicture(1);
    Frames(2);
    EXPECT_EQ(PictureFolder(), std::vector<std::string>{"2003.png"});
}

TEST_F(HeroPictureTest, AFailedWriteKeepsTheEarlierFileAndTheCaptureStillShows) {
    WriteCameraTemplate();
    ASSERT_TRUE(Home());
    const std::vector<uint8_t> earlier = Png(40, 70, kBlue);
    WriteBytes(PictureFile(2003), earlier);
    // The temporary name is taken by a folder: the write fails before the rename.
    fs::create_directories(PictureFile(2003).string() + ".tmp");
    Manager().PrepareHeroPicture(1);
    Frames(2);
    EXPECT_EQ(CountLogs("SaveTexture2D Failed! mPersistPath: " + PictureFile(2003).string()), 1);
    EXPECT_EQ(StoredPicture(2003).width, 40) << "the earlier file is whole";
    bool outline = true;
    Engine::Texture2D* texture = Manager().GetHeroTexture(2003, outline);
    EXPECT_FALSE(outline);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 576) << "this run shows what it captured";
}

}  // namespace
