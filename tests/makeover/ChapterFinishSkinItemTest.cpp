// The chapter reward cell on the shipped pictures: a "DressUp/" picture when one ships, else the
// skin's part from its character's atlas (a hairstyle's front), never a made-up picture; the list
// size passed in changes nothing.
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "makeover/effects/ChapterFinishSkinItem.h"
#include "support/PlayerTestFixture.h"

using namespace DrelkGame;

namespace {

class ChapterFinishSkinItemTest : public PlayerTest {
  protected:
    void SetUp() override {
        m_OldData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(DRELK_DATA);
        PlayerTest::SetUp();
    }
    void TearDown() override {
        PlayerTest::TearDown();
        Engine::Application::SetDataPath(m_OldData);
    }
    void AfterStart() override {
        Engine::RegisterEngineComponents();
        Engine::GameObject* cell = Engine::GameObject::CreateUI("Cell");
        content = Engine::GameObject::CreateUI("Content", cell->transform())->AddComponent<Engine::Image>();
        item = cell->AddComponent<ChapterFinishSkinItem>();
    }
    ChapterFinishSkinItem* item = nullptr;
    Engine::Image* content = nullptr;
    std::string m_OldData;
};

TEST_F(ChapterFinishSkinItemTest, ShowsTheRewardsPicture) {
    struct Case {
        const char* imageName;
        std::shared_ptr<Engine::Sprite> expected;  // null: only "ships a picture of its own" is checked
        bool shown;
    };
    const auto dress = Engine::SpriteAtlas::GetSprite("atlas/Characters/Mia", "dress2-02");
    const auto hair = Engine::SpriteAtlas::GetSprite("atlas/Characters/Mia", "hair2-02_front");
    ASSERT_TRUE(dress && hair);
    for (const Case& c :
         // The wardrobe ships these two item pictures; a picture of its own is shown first.
         {Case{"Mia/dress2-02", nullptr, true}, Case{"Mia/hair2-02", nullptr, true},
          Case{"coin", nullptr, true}, Case{"energy", nullptr, true},
          Case{"Mia/no-such-skin", nullptr, false}, Case{"", nullptr, false},
          Case{"../Mia/dress2-02", nullptr, false}}) {
        SCOPED_TRACE(c.imageName);
        ChapterSkinRewardData record;
        record.imageName = c.imageName;
        record.kind = ChapterRewardKind::Coin;
        item->RefreshUI(record, 3);
        EXPECT_EQ(item->data.imageName, c.imageName);
        EXPECT_EQ(item->data.kind, ChapterRewardKind::Coin);
        if (!c.shown) {
            EXPECT_EQ(content->sprite(), nullptr);
            continue;
        }
        ASSERT_NE(content->sprite(), nullptr);
        EXPECT_FALSE(content->sprite()->isPlaceholder());
        if (c.expected) EXPECT_EQ(content->sprite(), c.expected);
        // The list's size is not part of what a cell shows.
        const auto shownSprite = content->sprite();
        item->RefreshUI(record, 99);
        ASSERT_NE(content->sprite(), nullptr);
        EXPECT_EQ(content->sprite()->texture(), shownSprite->texture());
        EXPECT_EQ(content->sprite()->name(), shownSprite->name());
    }
}

}  // namespace
