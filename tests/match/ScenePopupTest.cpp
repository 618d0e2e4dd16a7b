/*
 * Checks how a scene stacks popups whose templates arrive late. The loader set in SetUp answers
 * from the map done, so a test decides when each load ends. OpenPopup puts up a panel while it
 * waits, then adds a copy of the template to the scene and hands its Popup to the callback. A load
 * that brings nothing or takes longer than about ten seconds loses its panel and makes no
 * callback. Frames have to run after done changes before the scene reacts.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "match/MatchComponents.h"
#include "match/core/BaseScene.h"
#include "match/core/Popup.h"
#include "support/PlayerTestFixture.h"

using namespace DrelkGame::MatchGame::Core;

namespace {

// Popup templates whose loads finish when the test says so.
class ScenePopupTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        DrelkGame::RegisterMatchComponents();
        tpl = Engine::Template::Parse(
            R"({"name": "Tip", "transform": {"type": "RectTransform"}, "components": [{"type": "Popup"}]})",
            "Tip");
        ASSERT_NE(tpl, nullptr);
        // The subscript on done creates a false entry for a new name, so a load stays pending
        // until a test sets it. The name "missing" finishes with a null template, which plays a
        // failed load.
        BaseScene::SetPopupLoader([this](const std::string& name) {
            BaseScene::PopupLoad load;
            load.isDone = [this, name] { return done[name]; };
            load.asset = [this, name]() -> std::shared_ptr<const Engine::Template> {
                return name == "missing" ? nullptr : tpl;
            };
            return load;
        });
        root = Engine::GameObject::CreateUI("Scene");
        root->AddComponent<Engine::Canvas>();
        scene = root->AddComponent<BaseScene>();
        scene->canvas = root->GetComponent<Engine::Canvas>();
    }
    void TearDown() override {
        // The loader captures this, so it has to go before the fixture does.
        BaseScene::SetPopupLoader(nullptr);
        PlayerTest::TearDown();
    }
    int Panels() const {
        int n = 0;
        for (int i = 0; i < root->transform()->childCount(); ++i)
            n += root->transform()->GetChild(i)->gameObject()->name() == "Panel";
        return n;
    }

    std::shared_ptr<const Engine::Template> tpl;
    std::map<std::string, bool> done;
    Engine::GameObject* root = nullptr;
    BaseScene* scene = nullptr;
};

TEST_F(ScenePopupTest, ALoadThatNeverEndsOrBringsNothingLeavesNoTrace) {
    int opened = 0;
    scene->OpenPopup<Popup>("slow", [&](Popup*) { ++opened; });
    scene->OpenPopup<Popup>("missing", [&](Popup*) { ++opened; });
    // Both panels show while their templates load.
    Frames(1);
    EXPECT_EQ(Panels(), 2);
    done["missing"] = true;
    Frames(2);
    EXPECT_EQ(Panels(), 1);
    // This stays just under the deadline; the extra second below passes it, and the slow panel
    // goes.
    Seconds(9.5);
    EXPECT_EQ(Panels(), 1);
    Seconds(1);
    EXPECT_EQ(Panels(), 0);
    // Finishing after the deadline changes nothing.
    done["slow"] = true;
    Frames(3);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(scene->currentPopups.empty());
    EXPECT_TRUE(scene->currentPanels.empty());
    EXPECT_GE(CountLogs("did not load in time"), 1);
}

TEST_F(ScenePopupTest, PopupsStackOverTheirPanelsAndTheCallbackGetsTheCopy) {
    Popup* first = nullptr;
    Popup* second = nullptr;
    scene->OpenPopup<Popup>("a", [&](Popup* p) { first = p; });
    scene->OpenPopup<Popup>("b", [&](Popup* p) { second = p; });
    Seconds(3);
    done["b"] = true;  // a slow load does not hold up a later one
    Frames(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first, nullptr);
    done["a"] = true;
    Frames(2);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(scene->currentPopups.size(), 2u);
    ASSERT_EQ(scene->currentPanels.size(), 2u);
    // The list follows the order in which loads finish, not the order of the calls: b arrived
    // first, so it lies at the front and a at the back.
    EXPECT_EQ(scene->currentPopups.back().get(), first->gameObject());
    EXPECT_EQ(scene->currentPopups.front().get(), second->gameObject());
    // Each callback saw a copy in the scene, pointing back at it; the template stays untouched.
    for (Popup* p : {first, second}) {
        EXPECT_EQ(p->gameObject()->transform()->parent(), root->transform());
        EXPECT_EQ(p->parentScene.get(), scene);
    }
    EXPECT_NE(first, second);
    // The panel fades in toward its dark alpha.
    Seconds(0.5);
    auto* image = scene->currentPanels.back()->GetComponent<Engine::Image>();
    EXPECT_NEAR(image->color().a, BaseScene::PanelAlpha, 1e-4);

    // A popup and its panel leave as a pair, so both lists drop from 2 to 1.
    scene->ClosePopup(true);
    EXPECT_EQ(scene->currentPopups.size(), 1u);
    EXPECT_EQ(scene->currentPanels.size(), 1u);
}

}  // namespace
