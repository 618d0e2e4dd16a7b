// The wardrobe's character picker on its shipped template: its head icons and their order, the
// locked toast, cancel and confirm, the head button's dot; its cards' reveal, sizes and taps; the
// trial offer and the transition overlay.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationComponent.h"
#include "makeover/wardrobe/CharaShowItem.h"
#include "makeover/wardrobe/WardrobeComponents.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "makeover/wardrobe/WardrobeOneForm.h"
#include "makeover/wardrobe/WardrobeRole.h"
#include "makeover/wardrobe/WardrobeTrailer.h"
#include "player/proxy/UserProxy.h"
#include "player/proxy/WardrobeOneProxy.h"
#include "player/proxy/WardrobeProxy.h"
#include "player/tables/DRCharacterDirSys.h"
#include "player/tables/DRCharacters.h"
#include "settings/SettingsComponents.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/transition/WardrobeTransitionCanvas.h"
#include "support/PlayerUiFixture.h"

using namespace DrelkGame;

namespace {

// Id of the toast form. Its text travels as the form's open data, which is where Toasts finds it.
constexpr int kToast = 10009;

// A character row: id, wardrobe flag, name.
std::string Character(int id, int wardrobe, const std::string& name) {
    // The name is given in lower case and must not be empty: "mia" becomes head_mia, head_mia_lock
    // and Characters/mia, and its first letter is raised for the shown name, Mia. The toasts are
    // checked against that last form.
    return "|" + std::to_string(id) + "|6001|" + std::to_string(wardrobe) + "|head_" + name + "|head_" +
           name + "_lock|Characters/" + name + "|up|empty|bg|1|0|1|0|i|" +
           std::string(1, char(std::toupper(name[0]))) + name.substr(1) +
           "|1,1,1|0,0,0|0,0,0|1,1,1|0,0,0|0,0,0|1|1|0,0,0|0,0,0|0,0,0|-1.0\n";
}

// The shop's currency counters of the wardrobe's template stand in by name.
class CounterStandIn : public Engine::MonoBehaviour {
  public:
    std::string AddBtnObj;
    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override { v.Field("AddBtnObj", AddBtnObj); }
};

// Runs the real picker, trial form and transition from their shipped templates, over small tables
// made here. The data path, the screen size and the picture source are global to the program, so
// SetUp keeps their old values and TearDown puts them back.
class WardrobePickerTest : public PlayerUiTest {
  protected:
    void SetUp() override {
        DrelkGame::RegisterSettingsComponents();  // shipped templates key their texts
        // The manager is a singleton and would carry the shown character over from an earlier
        // test, so it is dropped before the start and again at the end.
        WardrobeManager::DestroyInstance();
        PlayerUiTest::SetUp();
        // The path is read after the base SetUp, so what TearDown restores is the value in force
        // at that point.
        m_OldData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(DRELK_DATA);
        RegisterWardrobeComponents();
        // No hero pictures unless a test gives some.
        m_Texture = std::exchange(CharaShowItem::HeroTexture, nullptr);
        // Kept because the test of the picture sizes sets a screen of its own.
        m_ScreenWidth = Engine::Screen::width();
        m_ScreenHeight = Engine::Screen::height();
    }
    void TearDown() override {
        CharaShowItem::HeroTexture = m_Texture;
        Engine::Screen::SetSize(m_ScreenWidth, m_ScreenHeight);
        PlayerUiTest::TearDown();
        for (const char* name :
             {"CoinCurrentCell", "DiamondCurrentCell", "MoneyCurrentCell", "WardrobeTransitionCanvas"})
            Engine::ComponentRegistry::Unregister(name);
        Engine::Application::SetDataPath(m_OldData);
        WardrobeManager::DestroyInstance();
    }
    void AfterStart() override {
        PlayerUiTest::AfterStart();
        auto& tables = *Framework::Components::Get<Framework::DataTableComponent>();
        // The table from the start is dropped for the shipped one, which describes the forms whose
        // shipped templates are opened here.
        tables.Manager().DestroyDataTable<DRUIForm>();
        LoadShippedTable<DRUIForm>("UIForm");
        // 2003 sits in the middle of the table; 1 is a story character, not in the wardrobe.
        Table<DRCharacters>("Characters", Character(1, 0, "mia") + Character(2, 0, "ethan") +
                                              Character(2001, 1, "ethan") + Character(2002, 1, "sofia") +
                                              Character(2003, 1, "mia") + Character(2004, 1, "ava"));
        Table<DRCharacterDirSys>("CharacterDirSys", "|7|2|1|t|-1|i|1|1|2002\n");
        provider->Add(WardrobeOneForm::FormId, "ui", "WardrobeOneForm");
        provider->Add(WardrobeTrailer::FormId, "ui", "WardrobeTrailer");
        provider->Add(kToast, "test", "10009");
        TestSupport::AddUiGroups(*ui, {"Top"});
        for (const char* name : {"CoinCurrentCell", "DiamondCurrentCell", "MoneyCurrentCell"})
            Engine::ComponentRegistry::Register<CounterStandIn>(name);
        Engine::ComponentRegistry::Register<WardrobeTransitionCanvas>("WardrobeTransitionCanvas");
        // The text with its {0} is supplied here, so the toast checks cover both the choice of
        // text and the name put into it.
        if (auto* localization = Framework::Components::Get<Framework::LocalizationComponent>())
            localization->Manager().AddRawString("20203", "Play {0}'s story to unlock this wardrobe!");
    }
    template <class Row>
    void Table(const std::string& name, const std::string& rows) {
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        // An existing table of the type is dropped first, so that the rows given here are the
        // whole table. The ASSERT below leaves just this helper and not the test that called it.
        tables->DestroyDataTable<Row>();
        ASSERT_TRUE(static_cast<bool>(tables->CreateDataTable<Row>()->ParseData(rows, name + ".txt")));
    }
    WardrobeManager& Manager() { return WardrobeManager::Instance(); }
    WardrobeData& Data() { return ProxyManager::WardrobeProxy()->Model(); }
    WardrobeOneForm* Open() {
        // Opening takes some frames, so the form is looked up after three of them. If it is not
        // there, the collected logs are reported as failures to show the reason, and null is
        // returned; callers must check for it before going on.
        UIExtension::OpenUIForm(ui, WardrobeOneForm::FormId, {}, false, false);
        Frames(3);
        auto* f = dynamic_cast<WardrobeOneForm*>(Form(WardrobeOneForm::FormId));
        if (!f)
            for (const std::string& line : allLogs) ADD_FAILURE() << line;
        return f;
    }
    static std::vector<int> RoleIds(WardrobeOneForm* f) {
        std::vector<int> ids;
        // Reads the order of the children in the scene and not that of f->roles, because the
        // children's order is what the player sees.
        Engine::Transform* group = f->Find(f->listGroup)->transform();
        for (int i = 0; i < group->childCount(); ++i)
            ids.push_back(group->GetChild(i)->gameObject()->GetComponent<WardrobeRole>()->roleId);
        return ids;
    }
    // A child that does not exist counts as off. activeSelf is the object's own switch, so a
    // hidden parent makes no difference.
    static bool On(WardrobeRole* r, const std::string& path) {
        Engine::Transform* t = r->transform()->Find(path);
        return t && t->gameObject()->activeSelf();
    }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        // The pointer form of any_cast gives null for other data instead of throwing, so forms
        // opened with something else are passed over. The texts keep the order in which the toasts
        // were opened.
        for (auto& [id, data] : playerui::Opened())
            if (const auto* text = std::any_cast<std::string>(&data); id == kToast && text)
                texts.push_back(*text);
        return texts;
    }
    // Finds an icon by its character and not by its place, since the order on screen differs from
    // the table's. Empty entries are skipped, and an unknown id gives null.
    static WardrobeRole* Role(WardrobeOneForm* f, int id) {
        for (auto& icon : f->roles)
            if (icon && icon->roleId == id) return icon.get();
        return nullptr;
    }
    CharaShowItem* Card(WardrobeOneForm* f, int id) {
        for (auto& card : f->cards)
            if (card && card->characterID == id) return card.get();
        return nullptr;
    }
    // Takes a path below the component's own object and gives null when nothing is there.
    static Engine::GameObject* Child(Engine::Component* c, const std::string& path) {
        Engine::Transform* t = c->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    std::string m_OldData;
    CharaShowItem::TextureSource m_Texture;
    int m_ScreenWidth = 0, m_ScreenHeight = 0;
};

TEST_F(WardrobePickerTest, ItListsTheWardrobeCharactersWith2003FirstAndKeepsThem) {
    Data().unlockCharactersList = {2003, 2001};
    Manager().ShowCharcterId = 2003;
    WardrobeOneForm* f = Open();
    ASSERT_NE(f, nullptr);
    // Characters 1 and 2 have wardrobe flag 0 and are left out. 2003 is moved to the front, and
    // the others keep the table's order.
    EXPECT_EQ(RoleIds(f), (std::vector<int>{2003, 2001, 2002, 2004}));
    EXPECT_EQ(f->roles.size(), 4u);
    EXPECT_EQ(f->cards.size(), 4u);
    // The place counts the wardrobe characters from 0 (2001, 2002, 2003), so 2003 is number 2
    // although its icon stands first.
    EXPECT_EQ(Role(f, 2003)->gameObject()->name(), "roleIcon2") << "named by its table place";
    EXPECT_TRUE(On(Role(f, 2003), "Select"));
    EXPECT_FALSE(On(Role(f, 2001), "Select"));
    EXPECT_FALSE(On(Role(f, 2003), "Lock"));
    EXPECT_TRUE(On(Role(f, 2002), "Lock")) << "Sofia's wardrobe is locked";

    // The form is closed and opened again as the same object. Building the icons at each opening
    // would leave eight children instead of four.
    f->Close(true);
    Frames(2);
    ASSERT_EQ(Open(), f);
    EXPECT_EQ(f->Find(f->listGroup)->transform()->childCount(), 4) << "the icons are made once";
}

TEST_F(WardrobePickerTest, ALockedCharacterToastsKeepsTheChoiceAndLosesItsMark) {
    Data().unlockCharactersList = {2003};
    Data().redDotCharaList = {2002};
    Manager().ShowCharcterId = 2003;
    // The choice lives in the manager and in the preferences. Both are set beforehand so that the
    // tap can be seen to change neither.
    Engine::Preferences::SetInt("ShowCharcterId", 2003);
    WardrobeOneForm* f = Open();
    ASSERT_NE(f, nullptr);
    WardrobeRole* sofia = Role(f, 2002);
    ASSERT_EQ(sofia->roleId, 2002);
    EXPECT_TRUE(On(sofia, "RedDot"));
    // The tap is refused with a toast, yet it still counts as having seen the character: the mark
    // goes from the data and from the icon.
    sofia->OnClick();
    Frames(2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Play Sofia's story to unlock this wardrobe!"});
    EXPECT_EQ(Manager().ShowCharcterId, 2003);
    EXPECT_EQ(Engine::Preferences::GetInt("ShowCharcterId", 0), 2003);
    EXPECT_TRUE(Data().redDotCharaList.empty());
    EXPECT_FALSE(On(sofia, "RedDot"));
}

TEST_F(WardrobePickerTest, CancelRestoresTheCharacterAndAChoiceIsStored) {
    Data().unlockCharactersList = {2003, 2001};
    Manager().ShowCharcterId = 2003;
    WardrobeOneForm* f = Open();
    ASSERT_NE(f, nullptr);
    // A tap on an unlocked icon takes effect at once, in the manager and in the preferences,
    // without waiting for a confirmation.
    Role(f, 2001)->OnClick();
    EXPECT_EQ(Manager().ShowCharcterId, 2001);
    EXPECT_EQ(Engine::Preferences::GetInt("ShowCharcterId", 0), 2001);
    EXPECT_TRUE(On(Role(f, 2001), "Select"));
    EXPECT_FALSE(On(Role(f, 2003), "Select"));
    // Because the choice has already been applied, closing has to put back the character that was
    // shown when the form opened.
    f->OnClickClose();
    Frames(10);
    EXPECT_EQ(Manager().ShowCharcterId, 2003);
    EXPECT_TRUE(On(Role(f, 2003), "Select")) << "806 moves the mark back";
}

TEST_F(WardrobePickerTest, TheHeadButtonShowsTheShownCharacterAndAnyNewMark) {
    Data().unlockCharactersList = {2003, 2001};
    Manager().ShowCharcterId = 2001;
    // The dialog's template is built directly and not opened as a form, since just its head button
    // is wanted. It therefore has to be destroyed by hand at the end.
    auto tpl = cache.Load(std::string(DRELK_DATA) + "/ui/WardrobeDialog.json");
    ASSERT_NE(tpl, nullptr);
    Engine::GameObject* dialog = Engine::Instantiate(*tpl);
    auto* head = Child(dialog->transform(), "Head")->GetComponent<WardrobeRole>();
    ASSERT_NE(head, nullptr);
    // The same component serves as a list icon and as this button. The flag comes from the
    // template, and without it the checks below would test the wrong behaviour.
    ASSERT_TRUE(head->isHead);
    head->ChangeWardrobe();
    EXPECT_EQ(head->roleId, 2001);
    EXPECT_FALSE(On(head, "RedDot"));
    // The mark belongs to 2004 while the head shows 2001: a list icon looks at its own character,
    // the head at the whole list. The event is what makes it look again.
    Data().redDotCharaList = {2004};
    EventManager::Instance().NotifyEvent(Constant::Event::ChangeWardrobeRole);
    EXPECT_TRUE(On(head, "RedDot")) << "a mark on any character";
    Manager().ShowCharcterId = 2003;
    EventManager::Instance().NotifyEvent(Constant::Event::ChangeWardrobeRole);
    EXPECT_EQ(head->roleId, 2003);
    head->OnClick();
    Frames(3);
    EXPECT_NE(Form(WardrobeOneForm::FormId), nullptr) << "the head opens the picker";
    Engine::Object::DestroyImmediate(dialog);
}

TEST_F(WardrobePickerTest, ACardIsRevealedOnceThenShowsItsCharm) {
    Data().unlockCharactersList = {2003};
    Manager().ShowCharcterId = 2003;
    WardrobeOneForm* f = Open();
    ASSERT_NE(f, nullptr);
    // 2003 is unlocked and 2001 is not, so one opening shows both kinds of card.
    CharaShowItem* mia = Card(f, 2003);
    CharaShowItem* ethan = Card(f, 2001);
    ASSERT_TRUE(mia && ethan);
    auto one = ProxyManager::WardrobeOneProxy();
    // The reveal is recorded when it starts and not when it ends, so closing the picker halfway
    // does not bring it back.
    EXPECT_TRUE(one->IsCharaUnlock(2003)) << "the first showing records the reveal";
    EXPECT_TRUE(Child(mia, mia->m_Obj_UnlockEffect)->activeSelf());
    EXPECT_FALSE(Child(mia, mia->m_Obj_CharaCharmRoot)->activeSelf());
    // While the effect plays the charm stays hidden; after 1.6 seconds the two have changed
    // places.
    Seconds(1.6f);
    EXPECT_FALSE(Child(mia, mia->m_Obj_UnlockEffect)->activeSelf());
    EXPECT_TRUE(Child(mia, mia->m_Obj_CharaCharmRoot)->activeSelf());
    auto* picture = Child(mia, mia->m_RImg_Chara)->GetComponent<Engine::RawImage>();
    // The picture's tint tells the states apart: red 1 for the unlocked card, red 0 for the locked
    // one below.
    EXPECT_FLOAT_EQ(picture->color().r, 1.0f);

    EXPECT_FALSE(one->IsCharaUnlock(2001));
    EXPECT_TRUE(Child(ethan, ethan->m_Img_LockIcon)->activeSelf());
    EXPECT_FLOAT_EQ(Child(ethan, ethan->m_RImg_Chara)->GetComponent<Engine::RawImage>()->color().r, 0.0f);

    // At the second opening the record already exists, so the card goes straight to its charm
    // without the 1.6 seconds.
    f->Close(true);
    Frames(2);
    ASSERT_EQ(Open(), f);
    EXPECT_FALSE(Child(mia, mia->m_Obj_UnlockEffect)->activeSelf()) << "no second reveal";
    EXPECT_TRUE(Child(mia, mia->m_Obj_CharaCharmRoot)->activeSelf());
}

TEST_F(WardrobePickerTest, CardPicturesAreSizedByTheirKind) {
    Data().unlockCharactersList = {2003};
    WardrobeOneForm* f = Open();
    ASSERT_NE(f, nullptr);
    CharaShowItem* card = Card(f, 2003);
    ASSERT_NE(card, nullptr);
    // A hero picture takes the screen's shape, the base its long side.
    Engine::Screen::SetSize(1080, 1920);
    auto hero = std::make_shared<Engine::Texture2D>(576, 1024);
    auto outline = std::make_shared<Engine::Texture2D>(300, 600);
    bool giveOutline = false;
    // The source returns the picture and reports through its second argument whether it is an
    // outline. giveOutline is captured by reference, so changing it later switches the kind
    // without a new source.
    CharaShowItem::HeroTexture = [&](int, bool& isOutline) {
        isOutline = giveOutline;
        return giveOutline ? outline : hero;
    };
    Engine::GameObject* picture = Child(card, card->m_RImg_Chara);
    card->ChangeRamImageRT();
    EXPECT_TRUE(picture->activeSelf());
    // The expected size is 197.4 by 351.75, the base of 188 by 335 enlarged by 1.05.
    EXPECT_NEAR(picture->rectTransform()->sizeDelta().x, 1.05f * 188, 0.01);
    EXPECT_NEAR(picture->rectTransform()->sizeDelta().y, 1.05f * 335, 0.01);
    EXPECT_EQ(picture->GetComponent<Engine::RawImage>()->texture(), hero);
    giveOutline = true;
    card->ChangeRamImageRT();
    // An outline keeps its own shape and gets no enlargement: 300 by 600 becomes 145 by 290, still
    // one to two. It also returns to the card's starting height, so nothing from the hero picture
    // before it may remain.
    EXPECT_FLOAT_EQ(picture->rectTransform()->sizeDelta().x, 145);
    EXPECT_FLOAT_EQ(picture->rectTransform()->sizeDelta().y, 290);
    EXPECT_FLOAT_EQ(picture->transform()->localPosition().y, card->startPicturePosition.y);
    // A source that returns null must hide the picture object; otherwise the outline set just
    // before would stay visible.
    CharaShowItem::HeroTexture = [](int, bool&) { return std::shared_ptr<Engine::Texture2D>(); };
    card->ChangeRamImageRT();
    EXPECT_FALSE(picture->activeSelf()) << "no picture at all";
}

TEST_F(WardrobePickerTest, ALockedCardNamesTheStoryCharacterThatUnlocksIt) {
    Data().unlockCharactersList = {2003};
    WardrobeOneForm* f = Open();
    ASSERT_NE(f, nullptr);
    auto user = ProxyManager::userProxy();
    user->Model().StoryLineConfig = {};
    Card(f, 2002)->OnBtnClick_OpenWardrobeTwoForm();
    user->Model().StoryLineConfig = {7};
    Card(f, 2002)->OnBtnClick_OpenWardrobeTwoForm();
    // Both taps come before these frames, so the expected list also checks that the two toasts
    // keep their order.
    Frames(3);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Play Mia's story to unlock this wardrobe!",
                                                  "Play Ethan's story to unlock this wardrobe!"}))
        << "none of the player's story lines: character 1; story line 7: its character 2";
}

TEST_F(WardrobePickerTest, ACardTappedOverTheOpenWardrobeChangesItsCharacter) {
    Data().unlockCharactersList = {2003, 2001};
    Manager().ShowCharcterId = 2003;
    // A plain test form takes the place of the wardrobe dialog. It is enough here, because the
    // card has to notice that the dialog is open and needs nothing from inside it.
    provider->Add(CharaShowItem::WardrobeDialog, "test", "10142");
    UIExtension::OpenUIForm(ui, CharaShowItem::WardrobeDialog, {}, false, false);
    Frames(2);
    WardrobeOneForm* f = Open();
    ASSERT_NE(f, nullptr);
    // Counted after the picker has opened, so one more opening caused by the tap would show.
    const size_t opened = playerui::Opened().size();
    Card(f, 2001)->OnBtnClick_OpenWardrobeTwoForm();
    Seconds(1);
    EXPECT_EQ(Manager().ShowCharcterId, 2001);
    EXPECT_EQ(Engine::Preferences::GetInt("ShowCharcterId", 0), 2001);
    EXPECT_EQ(Form(WardrobeOneForm::FormId), nullptr) << "the picker closes";
    EXPECT_EQ(playerui::Opened().size(), opened) << "the wardrobe is not opened a second time";
    // The picker is closed by now, but its object is kept for the next opening, so its icons can
    // still be read and must already carry the new choice.
    EXPECT_TRUE(On(Role(f, 2001), "Select")) << "806 tells the icons";
}

TEST_F(WardrobePickerTest, TheTrialWithoutTheHomeButtonOpensTheWardrobeAtOnce) {
    // Just the preference is set, not the manager, so the id found there after accepting can have
    // come from the stored choice.
    Engine::Preferences::SetInt("ShowCharcterId", 2001);
    UIExtension::OpenUIForm(ui, WardrobeTrailer::FormId, {}, false, false);
    Frames(3);
    auto* trailer = dynamic_cast<WardrobeTrailer*>(Form(WardrobeTrailer::FormId));
    ASSERT_NE(trailer, nullptr);
    auto one = ProxyManager::WardrobeOneProxy();
    // Puts the guide in its unstarted state, so that accepting has a guide to start.
    one->Model().IsGuideFinish = false;
    one->Model().GuideStatus = 0;
    trailer->OnClickAccept();
    EXPECT_EQ(Manager().ShowCharcterId, 2001) << "the stored choice";
    EXPECT_TRUE(one->Model().IsGuiding) << "the wardrobe guide starts";
    // Closing takes time, so the form is looked for a second later.
    Seconds(1);
    EXPECT_EQ(Form(WardrobeTrailer::FormId), nullptr);
}

TEST_F(WardrobePickerTest, TheTransitionShowsItsSideAndFillsItsBar) {
    auto tpl = cache.Load(std::string(DRELK_DATA) + "/Prefabs/UI/WardrobeTransitionCanvas.json");
    ASSERT_NE(tpl, nullptr);
    // A fresh overlay is built for each direction, so the bar starts anew and the side shown
    // cannot be left over from the pass before.
    for (bool entering : {true, false}) {
        Engine::GameObject* overlay = Engine::Instantiate(*tpl);
        auto* canvas = overlay->GetComponent<WardrobeTransitionCanvas>();
        ASSERT_NE(canvas, nullptr);
        canvas->UpdateShow(entering);
        EXPECT_EQ(Child(canvas, canvas->enterObj)->activeSelf(), entering);
        EXPECT_EQ(Child(canvas, canvas->outOBj)->activeSelf(), !entering);
        auto* bar = Child(canvas, canvas->sliders)->GetComponent<Engine::Image>();
        // The bar fills over time: partly full at 0.4 seconds and full by 0.9. The wide bounds
        // from 0.2 to 0.8 test that it moves gradually without fixing its exact pace.
        Seconds(0.4f);
        EXPECT_GT(bar->fillAmount(), 0.2f);
        EXPECT_LT(bar->fillAmount(), 0.8f);
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
        Engine::Object::DestroyImmediate(overlay);
    }
}

}  // namespace
