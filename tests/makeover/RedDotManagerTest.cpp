/*
 * Builds small UI buttons whose marker component is driven by a list of condition types, changes
 * the preference, wardrobe or table data behind those conditions, and checks which of two child
 * markers is active. An element is created inactive, given its fields, and then activated, which
 * makes it evaluate its conditions for the first time. Later data changes show only after the
 * refresh event is sent or the element is switched off and on again. The tests share state through
 * the wardrobe singleton, the user's wardrobe model and the data tables, so the fixture resets the
 * singleton before the base setup runs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "makeover/DressItem.h"
#include "makeover/MakeoverState.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "player/model/WardrobePart.h"
#include "player/proxy/WardrobeProxy.h"
#include "player/reddot/RedDotManager.h"
#include "player/tables/DRCharacters.h"
#include "player/tables/DRCharmReward.h"
#include "player/tables/DRWardrobeBackground.h"
#include "support/PlayerTestFixture.h"

using namespace DrelkGame;
using T = RedDotType;

namespace {

class RedDotManagerTest : public PlayerTest {
  protected:
    void SetUp() override {
        // The singleton holds the shown character and the charm list that tests here write to, so
        // values left by an earlier test would otherwise decide a dot in the next one.
        WardrobeManager::DestroyInstance();
        PlayerTest::SetUp();
        MakeoverState::Register();
    }
    void TearDown() override {
        // Undoes the registration made in SetUp while the base fixture is still up.
        IMakeoverState::Register(nullptr);
        PlayerTest::TearDown();
    }
    // A button with a dot and a badge below it, under `parent` when given.
    RedDotManager* Element(std::vector<T> types, Engine::GameObject* parent = nullptr) {
        Engine::GameObject* button =
            Engine::GameObject::CreateUI("Button", parent ? parent->transform() : nullptr);
        Engine::GameObject::CreateUI("RedDot", button->transform());
        Engine::GameObject::CreateUI("New", button->transform());
        // Stays inactive until the test has filled in the fields the conditions need, such as
        // characterId or wardrobePartList. Activating it earlier would evaluate them half set.
        button->SetActive(false);
        auto* dot = button->AddComponent<RedDotManager>();
        // Must match the name of the badge child created above, which BadgeShown looks up too.
        dot->mRedNew = "New";
        for (T t : types) dot->mRedDotTypeList.push_back(static_cast<int>(t));
        return dot;
    }
    static bool DotShown(RedDotManager* e) {
        return e->transform()->Find("RedDot")->gameObject()->activeSelf();
    }
    static bool BadgeShown(RedDotManager* e) {
        return e->transform()->Find("New")->gameObject()->activeSelf();
    }
    WardrobeData& Wardrobe() { return ProxyManager::WardrobeProxy()->Model(); }
    // A table that cannot be opened gives an empty string, not an error. Callers therefore assert
    // on the result of ParseData.
    static std::string Shipped(const std::string& table) {
        std::ifstream in(std::string(DRELK_DATA) + "/tables/" + table);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Elements are updated before this returns, so a test can check a dot on the next line.
    void Refresh() { EventManager::Instance().NotifyEvent(Constant::Event::RefreshRedDot, {}); }
};

TEST_F(RedDotManagerTest, TheStoryDotShowsUntilTheStoriesWereSeen) {
    RedDotManager* e = Element({T::story});
    e->gameObject()->SetActive(true);
    EXPECT_TRUE(DotShown(e));
    // Writing the preference alone moves nothing. The dot keeps its old state until the refresh
    // below.
    Engine::Preferences::SetInt(RedDotManager::kStoriesRedPoint, 1);
    EXPECT_TRUE(DotShown(e));
    Refresh();
    EXPECT_FALSE(DotShown(e));
    Engine::Preferences::SetInt(RedDotManager::kStoriesRedPoint, 0);
    // The second way to a new evaluation: no event is sent, yet activation reads the preference
    // again.
    e->gameObject()->SetActive(false);
    e->gameObject()->SetActive(true);
    EXPECT_TRUE(DotShown(e));
    EXPECT_FALSE(BadgeShown(e));
}

TEST_F(RedDotManagerTest, ABadgeElementShowsTheBadgeAndNeverTheDot) {
    RedDotManager* e = Element({T::story});
    // The story condition holds just as in the test above. This flag only picks which child shows
    // the result.
    e->newWord = true;
    e->gameObject()->SetActive(true);
    EXPECT_TRUE(BadgeShown(e));
    EXPECT_FALSE(DotShown(e));
}

TEST_F(RedDotManagerTest, ConditionsReadTheWardrobeState) {
    WardrobeManager& wardrobe = WardrobeManager::Instance();
    RedDotManager* character = Element({T::newCharactersId, T::charmReward});
    character->characterId = 3;
    RedDotManager* part = Element({T::newWardrobePartList});
    part->wardrobePartList = {static_cast<int>(WardrobePart::Coat), static_cast<int>(WardrobePart::Shoe)};
    RedDotManager* any = Element({T::newCharacters, T::newWardrobePart, T::allcharmReward});
    for (RedDotManager* e : {character, part, any}) e->gameObject()->SetActive(true);
    EXPECT_FALSE(DotShown(character));
    EXPECT_FALSE(DotShown(part));
    EXPECT_FALSE(DotShown(any));

    // A charm reward counts only for an unlocked character.
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    // Row 1 has Charm 0 and Coin 10. With it loaded, the dot of character 3 still waits for the
    // unlocked list.
    ASSERT_TRUE(static_cast<bool>(tables->CreateDataTable<DRCharmReward>()->ParseData(
        "#|CharmReward\n#|Id|Charm|Type|Level|Coin|Diamond|SpriteName|Skin\n"
        "#|int|int|int|int|int|int|string|int[]\n|1|0|3|0|10|0||0\n",
        "CharmReward.txt")));
    Refresh();
    EXPECT_FALSE(DotShown(character));
    Wardrobe().unlockCharactersList = {3};
    Refresh();
    EXPECT_TRUE(DotShown(character));
    EXPECT_FALSE(DotShown(any)) << "no character has charm rewards listed";
    // The element for any character goes by this list, while the one with characterId 3 was
    // already lit without it.
    wardrobe.CharmCharacterId = {3};
    Refresh();
    EXPECT_TRUE(DotShown(any));

    // The shown character's new parts.
    wardrobe.ShowCharcterId = 3;
    // Keyed by the character id as text. Bag is not among the Coat and Shoe this element watches,
    // so its dot stays off until Shoe is added.
    Wardrobe().redDotSkinDict["3"] = {static_cast<int>(WardrobePart::Bag)};
    Refresh();
    EXPECT_FALSE(DotShown(part));
    Wardrobe().redDotSkinDict["3"].push_back(static_cast<int>(WardrobePart::Shoe));
    Refresh();
    EXPECT_TRUE(DotShown(part));
    Wardrobe().redDotSkinDict.clear();
    // With the dictionary cleared, this item of character 3 is the only possible source. Its part
    // is watched, so the charm value alone decides.
    Wardrobe().redDotWardrobeIdList = {{501, 0, 3, static_cast<int>(WardrobePart::Coat), 0, 0}};
    Refresh();
    EXPECT_FALSE(DotShown(part)) << "an item without charm does not count";
    Wardrobe().redDotWardrobeIdList[0].Charm = 5;
    Refresh();
    EXPECT_TRUE(DotShown(part));
}

TEST_F(RedDotManagerTest, AnItemDotNeedsItsCellAndTheBackgroundsTable) {
    RedDotManager* loose = Element({T::newWardrobeId});
    Engine::GameObject* cell = Engine::GameObject::CreateUI("Cell");
    cell->AddComponent<DressItem>()->itemId = 77;
    // The element has no item id of its own. It takes 77 from the DressItem on its parent, which
    // the loose element lacks, so the same list entry lights only this one.
    RedDotManager* inCell = Element({T::newWardrobeId}, cell);
    Wardrobe().redDotWardrobeIdList = {{77, 0, 1, 101, 0, 0}};
    loose->gameObject()->SetActive(true);
    inCell->gameObject()->SetActive(true);
    EXPECT_FALSE(DotShown(loose));
    EXPECT_TRUE(DotShown(inCell));

    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    auto* backgrounds = tables->CreateDataTable<DRWardrobeBackground>();
    ASSERT_TRUE(static_cast<bool>(
        backgrounds->ParseData(Shipped("WardrobeBackground.txt"), "WardrobeBackground.txt")));
    auto* characters = tables->CreateDataTable<DRCharacters>();
    ASSERT_TRUE(static_cast<bool>(characters->ParseData(Shipped("Characters.txt"), "Characters.txt")));
    // A priced background of the shown character's sex.
    WardrobeManager::Instance().ShowCharcterId = 2003;
    const DRWardrobeBackground* priced = backgrounds->GetDataRow(
        [](const DRWardrobeBackground& r) { return r.IsFemale() == 1 && r.Price() > 0; });
    ASSERT_NE(priced, nullptr);
    RedDotManager* bg = Element({T::newWardrobePartId});
    bg->wardrobePart = static_cast<int>(WardrobePart::DressBg);
    bg->gameObject()->SetActive(true);
    EXPECT_TRUE(DotShown(bg)) << "a new profile's priced backgrounds are new";
    // Clicks free backgrounds as well as priced ones, so no row is left that could keep the dot
    // on.
    for (const DRWardrobeBackground* row : backgrounds->GetAllDataRows())
        WardrobeManager::Instance().ClickBgItem(row->Id());
    Refresh();
    EXPECT_FALSE(DotShown(bg)) << "every background seen";
    // Lights the dot again although the same background was clicked above, so this list counts
    // independently of the seen marks.
    Wardrobe().unlockWardrobeBgRedList = {priced->Id()};
    Refresh();
    EXPECT_TRUE(DotShown(bg));
}

}  // namespace
