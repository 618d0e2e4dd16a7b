// The task dialog's listing and tap rules, the task cell's looks and the skin view's choices.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/datatable/TextRowReader.h"
#include "home/page/HomeTaskSkinCell.h"
#include "home/page/MainPageUI.h"
#include "home/tasks/TaskCell.h"
#include "home/tasks/TaskDialog.h"
#include "home/tasks/TaskFeedback.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRTasks.h"

namespace DrelkGame {
namespace {

// Rows are filled through their table text, the way the game reads them.
std::shared_ptr<DRTasks> Task(int id, int cost, const std::string& name, int nameLocalId,
                              const std::string& feedback = "f0|10|f1|11|f2|12|f3|13|i") {
    auto row = std::make_shared<DRTasks>();
    // The row is read by position, so the number of bars matters: one too many or too few shifts
    // each later column. The cost is the fifth value after the leading bar, and `feedback` fills
    // nine columns at once, four pairs of text and localization id and then the picture's name.
    const std::string line = "|" + std::to_string(id) + "|0|0|0|" + std::to_string(cost) + "|" + name + "|" +
                             std::to_string(nameLocalId) + "|s|0,0,0|list|0|a|as|-1|as2|as3|0|0|t|c|bg|" +
                             feedback + "|false|0,0,0|0|0|0|0,0,0|d";
    Framework::TextRowReader reader(line);
    // A failed parse marks the test as failed and prints the line, but the row is still returned.
    EXPECT_TRUE(row->ParseDataRow(reader)) << line;
    return row;
}

// The entry keeps a raw pointer to the row, so the caller's shared pointer has to outlive it.
// Passing a temporary Task() works only within one full expression.
DressUpTaskRef Entry(const std::shared_ptr<DRTasks>& row, bool toBeContinue = false) {
    auto e = std::make_shared<DressUpTaskInfo>();
    e->task = row.get();
    e->isToBeContinue = toBeContinue;
    return e;
}

TEST(TaskDialogTest, ListsAtMostTwoUnfinishedInOrder) {
    // Held as locals for the whole test, since the entries below do not own their rows.
    auto a = Task(1, 400, "A", -1), b = Task(2, 500, "B", -1), c = Task(3, 600, "C", -1);
    std::vector<DressUpTaskRef> current{Entry(a), Entry(b), Entry(c)};
    auto list = TaskDialog::ListEntries(current, {}, TaskDialog::MaxCellCount);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->task->Id(), 1);
    EXPECT_EQ(list[1]->task->Id(), 2);
    // With task 1 finished the third one moves up: finished tasks are skipped before the limit of
    // two is applied, not after it.
    list = TaskDialog::ListEntries(current, {1}, TaskDialog::MaxCellCount);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->task->Id(), 2);
    EXPECT_EQ(list[1]->task->Id(), 3);
    EXPECT_TRUE(TaskDialog::ListEntries(current, {1, 2, 3}, 2).empty());
}

TEST(TaskDialogTest, TapRules) {
    using R = TaskDialog::ClickResult;
    auto row = Task(1, 400, "A", -1);
    struct Case {
        const char* name;
        bool toBeContinue;
        int coins;
        int cost;
        bool busy;
        R result;
    };
    // The price is the `cost` argument and not the row's own 400, which is how the same row can be
    // free. 400 coins against 400 pays and 399 does not. An entry to be continued with no coins
    // answers ComingSoon, so its flag counts before the price, and a busy dialog ignores a tap
    // that 1000 coins would cover.
    const Case cases[] = {
        {"exactly the cost pays", false, 400, 400, false, R::Pay},
        {"one coin short", false, 399, 400, false, R::NotEnoughCoins},
        {"free task", false, 0, 0, false, R::Pay},
        {"coming soon whatever the coins", true, 0, 400, false, R::ComingSoon},
        {"a tap while paying pays nothing", false, 1000, 400, true, R::Ignored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TaskDialog::ClassifyClick(*Entry(row, c.toBeContinue), c.coins, c.cost, c.busy), c.result);
    }
}

TEST(TaskCellTest, PaidAndFreeLooks) {
    // A localization id of -1 leaves the raw name as the title.
    auto row = Task(1, 400, "Choose a dress", -1);
    TaskCell::Look paid = TaskCell::LookFor(*Entry(row), 400);
    EXPECT_EQ(paid.title, "Choose a dress");
    EXPECT_TRUE(paid.showCoin);
    EXPECT_EQ(paid.coinText, "400");
    EXPECT_FALSE(paid.showCaption);
    // The same row with a price of 0 swaps the coin for a caption; the row's own cost does not
    // matter here.
    TaskCell::Look free = TaskCell::LookFor(*Entry(row), 0);
    EXPECT_FALSE(free.showCoin);
    EXPECT_TRUE(free.showCaption);
    EXPECT_FALSE(free.caption.empty());
    // A localization id replaces the raw name (without a dictionary the key itself shows).
    EXPECT_EQ(TaskCell::LookFor(*Entry(Task(2, 1, "Raw", 777)), 1).title, "777");
}

TEST(TaskFeedbackTest, LinesSkipTheEmptyOnesAndKeepTheirOrder) {
    auto row = Task(1, 400, "A", -1, "Nice|-1|-1.0|-1|Wow|777|-1.0|-1|feedback_mia");
    std::vector<TaskFeedbackData> lines = MainPageUI::FeedbackLines(*row);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Nice");
    // A localization id replaces the text (without a dictionary the key itself shows).
    EXPECT_EQ(lines[1].text, "777");
    EXPECT_EQ(lines[1].SpriteName, "feedback_mia");
    EXPECT_TRUE(
        MainPageUI::FeedbackLines(*Task(2, 1, "B", -1, "-1.0|-1|-1.0|-1|-1.0|-1|-1.0|-1|-1.0")).empty());
    // A blank name and the table's "-1.0" both mean that no picture is given.
    EXPECT_EQ(TaskFeedback::IconKey(""), TaskFeedback::kDefaultIcon);
    EXPECT_EQ(TaskFeedback::IconKey("-1.0"), TaskFeedback::kDefaultIcon);
    EXPECT_EQ(TaskFeedback::IconKey("feedback_mia"), "atlas/HomePage:feedback_mia");
}

TEST(MainPageUITest, MakeUpOneTimeCameraByType) {
    const std::pair<int, int> cases[] = {{12, -1},
                                         {59, -1},
                                         {36, MainPageUI::kViewFaceCloseUp},
                                         {38, MainPageUI::kViewNoseHair},
                                         {53, MainPageUI::kViewSunblock},
                                         {7, MainPageUI::kViewMakeUp}};
    for (const auto& [type, view] : cases) EXPECT_EQ(MainPageUI::MakeUpOneTimeView(type), view) << type;
}

TEST(HomeTaskSkinCellTest, PictureKeys) {
    // The part before the slash picks the character's atlas and the part after it the sprite; the
    // flag adds "_front" to the sprite's name.
    EXPECT_EQ(HomeTaskSkinCell::PictureKey("Mia/dress2-02", false), "atlas/Characters/Mia:dress2-02");
    EXPECT_EQ(HomeTaskSkinCell::PictureKey("Mia/hair2-02", true), "atlas/Characters/Mia:hair2-02_front");
    // Neither a value without a slash nor one with nothing before it names an atlas, so the key
    // stays empty.
    EXPECT_EQ(HomeTaskSkinCell::PictureKey("-1.0", false), "");
    EXPECT_EQ(HomeTaskSkinCell::PictureKey("/x", false), "");
}

}  // namespace
}  // namespace DrelkGame
