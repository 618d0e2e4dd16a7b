// The task dialog's progress bar: what it shows and when it reports a finished chapter, at once and
// after its 0.5 s fill (a full bar reports a second later, and only while it is shown).
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/tasks/TaskProgressBase.h"
#include "support/EngineTest.h"

using namespace DrelkGame;

namespace {

// Builds a bare progress bar from named UI objects and checks its two ways to fill. Each test
// passes a task count and a callback to Show, then compares the text, the particle and the value
// the callback got. Without animation the result is read straight after Show; with it, frames have
// to be stepped first. Within a test the same bar serves one Show after another.
class TaskProgressTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* root = Engine::GameObject::CreateUI("Progress");
        Engine::GameObject::CreateUI("Fill", root->transform())->AddComponent<Engine::Image>();
        Engine::GameObject::CreateUI("Text", root->transform())->AddComponent<Engine::Text>();
        Engine::GameObject::CreateUI("Particle", root->transform());
        bar = root->AddComponent<TaskProgressSmall>();
    }
    // Five tasks in the chapter.
    static ChapterTaskProgress::Counts Counts(int finished, bool allStoryPlayed = false,
                                              bool storyTask = false) {
        std::vector<DressUpChapterSectionModel> sections(1);
        sections[0].list.resize(5);
        // The five entries are the total, so Counts(2) is 2 / 5 = 40%, while Counts(7) stays at
        // 100%.
        return ChapterTaskProgress::Count(sections, nullptr, false, finished, allStoryPlayed, storyTask);
    }
    bool ParticleShown() const { return bar->transform()->Find("Particle")->gameObject()->activeSelf(); }
    TaskProgressSmall* bar = nullptr;
};

TEST_F(TaskProgressTest, AtOnceShowsTheCountAndReportsCompletion) {
    struct Case {
        const char* what;
        ChapterTaskProgress::Counts counts;
        std::string text;
        // Empty means the callback did not run, which is different from a report of false.
        std::optional<bool> reported;
    } cases[] = {
        {"two of five", Counts(2), "40%", false},
        {"all five", Counts(5), "100%", true},
        {"more finished than counted", Counts(7), "100%", true},
        {"the story task done early", Counts(1, false, true), "100%", true},
        {"all story played: 0 and no report", Counts(5, true), "0%", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<bool> reported;
        bar->Show(c.counts, false, [&](bool complete) { reported = complete; });
        EXPECT_EQ(bar->ShownText(), c.text);
        EXPECT_EQ(reported, c.reported);
        EXPECT_FALSE(ParticleShown());
    }
}

TEST_F(TaskProgressTest, AnimatedFillReportsAFullBarOnlyWhileShown) {
    std::optional<bool> reported;
    bar->Show(Counts(2), true, [&](bool complete) { reported = complete; });
    EXPECT_TRUE(ParticleShown());
    Frames(30);
    EXPECT_EQ(bar->ShownText(), "40%");
    EXPECT_EQ(reported, false);
    EXPECT_FALSE(ParticleShown());

    reported.reset();
    bar->Show(Counts(5), true, [&](bool complete) { reported = complete; });
    // 30 frames must cover the 0.5 s fill but not the 1.5 s with the wait, and 80 frames must
    // cover both, so a frame has to last between about 0.019 s and 0.05 s.
    Frames(30);
    EXPECT_EQ(bar->ShownText(), "100%");
    EXPECT_FALSE(reported.has_value()) << "a full bar waits a second before it reports";
    Frames(50);
    EXPECT_EQ(reported, true);

    bar->ShowZeroUI();
    EXPECT_EQ(bar->ShownText(), "0%");
    reported.reset();
    bar->Show(Counts(5), true, [&](bool complete) { reported = complete; });
    // Hidden during its fill, the bar reports false when the fill ends, although 5 of 5 are done,
    // and does not wait the extra second.
    bar->gameObject()->SetActive(false);
    Frames(30);
    EXPECT_EQ(reported, false);
}

}  // namespace
