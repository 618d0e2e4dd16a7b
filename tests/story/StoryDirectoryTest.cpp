// The story directory on its shipped template: opening by source, the from-task sequences, taps
// on covers, play and replay, and the cells' looks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/model/DressUpChapterConfigModel.h"
#include "player/tables/DRCharacterDirSys.h"
#include "player/tables/DRCharacters.h"
#include "player/tables/DRStoryLine.h"
#include "player/tables/DRStoryTaskDB.h"
#include "settings/SettingsComponents.h"
#include "shell/event/EventManager.h"
#include "shell/ui/UISound.h"
#include "story/StoryComponents.h"
#include "story/StoryLineManager.h"
#include "story/directory/ChapterTaskBar.h"
#include "story/directory/StoryCharacterCatalog.h"
#include "story/directory/StoryDirSystemUI.h"
#include "story/directory/StoryDirectoryArt.h"
#include "story/directory/StoryDirectoryServices.h"
#include "support/PlayerUiFixture.h"
#include "themes/TileThemeDialogParams.h"
#include "themes/TileThemeManager.h"
#include "themes/TileThemeRewardData.h"
#include "ui/UiComponents.h"
#include "ui/effects/Outline8.h"
#include "ui/effects/UIGray.h"

using namespace DrelkGame;

class StoryDirectoryTest : public PlayerUiTest {
  protected:
    static constexpr int kDirectory = 10075, kToast = 10009, kThemes = 10173, kReward = 10175;

    void SetUp() override {
        DrelkGame::RegisterSettingsComponents();  // shipped templates key their texts
        RegisterUiComponents();
        RegisterStoryComponents();
        UISound::SetPlayer([this](int id) { sounds.push_back(id); });
        PlayerUiTest::SetUp();
    }
    void TearDown() override {
        UISound::SetPlayer(nullptr);
        StoryDirectoryServices::Get().Clear();
        StoryCharacterCatalog::ReplayChapterId = -1;
        StoryLineManager::DestroyInstance();
        PlayerUiTest::TearDown();
    }
    void AfterStart() override {
        PlayerUiTest::AfterStart();
        Framework::Components::Get<Framework::DataTableComponent>()->DestroyDataTable<DRUIForm>();
        TestSupport::LoadUIFormRows(
            "|10000|MainPageUI|Default|0|false|false|false\n"
            "|10009|GlobalToast|Dialog|0|true|false|false\n"
            "|10075|StoryCharacterDirSystemUI|Dialog|0|false|false|false\n"
            "|10173|TileThemeDialog|Dialog|0|false|false|true\n"
            "|10175|TileThemeRewardDialog|Dialog|0|true|false|true\n");
        provider->Add(kDirectory, "ui", "StoryCharacterDirSystemUI");
        provider->Add(kThemes, "test", "10173");
        provider->Add(kReward, "test", "10175");
        provider->Add(kToast, "test", "10009");
        LoadShippedTable<DRCharacters>("Characters");
        LoadShippedTable<DRCharacterDirSys>("CharacterDirSys");
        LoadShippedTable<DRStoryLine>("StoryLine");
        LoadShippedTable<DRStoryTaskDB>("StoryTaskDB");
        Model().StoryLineConfig = {1, 2, 3, 4, 5, 6, 7};
        StoryCharacterCatalog::RebuildCharacterTypeList();
        StoryDirectoryServices& s = StoryDirectoryServices::Get();
        s.Clear();
        s.taskProgress = [] { return 0.5f; };
        s.lastConfigModel = [] { return std::shared_ptr<DressUpChapterConfigModel>(); };
        s.removeTask = [this](const std::shared_ptr<DressUpTaskInfo>&) {
            ++removed;
            return removeAllowed;
        };
        s.checkNeedSwitchTaskList = [this] { ++switched; };
    }
    void At(int32_t chapter, std::vector<int32_t> history) {
        Model().ChapterID = chapter;
        Model().StroyLineHistroy = std::move(history);
    }
    StoryDirSystemUI* Open(int sourceType, std::any data = {}) {
        if (!data.has_value()) {
            StoryDirOpenParams params;
            params.sourceType = sourceType;
            params.onClose = [this] { ++closed; };
            data = params;
        }
        UIExtension::OpenUIForm(ui, kDirectory, std::move(data), true, false);
        Frames(1);
        return dynamic_cast<StoryDirSystemUI*>(Form(kDirectory));
    }
    static StoryChapterCell* Cell(StoryDirSystemUI* d, int32_t id) {
        for (int32_t i = 0; i < d->chapterCellPool.Count(); ++i)
            if (StoryChapterCell* c = d->chapterCellPool.GetItem(i);
                c->chapterModel && c->chapterModel->Id() == id)
                return c;
        return nullptr;
    }
    static std::string State(const StoryChapterCell* c) {
        if (!c) return "none";
        if (c->IsLockedState()) return "locked";
        if (c->ShowsComplete()) return c->ShowsReplay() ? "completed" : "completed-no-replay";
        if (c->ShowsDoing()) return c->ShowsPlay() ? "doing" : "doing-no-play";
        return "open";
    }
    static void Tap(Engine::Button* b) {
        ASSERT_NE(b, nullptr);
        b->onClick().Invoke();
    }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        for (auto& [id, data] : playerui::Opened())
            if (id == kToast)
                if (const auto* s = std::any_cast<std::string>(&data)) texts.push_back(*s);
        return texts;
    }

    std::vector<int> sounds;
    int removed = 0, switched = 0, closed = 0;
    bool removeAllowed = true;
};

TEST_F(StoryDirectoryTest, OpeningShowsTheCharacterOfThePlayersChapterBySource) {
    At(2, {1, 2});
    StoryDirSystemUI* d = Open(1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(sounds, (std::vector<int>{2003}));
    EXPECT_LT(d->transform()->localScale().x, 0.5f);  // popping in
    Seconds(0.5);
    EXPECT_FLOAT_EQ(d->transform()->localScale().x, 1.0f);
    EXPECT_EQ(d->SelectedCharacter(), 1003);
    EXPECT_EQ(d->characterCellPool.Count(), 5);
    ASSERT_EQ(d->chapterCellPool.Count(), 4);  // 1, 2, 7 and the fixed 100
    EXPECT_EQ(State(Cell(d, 1)), "completed");
    EXPECT_EQ(State(Cell(d, 2)), "doing");
    EXPECT_EQ(State(Cell(d, 7)), "locked");
    EXPECT_EQ(State(Cell(d, 100)), "locked");  // "Coming Soon"
    EXPECT_TRUE(Cell(d, 2)->isSelected);
    EXPECT_EQ(Cell(d, 2)->TitleText(), StoryDirectoryArt::Localized("30802"));  // its title key
    EXPECT_FALSE(d->ClickBlocked());
    // Avatars: Mia met and selected, Ethan not met yet.
    StoryCharacterCell* mia = d->characterCellPool.GetItem(0);
    StoryCharacterCell* ethan = d->characterCellPool.GetItem(1);
    EXPECT_TRUE(mia->isSelected && !mia->isLocked);
    EXPECT_TRUE(!ethan->isSelected && ethan->isLocked);
    EXPECT_EQ(ethan->avatar->material(), UIGray::GrayMaterial()) << "a character not met yet is grey";
    EXPECT_EQ(mia->avatar->material(), nullptr);
    // Two rows or more: room below for the second-to-last row to reach the top.
    auto* layout = d->chapterRoot->gameObject()->GetComponent<Engine::VerticalLayoutGroup>();
    const float cellHeight = dynamic_cast<Engine::RectTransform*>(Cell(d, 100)->transform())->sizeDelta().y;
    EXPECT_EQ(layout->padding().bottom, static_cast<int>(std::ceil(d->chapterViewPortRT->rect().height -
                                                                   2 * cellHeight - layout->spacing())));
    Seconds(2.6);  // open 3.1 s on the game's clock in all
    Tap(d->transform()->Find("Panel/Window/BtnClose")->gameObject()->GetComponent<Engine::Button>());
    Frames(2);
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(d->tracked.size(), 2u);  // the time it was open, then the exit
    EXPECT_EQ(d->tracked[0].value("source_type", 0), 1);
    EXPECT_EQ(d->tracked[0].value("duration", -1), 3);
    EXPECT_EQ(d->tracked[1].value("action", ""), "exit");

    // From the stories tab: no pop, no sound. User data of another kind opens as from the tab.
    sounds.clear();
    d = Open(0, std::string("not params"));
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(d->openParams.sourceType, 3);
    EXPECT_FLOAT_EQ(d->transform()->localScale().x, 1.0f);
    EXPECT_EQ(CountLogs("opened without its open parameters"), 1);
}

TEST_F(StoryDirectoryTest, FromATaskIntoTheSameCharacterCompletesScrollsAndUnlocks) {
    At(1, {1});
    StoryDirOpenParams params;
    params.sourceType = 2;
    // The story only hands the task on to the makeover: any non-null one stands in.
    auto holder = std::make_shared<int>(0);
    params.taskInfo =
        std::shared_ptr<DressUpTaskInfo>(holder, reinterpret_cast<DressUpTaskInfo*>(holder.get()));
    int played = 0;
    params.onPlay = [&] { ++played; };
    StoryDirSystemUI* d = Open(2, params);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->ClickBlocked());
    EXPECT_EQ(State(Cell(d, 1)), "doing-no-play");  // the previous chapter, its bar full
    EXPECT_EQ(State(Cell(d, 2)), "locked");
    Seconds(0.7 + 0.6 + 0.8 + 0.5);  // complete, scroll, then the lock opens for two seconds
    EXPECT_EQ(State(Cell(d, 1)), "completed");
    EXPECT_TRUE(d->ClickBlocked());
    EXPECT_TRUE(Cell(d, 2)->isSelected);
    EXPECT_NEAR(d->chapterRoot->anchoredPosition().y, 0.0f, 1.0f);  // the list's top: chapter 1, then 2
    Seconds(2.5);
    EXPECT_EQ(State(Cell(d, 2)), "doing");
    EXPECT_FALSE(d->ClickBlocked());
    EXPECT_TRUE(Cell(d, 2)->ShowsFinger());  // the first unlock ever
    EXPECT_TRUE(StoryChapterCell::HasShownFingerGuide());

    Tap(Cell(d, 2)->playButton);
    Frames(2);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(d->tracked.back().value("action", ""), "catalog_click_play");

    // A refused task: nothing moves on and no story starts.
    removeAllowed = false;
    d = Open(2, params);
    Seconds(6);
    EXPECT_FALSE(Cell(d, 2)->ShowsFinger());  // shown once only
    Tap(Cell(d, 2)->playButton);
    Frames(2);
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(CountLogs("the story task was refused"), 1);
}

TEST_F(StoryDirectoryTest, FromATaskIntoANewCharacterUnlocksWithoutScrolling) {
    At(2, {1, 2});
    StoryDirOpenParams params;
    params.sourceType = 2;
    StoryDirSystemUI* d = Open(2, params);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->SelectedCharacter(), 1001);
    EXPECT_TRUE(d->characterCellPool.GetItem(1)->isSelected);
    EXPECT_EQ(State(Cell(d, 3)), "locked");
    Seconds(0.7 + 1.9);
    EXPECT_EQ(State(Cell(d, 3)), "locked");  // the lock is still opening
    EXPECT_TRUE(d->ClickBlocked());
    Seconds(0.8);
    EXPECT_EQ(State(Cell(d, 3)), "doing");
    EXPECT_FALSE(d->ClickBlocked());
    EXPECT_TRUE(Cell(d, 3)->isSelected);
    // The play button outside a task only closes the directory.
    d->isFromTask = false;
    Tap(Cell(d, 3)->playButton);
    Frames(2);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(Form(kDirectory), nullptr);
}

TEST_F(StoryDirectoryTest, CoversSelectAndALaterOneSaysToFinishTheOnesBefore) {
    At(2, {1, 2});
    StoryDirSystemUI* d = Open(3);
    sounds.clear();
    Tap(Cell(d, 1)->coverButton);
    EXPECT_TRUE(Cell(d, 1)->isSelected);
    EXPECT_FALSE(Cell(d, 2)->isSelected);
    EXPECT_TRUE(Toasts().empty());
    Tap(Cell(d, 7)->coverButton);
    Frames(2);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{StoryDirectoryArt::Localized("30221")}));
    Tap(Cell(d, 100)->coverButton);  // off the line: no toast
    Frames(2);
    EXPECT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(sounds, (std::vector<int>{2003, 2003, 2003}));
    // A locked cell keeps its locked look when selected.
    Cell(d, 7)->UpdateSelectState(true);
    EXPECT_EQ(Cell(d, 7)->CoverBackground(), "atlas/StoryDirectory:cover_locked");
    EXPECT_FALSE(Cell(d, 7)->cellBottom->activeSelf());

    // Another character's avatar shows its chapters (taps on locked characters too), and a locked
    // one says that it comes later; a met one says nothing.
    Tap(d->characterCellPool.GetItem(2)->btn);
    EXPECT_EQ(d->SelectedCharacter(), 1004);
    // The selection's look goes with it: the locked avatar takes the border and the light, and the
    // first one keeps only its plain name banner.
    StoryCharacterCell* first = d->characterCellPool.GetItem(0);
    StoryCharacterCell* tapped = d->characterCellPool.GetItem(2);
    EXPECT_TRUE(tapped->isSelected && tapped->border->gameObject()->activeSelf() &&
                tapped->topLight->activeSelf());
    EXPECT_FALSE(first->isSelected || first->border->gameObject()->activeSelf() ||
                 first->topLight->activeSelf());
    if (first->banner && first->banner->sprite())
        EXPECT_NE(first->banner->sprite()->name(), "banner_selected");
    EXPECT_EQ(d->chapterCellPool.Count(), 2);
    EXPECT_EQ(d->tracked.back().value("action", ""), "bar_click");
    Frames(2);
    EXPECT_EQ(Toasts().size(), 2u);
    EXPECT_EQ(Toasts().back(), StoryDirectoryArt::Localized(StoryDirSystemUI::kLockedCharacterText));
    Tap(d->characterCellPool.GetItem(0)->btn);
    Frames(2);
    EXPECT_EQ(Toasts().size(), 2u);
}

TEST_F(StoryDirectoryTest, ReplayHidesThePanelUntilTheStoryComesBack) {
    At(3, {1, 2, 3});
    StoryDirSystemUI* d = Open(3);
    Tap(d->characterCellPool.GetItem(0)->btn);  // Mia's chapters
    ASSERT_EQ(State(Cell(d, 1)), "completed");
    ASSERT_EQ(State(Cell(d, 2)), "completed");
    for (int i = 0; i < 3; ++i)
        Cell(d, 1)->RefreshData(
            Cell(d, 1)->chapterModel, 3, false, 1, nullptr, nullptr,
            [&](const DRCharacterDirSys* row) { StoryCharacterCatalog::ReplayChapterId = row->Id() * 10; });
    Tap(Cell(d, 1)->replayButton);
    EXPECT_EQ(StoryCharacterCatalog::ReplayChapterId, 10);  // the last binding, once

    d = Open(3);
    Tap(d->characterCellPool.GetItem(0)->btn);
    Tap(Cell(d, 2)->replayButton);
    EXPECT_FALSE(d->panel->activeSelf());
    EXPECT_EQ(StoryCharacterCatalog::ReplayChapterId, 2);
    EventManager::Instance().NotifyEvent(Constant::Event::StoryDirsytemPanelShow, {});
    EXPECT_TRUE(d->panel->activeSelf());
}

TEST_F(StoryDirectoryTest, CellsShowTheirStatesAndTheStepByStepPlaceholder) {
    At(4, {1, 2, 3, 4});
    StoryDirSystemUI* d = Open(3);
    StoryChapterCell* cell = Cell(d, 4);  // Sofia's first chapter, in progress
    ASSERT_NE(cell, nullptr);
    auto* dir =
        Framework::Components::Get<Framework::DataTableComponent>()->GetDataTable<DRCharacterDirSys>();
    const DRCharacterDirSys* six = dir->GetDataRow(6);   // stage 3
    const DRCharacterDirSys* five = dir->GetDataRow(5);  // stage 2
    struct Case {
        const DRCharacterDirSys* row;
        int chapter;
        bool stepByStep;
        const char* state;
        std::string title;
    };
    const std::string own = StoryDirectoryArt::Localized("30805"),
                      later = StoryDirectoryArt::Localized("30206");
    for (Case c : {Case{five, 4, false, "locked", own},
                   {six, 4, true, "locked", later},
                   {five, 4, true, "locked", own},
                   {five, 5, true, "doing", own},
                   {five, 6, false, "completed", own}}) {
        Engine::Preferences::SetInt("DirSystemShowStepByStep", c.stepByStep ? 1 : 0);
        cell->RefreshData(
            c.row, c.chapter, false, 2, [](const DRCharacterDirSys*) {}, [] {}, nullptr);
        EXPECT_EQ(State(cell), c.state) << c.row->Id() << " at " << c.chapter;
        EXPECT_EQ(cell->TitleText(), c.title) << c.row->Id() << " at " << c.chapter;
    }
    // The task bar of the chapter in progress shows the chapter's tasks at once.
    auto* bar = cell->doingArea->GetComponentInChildren<ChapterTaskBar>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->shownFill(), 0.5f);
    // The percent is truncated, as on the home page: the same chapter reads the same in both.
    for (auto [fill, text] : {std::pair{1.0f / 13, "7%"},
                              {12.0f / 13, "92%"},
                              {0.5f, "50%"},
                              {0.29f, "29%"},
                              {1.0f, "100%"},
                              {0.0f, "0%"}})
        EXPECT_EQ(ChapterTaskBar::PercentText(fill), text) << fill;
    // Completing an area that already shows runs its end at once.
    int ended = 0;
    cell->RefreshData(
        five, 6, false, 2, [](const DRCharacterDirSys*) {}, [] {}, nullptr);
    cell->ShowCompleteArea([&] { ++ended; });
    EXPECT_EQ(ended, 1);
}

TEST_F(StoryDirectoryTest, TheCharacterCellShowsLockAndSelectionAndKeepsOneClick) {
    At(3, {1, 2, 3});
    StoryDirSystemUI* d = Open(3);
    StoryCharacterCell* cell = d->characterCellPool.GetItem(2);  // Sofia, not met
    std::vector<int> taps;
    cell->RefreshData(
        1004, 3, [&](int32_t t) { taps.push_back(-t); }, true);
    cell->RefreshData(
        1004, 3, [&](int32_t t) { taps.push_back(t); }, true);
    EXPECT_TRUE(cell->lockIcon->activeSelf());
    EXPECT_FALSE(cell->banner->gameObject()->activeSelf());
    EXPECT_TRUE(cell->border->gameObject()->activeSelf());
    EXPECT_TRUE(cell->topLight->activeSelf());
    EXPECT_EQ(cell->textOuline->effectColor(), cell->textOulineColors[1]);
    Tap(cell->btn);
    EXPECT_EQ(taps, (std::vector<int>{1004}));
    // Selecting again changes nothing, not even the border's size; deselect and select: 78 x 78.
    const Engine::Vector2 templateSize = cell->border->rectTransform()->sizeDelta();
    cell->UpdateSelectedState(true);
    EXPECT_EQ(cell->border->rectTransform()->sizeDelta(), templateSize);
    cell->UpdateSelectedState(false);
    EXPECT_FALSE(cell->topLight->activeSelf());
    cell->UpdateSelectedState(true);
    EXPECT_EQ(cell->border->rectTransform()->sizeDelta(), Engine::Vector2(78, 78));

    StoryCharacterCell* ethan = d->characterCellPool.GetItem(1);  // met, not selected
    ethan->RefreshData(1001, 3, nullptr, false);
    EXPECT_TRUE(ethan->banner->gameObject()->activeSelf());
    EXPECT_EQ(ethan->characterNameTxt->text(), "Ethan");
    EXPECT_FALSE(ethan->border->gameObject()->activeSelf());
    EXPECT_EQ(ethan->textOuline->effectColor(), ethan->textOulineColors[0]);
    // A listed type without a character row: the default icon and no name, logged.
    ethan->RefreshData(4242, 3, nullptr, false);
    EXPECT_EQ(CountLogs("has no character row"), 1);
}

TEST_F(StoryDirectoryTest, TheListPadsAndScrollsSoTheChosenChapterReachesTheTop) {
    // Three chapters of Mia, one of Ethan, no fixed chapters; chapter 3 keeps its own title.
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    tables->DestroyDataTable<DRCharacterDirSys>();
    ASSERT_TRUE(static_cast<bool>(
        tables->CreateDataTable<DRCharacterDirSys>()->ParseData("a|1|2003|1003|A|30801|chapter1|1|1|0\n"
                                                                "b|2|2003|1003|B|30802|chapter2|1|1|0\n"
                                                                "c|3|2003|1003|Plain Title|0|chapter3|1|1|0\n"
                                                                "d|4|2001|1001|D|30804|chapter4|1|2|0\n",
                                                                "dir.txt")));
    Model().StoryLineConfig = {1, 2, 3, 4};
    StoryCharacterCatalog::RebuildCharacterTypeList();
    auto rowTop = [](StoryDirSystemUI* d, int32_t id) {
        return d->SnapPosition(Cell(d, id)) - d->chapterRoot->anchoredPosition().y;
    };

    // The last of three: the second row shows at the top, the last row never does.
    At(3, {1, 2, 3});
    StoryDirSystemUI* d = Open(3);
    ASSERT_EQ(d->chapterCellPool.Count(), 3);
    EXPECT_TRUE(Cell(d, 3)->isSelected);
    EXPECT_EQ(Cell(d, 3)->TitleText(), "Plain Title");
    EXPECT_NEAR(rowTop(d, 2), 0.0f, 0.5f);
    // The first of its list is the top row itself.
    d->OnCloseClick();
    Frames(2);
    At(1, {1});
    d = Open(3);
    EXPECT_TRUE(Cell(d, 1)->isSelected);
    EXPECT_NEAR(rowTop(d, 1), 0.0f, 0.5f);
    EXPECT_LT(rowTop(d, 1), rowTop(d, 2));

    // A drag that ends nearest a locked row is tracked and the list stays where it was left.
    Engine::Vector2 p = d->chapterRoot->anchoredPosition();
    p.y = d->SnapPosition(Cell(d, 2)) - 3.0f;
    d->chapterRoot->SetAnchoredPosition(p);
    d->OnChapterEndDrag(ScrollContent::DragDirection::None, ScrollContent::DragDirection::None);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(d->chapterRoot->anchoredPosition().y, p.y);
    EXPECT_EQ(d->tracked.back().value("action", ""), "catalog_slide_locked");
    // Near the unlocked first row: nothing is tracked.
    const size_t tracked = d->tracked.size();
    p.y = d->SnapPosition(Cell(d, 1)) + 2.0f;
    d->chapterRoot->SetAnchoredPosition(p);
    d->OnChapterEndDrag(ScrollContent::DragDirection::Up, ScrollContent::DragDirection::None);
    EXPECT_EQ(d->tracked.size(), tracked);

    // A character with one chapter: room below for that row alone to reach the top.
    Tap(d->characterCellPool.GetItem(1)->btn);
    ASSERT_EQ(d->chapterCellPool.Count(), 1);
    auto* layout = d->chapterRoot->gameObject()->GetComponent<Engine::VerticalLayoutGroup>();
    const float cellHeight = dynamic_cast<Engine::RectTransform*>(Cell(d, 4)->transform())->sizeDelta().y;
    EXPECT_EQ(layout->padding().bottom, static_cast<int>(std::ceil(d->chapterViewPortRT->rect().height -
                                                                   cellHeight - layout->spacing())));
    EXPECT_NEAR(rowTop(d, 4), 0.0f, 0.5f);
}

TEST_F(StoryDirectoryTest, MeetingACharacterShowsItsBackgroundOnceThenTheBackgroundList) {
    At(3, {1});
    TileThemeManager::DestroyInstance();
    TileThemeManager& themes = TileThemeManager::Instance();
    themes.Init();
    Model().StroyLineHistroy = {1, 2, 3};  // Ethan met: background 2
    StoryCharacterCatalog::UnlockCharacter(true);
    StoryCharacterCatalog::UnlockCharacter(true);
    Frames(2);
    EXPECT_EQ(themes.SelectBgId, 2);
    ASSERT_EQ(OpenedIds(), (std::vector<int>{kReward}));
    const auto* reward = std::any_cast<std::shared_ptr<TileThemeRewardData>>(&playerui::Opened()[0].second);
    ASSERT_TRUE(reward && *reward);
    EXPECT_EQ((*reward)->rewardKind, TileThemeRewardKind::Background);
    EXPECT_EQ((*reward)->backgroundId, 2);
    // Its close opens the backgrounds tab at background 2's place in the list.
    ASSERT_TRUE((*reward)->closeCallback);
    const auto callback = (*reward)->closeCallback;
    Form(kReward)->Close(true);
    Frames(2);
    callback();
    Frames(2);
    ASSERT_EQ(OpenedIds(), (std::vector<int>{kReward, kThemes}));
    const auto* params = std::any_cast<TileThemeDialogParams>(&playerui::Opened()[1].second);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->tab, 1);
    EXPECT_EQ(params->bgPos, 4);
    TileThemeManager::DestroyInstance();
}

TEST(StoryDirectoryArt, TableNamesStayInsideTheirFolder) {
    for (auto [name, safe] : {std::pair{"chapter1", true},
                              {"sub/chapter1", true},
                              {"", false},
                              {"/etc/passwd", false},
                              {"../../secret", false},
                              {"a/../b", false},
                              {"C:evil", false},
                              {"a\\b", false}})
        EXPECT_EQ(StoryDirectoryArt::IsSafeName(name), safe) << name;
}
