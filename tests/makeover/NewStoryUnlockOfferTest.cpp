// The delayed unlock offer of a locked task: only a task with a price is offered, and the dialog
// shows the row's texts, picture and big price.
#include <gtest/gtest.h>

#include <string>

#include "framework/datatable/TextRowReader.h"
#include "makeover/NewStoryUnlockOffer.h"
#include "player/tables/DRTasks.h"

using namespace DrelkGame;

namespace {

// A task row with the given small and big prices and offer texts.
DRTasks Task(int small, int big, const std::string& title, const std::string& content,
             const std::string& bg) {
    const std::string line = "|7|1|0|0|100|n|-1|s|0,0,0|l|0|a|as|-1|as2|as3|" + std::to_string(small) + "|" +
                             std::to_string(big) + "|" + title + "|" + content + "|" + bg +
                             "|f0|10|f1|11|f2|12|f3|13|i|false|0,0,0|0|0|0|0,0,0|d";
    DRTasks row;
    Framework::TextRowReader reader(line);
    EXPECT_TRUE(row.ParseDataRow(reader));
    return row;
}

TEST(NewStoryUnlockOfferTest, OnlyATaskWithAPriceIsOffered) {
    struct Case {
        int small, big;
        bool offered;
    };
    for (const Case& c : {Case{0, 0, false}, Case{0, 120, true}, Case{30, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.small) + "/" + std::to_string(c.big));
        EXPECT_EQ(NewStoryUnlockOffer::Offers(Task(c.small, c.big, "t", "c", "b")), c.offered);
    }
    EXPECT_FALSE(NewStoryUnlockOffer::Show(Task(0, 0, "t", "c", "b"), 0.5f, nullptr));
}

TEST(NewStoryUnlockOfferTest, TheDialogShowsTheRowsOffer) {
    int unlocked = 0;
    NewStoryData data =
        NewStoryUnlockOffer::DataOf(Task(30, 120, "Chapter 8", "-1.0", "cafe_date"), [&] { ++unlocked; });
    EXPECT_EQ(data.Id, 7);
    EXPECT_EQ(data.Title, "Chapter 8");
    EXPECT_EQ(data.Content, "-1.0");
    EXPECT_EQ(data.BgName, "cafe_date");
    EXPECT_EQ(data.DiamondCount, 120) << "the big price is asked";
    ASSERT_TRUE(data.UnlockSuccess);
    data.UnlockSuccess();
    EXPECT_EQ(unlocked, 1);
}

}  // namespace
