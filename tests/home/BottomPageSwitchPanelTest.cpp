// The home tab bar over a fake form manager: which page forms open and close on each tab, the
// handlers that stand in for the home page and the story directory, the story source records, the
// locked wardrobe tab that refuses its tap, and the bookkeeping of one tab (handlers, extra forms).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "home/ShippedDialogFixture.h"
#include "home/frame/BottomPageSwitchPanel.h"
#include "home/frame/PageFormHost.h"
#include "home/frame/PageSwitchButton.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "story/directory/StoryDirOpenParams.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using namespace DrelkGame;
using PageType = PageSwitchButton::PageType;

namespace {

class FakeHost : public PageFormHost {
  public:
    void Open(int formId, std::any userData) override {
        const auto* params = std::any_cast<StoryDirOpenParams>(&userData);
        log.push_back("open " + std::to_string(formId) +
                      (params ? " source " + std::to_string(params->sourceType) : ""));
    }
    // Closing tells of the close at once, as a form closed without its fade does.
    void Close(int formId) override { Closed("close ", formId); }
    void CloseNow(int formId) override { Closed("close now ", formId); }
    void Closed(const char* how, int formId) {
        log.push_back(how + std::to_string(formId));
        EventManager::Instance().NotifyEvent(Constant::Event::UGUIFormClose, {std::any(formId)});
    }
    bool IsOpen(int) override { return true; }
    Engine::Canvas* FormCanvas(int) override { return nullptr; }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

class BottomPageSwitchPanelTest : public ShippedDialogTest {
  protected:
    static constexpr int kId = 10196;
    BottomPageSwitchPanelTest() : ShippedDialogTest(kId, "BottomPageSwitchPanel") {}

    void SetUp() override {
        ShippedDialogTest::SetUp();
        Engine::ComponentRegistry::Register<BottomPageSwitchPanel>("BottomPageSwitchPanel");
        Engine::ComponentRegistry::Register<PageSwitchButton>("PageSwitchButton");
        PageFormHost::Set(&host);
        BottomPageSwitchPanel::ResetCurPageType();
        BottomPageSwitchPanel::IsWardrobeActive = [this] { return wardrobeActive; };
        BottomPageSwitchPanel::WardrobeShips = [] { return true; };
        BottomPageSwitchPanel::OpenWardrobe = [this] { host.log.push_back("wardrobe"); };
    }
    void TearDown() override {
        PageFormHost::Set(nullptr);
        BottomPageSwitchPanel::IsWardrobeActive = nullptr;
        BottomPageSwitchPanel::WardrobeShips = nullptr;
        BottomPageSwitchPanel::OpenWardrobe = nullptr;
        ShippedDialogTest::TearDown();
    }
    BottomPageSwitchPanel* Open() {
        UIExtension::OpenUIForm(ui, kId);
        Frames(2);
        return dynamic_cast<BottomPageSwitchPanel*>(Form(kId));
    }
    static PageSwitchButton* Tab(BottomPageSwitchPanel* p, PageType type) {
        for (PageSwitchButton* b : p->PageButtons())
            if (b->Type() == type) return b;
        return nullptr;
    }
    static void TapTab(BottomPageSwitchPanel* p, PageType type) {
        Tab(p, type)->gameObject()->GetComponent<Engine::Button>()->Press();
    }
    static std::vector<bool> Shown(BottomPageSwitchPanel* p) {
        std::vector<bool> shown;
        for (PageSwitchButton* b : p->PageButtons()) shown.push_back(b->IsShow());
        return shown;  // Story, Home, Wardrobe
    }

    FakeHost host;
    bool wardrobeActive = true;
};

TEST_F(BottomPageSwitchPanelTest, EachTabShowsItsPageAndHidesTheOthers) {
    TestSupport::LogCapture logs;
    BottomPageSwitchPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->PageButtons().size(), 3u);
    EXPECT_EQ(Shown(panel), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(panel->IsDefaultPage());
    EXPECT_EQ(host.Take(), Log{}) << "the home page's forms stay as they are";

    TapTab(panel, PageType::Story);
    // The story page opens first, then the others hide: the home page's handler stands in for its
    // form, the wardrobe's form is closed the ordinary way.
    EXPECT_EQ(host.Take(), (Log{"open 10138 source 3", "close 10144"}));
    EXPECT_EQ(Shown(panel), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(logs.Count("MainPageUI关闭"), 1);
    EXPECT_EQ(Engine::Preferences::GetInt("storiesRedPoint", 0), 1);

    TapTab(panel, PageType::Story);
    EXPECT_EQ(host.Take(), Log{}) << "a tap on the shown tab changes nothing";

    TapTab(panel, PageType::Wardrobe);
    EXPECT_EQ(host.Take(), (Log{"wardrobe", "close now 10138"}));
    EXPECT_EQ(Shown(panel), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(logs.Count("MainPageUI关闭"), 2) << "every other page hides, shown or not";

    // The wardrobe closes by itself: the bar goes back to the home page.
    EventManager::Instance().NotifyEvent(Constant::Event::UGUIFormClose, {std::any(10144)});
    EXPECT_EQ(Shown(panel), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(host.Take(), (Log{"close now 10138", "close 10144"}));
    EXPECT_EQ(logs.Count("UIMainForm打开"), 1);
}

TEST_F(BottomPageSwitchPanelTest, OpenedAgainItShowsTheHomePage) {
    BottomPageSwitchPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    TapTab(panel, PageType::Story);
    UIExtension::CloseUIForm(ui, kId);  // the scene goes, the story page still marked
    Frames(30);
    panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Shown(panel), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(panel->IsDefaultPage());
}

TEST_F(BottomPageSwitchPanelTest, ALockedWardrobeRefusesItsTab) {
    wardrobeActive = false;
    BottomPageSwitchPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Engine::GameObject* lock = panel->transform()->Find(panel->WardrobeLockImgObj)->gameObject();
    EXPECT_TRUE(lock->activeSelf());
    TapTab(panel, PageType::Wardrobe);
    EXPECT_EQ(host.Take(), Log{});
    EXPECT_EQ(Shown(panel), (std::vector<bool>{false, true, false}));

    // Not shipped yet: refused the same way, with the lock gone.
    wardrobeActive = true;
    BottomPageSwitchPanel::WardrobeShips = [] { return false; };
    TapTab(panel, PageType::Wardrobe);
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_EQ(Shown(panel), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(host.Take(), Log{});
}

TEST_F(BottomPageSwitchPanelTest, ACallersStorySourceDecidesOverThePagesOwn) {
    BottomPageSwitchPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->AddTempUserData({PageUserData{PageUserData::StorySourceUserDataId, std::any(1), false, 2}});
    TapTab(panel, PageType::Story);
    EXPECT_EQ(host.Take(), Log{"close 10144"}) << "source 1 opens no directory";
    EXPECT_EQ(Shown(panel), (std::vector<bool>{true, false, false}));

    // An equal priority does not replace the first record: the page's own source 3 comes last.
    panel->ChangeAndShowPage(PageType::Home, {});
    host.Take();
    panel->ChangeAndShowPage(PageType::Story,
                             {PageUserData{PageUserData::StorySourceUserDataId, std::any(2), false, 1}});
    EXPECT_EQ(host.Take(), Log{"close 10144"});
    panel->ChangeAndShowPage(PageType::Home, {});
    host.Take();
    panel->ChangeAndShowPage(PageType::Story, {});
    EXPECT_EQ(host.Take(), (Log{"open 10138 source 3", "close 10144"}));
}

TEST_F(BottomPageSwitchPanelTest, TheShownLookChangesWithoutEvents) {
    BottomPageSwitchPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->ChangePageToShowStatusWithoutEvent(PageType::Undefine);
    EXPECT_EQ(Shown(panel), (std::vector<bool>{false, true, false}));
    panel->ChangePageToShowStatusWithoutEvent(PageType::Wardrobe);
    EXPECT_EQ(Shown(panel), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(host.Take(), Log{});
    EXPECT_EQ(panel->CurPageButton()->Type(), PageType::Wardrobe);
    EXPECT_TRUE(panel->TryShowDefaultPage({}));
    EXPECT_EQ(BottomPageSwitchPanel::CurPageType(), PageType::Home);
}

// One tab on its own: its handler table, its extra forms and a page without forms.
class PageSwitchButtonTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        PageFormHost::Set(&host);
        go = Engine::GameObject::CreateUI("Tab");
        button = go->AddComponent<PageSwitchButton>();
        button->ShowOrHideEvent.Add([this](bool show) { events.push_back(show); });
    }
    void TearDown() override {
        PageFormHost::Set(nullptr);
        EngineTest::TearDown();
    }
    CustomDisplayPageHandler Handler(const char* name) {
        return {this, name, [this, name](int formId, const PageUserDatas&) {
                    host.log.push_back(std::string(name) + " " + std::to_string(formId));
                }};
    }
    FakeHost host;
    Engine::GameObject* go = nullptr;
    PageSwitchButton* button = nullptr;
    std::vector<bool> events;
};

TEST_F(PageSwitchButtonTest, APageWithoutFormsIsNotShown) {
    EXPECT_FALSE(button->ShowPage({}));
    EXPECT_TRUE(events.empty());
    // Hiding a page that is not shown still calls its hide handlers and tells so.
    button->PageUI = {7};
    button->AddCustomDisplayPageEvent(7, false, Handler("hide"), false);
    button->HidePage({});
    EXPECT_EQ(host.Take(), Log{"hide 7"});
    EXPECT_EQ(events, std::vector<bool>{false});
}

TEST_F(PageSwitchButtonTest, HandlersStandInForTheirForms) {
    button->PageUI = {5, 6};
    button->AddCustomDisplayPageEvent(5, true, Handler("show"), true);
    button->AddCustomDisplayPageEvent(5, true, Handler("show"), false);   // kept once
    button->AddCustomDisplayPageEvent(5, false, Handler("show"), false);  // the other kind stays
    button->AddExtraUI(9, true, false);
    button->AddCustomDisplayPageEvent(9, false, Handler("hide"), false);
    EXPECT_TRUE(button->ShowPage({}));
    // Form 6 has no handler and opens; the extra form with only a hide handler does not.
    EXPECT_EQ(host.Take(), (Log{"show 5", "open 6"}));
    EXPECT_EQ(events, std::vector<bool>{true});
    button->HidePage({});
    EXPECT_EQ(host.Take(), (Log{"show 5", "close 6", "hide 9"}));
    // The removed-on-call entry went with its call: form 5 now opens.
    button->RemoveCustomDisplayPageEvent(5, false, Handler("show"));
    EXPECT_TRUE(button->ShowPage({}));
    EXPECT_EQ(host.Take(), (Log{"open 5", "open 6"}));
}

TEST_F(PageSwitchButtonTest, RemovingAnExtraFormTakesTheFirstUnlessAll) {
    button->AddExtraUI(4, false, true);
    button->AddExtraUI(4, true, false);
    EXPECT_EQ(host.Take(), Log{"open 4"});
    EXPECT_EQ(button->RemoveExtraUI(4, false, true), std::vector<int>{4});
    EXPECT_EQ(button->ExtraUIGroup().size(), 1u);
    EXPECT_EQ(button->RemoveExtraUI(3, true, true), std::vector<int>{});
    EXPECT_EQ(button->RemoveExtraUI(4, true, false), std::vector<int>{4});
    EXPECT_EQ(host.Take(), Log{"close 4"});
}

}  // namespace
