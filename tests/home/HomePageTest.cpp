// The home page's own counting and texts: the chapter's task progress (previous chapter carried
// over, story task fill, an empty chapter), the gift countdown and the play button's look.
#include <gtest/gtest.h>

#include <vector>

#include "home/page/MainPageUI.h"
#include "home/tasks/ChapterTaskProgress.h"
#include "home/tasks/ClickMatchButton.h"

namespace DrelkGame {
namespace {

// Makes one section per entry of `sizes`, each holding that many default task items, so
// Sections({2, 1}) is a chapter of two sections and three tasks. The items carry no data, as only
// their number is counted here.
std::vector<DressUpChapterSectionModel> Sections(std::vector<int> sizes) {
    std::vector<DressUpChapterSectionModel> out;
    for (int n : sizes) {
        DressUpChapterSectionModel s;
        s.list.resize(static_cast<size_t>(n));
        out.push_back(s);
    }
    return out;
}

TEST(ChapterTaskProgressTest, CountsTable) {
    const auto three = Sections({2, 1});
    const auto four = Sections({3, 1});
    struct Case {
        const char* name;
        // Null when there is no previous chapter to carry over.
        const std::vector<DressUpChapterSectionModel>* last;
        bool lastHasFinishScene;
        int finished;
        bool reachEnd;
        bool storyTask;
        float fraction;
        bool complete;
        const char* text;
    };
    // The carried over rows add the previous chapter's four tasks to the done and to the total
    // count: with nothing finished that is 4 / 7 = 0.571, shown as 57%, and with three finished it
    // is 7 / 7. Nine finished of three is held at a full bar, and reaching the end shows an empty
    // one although two are finished.
    const Case cases[] = {
        {"nothing done", nullptr, false, 0, false, false, 0.0f, false, "0%"},
        {"one of three", nullptr, false, 1, false, false, 1.0f / 3, false, "33%"},
        {"all done", nullptr, false, 3, false, false, 1.0f, true, "100%"},
        {"more done than counted", nullptr, false, 9, false, false, 1.0f, true, "100%"},
        {"story task fills the bar", nullptr, false, 1, false, true, 1.0f, true, "100%"},
        {"all story played", nullptr, false, 2, true, false, 0.0f, false, "0%"},
        // The previous chapter without a finish scene: its four tasks count on both sides.
        {"carried over", &four, false, 0, false, false, 4.0f / 7, false, "57%"},
        {"carried over, done", &four, false, 3, false, false, 1.0f, true, "100%"},
        {"previous with finish scene", &four, true, 0, false, false, 0.0f, false, "0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto counts = ChapterTaskProgress::Count(three, c.last, c.lastHasFinishScene, c.finished, c.reachEnd,
                                                 c.storyTask);
        EXPECT_NEAR(ChapterTaskProgress::Fraction(counts), c.fraction, 1e-5);
        EXPECT_EQ(ChapterTaskProgress::IsComplete(counts), c.complete);
        EXPECT_EQ(ChapterTaskProgress::PercentText(ChapterTaskProgress::Fraction(counts)), c.text);
    }
}

// A chapter with no task items is not complete and shows 0 %, never a division by zero.
TEST(ChapterTaskProgressTest, EmptyChapterIsNotComplete) {
    const auto none = Sections({});
    const auto emptyGroups = Sections({0, 0});
    for (const auto* sections : {&none, &emptyGroups}) {
        auto counts = ChapterTaskProgress::Count(*sections, nullptr, false, 0, false, false);
        EXPECT_EQ(counts.totalTaskCount, 0);
        EXPECT_FALSE(ChapterTaskProgress::IsComplete(counts));
        EXPECT_EQ(ChapterTaskProgress::Fraction(counts), 0.0f);
        EXPECT_EQ(ChapterTaskProgress::PercentText(ChapterTaskProgress::Fraction(counts)), "0%");
        // A story task fills the bar of a chapter that has tasks; with a total of zero neither it
        // nor the two finished tasks may do so.
        counts = ChapterTaskProgress::Count(*sections, nullptr, false, 2, false, true);
        EXPECT_FALSE(ChapterTaskProgress::IsComplete(counts));
        EXPECT_EQ(ChapterTaskProgress::Fraction(counts), 0.0f);
    }
}

TEST(ChapterTaskProgressTest, PercentIsTruncated) {
    EXPECT_EQ(ChapterTaskProgress::PercentText(0.5f), "50%");
    EXPECT_EQ(ChapterTaskProgress::PercentText(1.0f), "100%");
    // Cut and not rounded: 99.9 becomes 99, so a nearly full bar does not read 100%.
    EXPECT_EQ(ChapterTaskProgress::PercentText(0.999f), "99%");
    // 0.29f lies just below 0.29, so its exact product with 100 is about 28.999999; cutting that
    // in double precision would show 28%.
    EXPECT_EQ(ChapterTaskProgress::PercentText(0.29f), "29%");
}

TEST(MainPageUITest, GiftCountdownTexts) {
    // Exactly one day still reads as a clock; one second more switches to days and whole hours.
    EXPECT_EQ(MainPageUI::FormatGiftCountdown(86400), "24:00:00");
    EXPECT_EQ(MainPageUI::FormatGiftCountdown(86401), "1d 0h");
    // The days form drops minutes and seconds, here the 59.
    EXPECT_EQ(MainPageUI::FormatGiftCountdown(3 * 86400 + 5 * 3600 + 59), "3d 5h");
    // One hour, one minute and 1.9 seconds: the fraction is cut, not rounded up to 02.
    EXPECT_EQ(MainPageUI::FormatGiftCountdown(3661.9), "01:01:01");
    EXPECT_EQ(MainPageUI::FormatGiftCountdown(0), "00:00:00");
}

TEST(ClickMatchButtonTest, DifficultyLookByPosition) {
    // Positions below zero take the first look and those past 2 the last, so 5 gives 2.
    EXPECT_EQ(ClickMatchButton::ColourIndexFor(0), 0);
    EXPECT_EQ(ClickMatchButton::ColourIndexFor(-1), 0);
    EXPECT_EQ(ClickMatchButton::ColourIndexFor(1), 1);
    EXPECT_EQ(ClickMatchButton::ColourIndexFor(2), 2);
    EXPECT_EQ(ClickMatchButton::ColourIndexFor(5), 2);
}

}  // namespace
}  // namespace DrelkGame
