// The match guide over a stand-in level: its requests and ends, steps and waits, the booster
// introduction and its grant, the step overlay's timers, holes and finger, and the shipped file.
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Instantiate.h"
#include "engine/io/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationComponent.h"
#include "guides/GuideFixture.h"
#include "guides/booster/BoosterGuideDialog.h"
#include "guides/booster/BoosterGuideUI.h"
#include "guides/booster/BoosterUseGuideDialog.h"
#include "guides/match/MatchGuideFile.h"
#include "guides/match/MatchGuideHooks.h"
#include "guides/match/MatchGuideManager.h"
#include "guides/match/MatchGuideTips.h"
#include "player/item/BoosterStore.h"

using namespace DrelkGame;

// Runs the match guide against a fake level: plain UI objects and lambdas answer the guide's
// hooks, and what the guide reports lands in vectors. Because closes, badges and sounds keep every
// report in order, a test can check how often something happened as well as whether it did. A test
// adds its guides, calls Ask, and then moves time on with Frames or Seconds.
class MatchGuideTest : public GuideTest {
  protected:
    static constexpr int kUse = 10055, kDemo = 10176;

    void AfterStart() override {
        GuideTest::AfterStart();
        stepTemplate = cache.Load(std::string(DRELK_DATA) + "/templates/guides/MatchGuideStep.json");
        ASSERT_NE(stepTemplate, nullptr);
        level = Engine::GameObject::CreateUI("LevelUi");
        level->AddComponent<Engine::Canvas>();
        level->rectTransform()->SetSizeDelta(
            {float(Engine::Screen::width()), float(Engine::Screen::height())});
        button = Engine::GameObject::CreateUI("GlovesButton", level->transform());
        MatchGuideHooks& h = MatchGuideHooks::Get();
        // Starts from empty hooks, so that only the ones set below answer in these tests.
        h = {};
        // The member is read at each call, so a level that is null by then gives a null transform
        // and not a call on a null object.
        h.uiTransform = [this]() -> Engine::Transform* { return level ? level->transform() : nullptr; };
        // Two rows of three tiles, in screen pixels (no "Main Camera": world is screen).
        h.tileOriginalPositions = [this] { return tiles; };
        h.bottomBooster = [this](BoosterType) { return button; };
        h.showAmountGroup = [this](Engine::GameObject*, bool show) { badges.push_back(show); };
        h.playSound = [this](const std::string& name) { sounds.push_back(name); };
        manager = MatchGuideManager::Ensure();
        // Drops whatever guides the manager already holds; from here on only those from AddGuide
        // exist.
        manager->guideDatasNew.clear();
    }
    void TearDown() override {
        // The lambdas hold this fixture's pointer while the hooks object outlives the test, so
        // they have to go before the fixture does.
        MatchGuideHooks::Get() = {};
        GuideTest::TearDown();
    }

    // Holes are positions counted from 0, but the finger counts from 1 and 0 means no finger: a
    // finger of 6 points at tiles[5].
    GuideStepData Step(std::vector<int32_t> holes, int finger = 0, float wait = 0.5f) {
        GuideStepData s;
        s.guideTemplate = stepTemplate;
        s.highlightTiles = std::move(holes);
        s.swapTileIndexA = finger;
        s.guideTips = "Tap here";
        s.waitTime2Next = wait;
        return s;
    }
    // Add every guide before Ask. The manager's current step points into guideDatasNew, and a
    // push_back may move that storage.
    void AddGuide(int id, std::vector<GuideStepData> steps, ItemGuideType item = ItemGuideType::NotGuide) {
        GuideData g;
        g.id = id;
        g.steps = std::move(steps);
        g.showItemGuide = item;
        manager->guideDatasNew.push_back(std::move(g));
    }
    // The parameter hides the member of the same name; its number goes in as both level arguments.
    // The callback adds one entry per end, so the size of closes counts the ends.
    void Ask(int level) {
        manager->Try2ShowGuide(level, level, [this](bool shown) { closes.push_back(shown); });
    }
    // Null as long as no step overlay is up, which the tests use to tell that a step has not
    // started.
    MatchGuideTips* Tips() const { return manager->currentTips.get(); }
    bool ContentShown() const { return Tips() && Tips()->contentObj && Tips()->contentObj->activeSelf(); }

    std::shared_ptr<const Engine::Template> stepTemplate;
    Engine::GameObject* level = nullptr;
    Engine::GameObject* button = nullptr;
    // Listed top row first and left to right, the same order the holes count in, so here a hole's
    // position is also its index in this list.
    std::vector<Engine::Vector3> tiles{{300, 900, 0}, {400, 900, 0}, {500, 900, 0},
                                       {300, 800, 0}, {400, 800, 0}, {500, 800, 0}};
    MatchGuideManager* manager = nullptr;
    // One entry per finished request: true when a guide ran, false when the level went on without
    // one.
    std::vector<bool> closes;
    std::vector<bool> badges;
    std::vector<std::string> sounds;
};

TEST_F(MatchGuideTest, ALevelWithoutAGuideEndsAtOnceAndKeepsItsFlag) {
    AddGuide(1, {Step({0})});
    struct Case {
        int level;
        bool flagBefore;
    };
    // Past the cycle limit, a level already done, a level without a guide.
    for (const Case c : {Case{601, false}, Case{1, true}, Case{7, false}}) {
        // Drops the previous case's answer, since the check below expects exactly one entry.
        closes.clear();
        if (c.flagBefore) Engine::Preferences::SetInt("Dozev_Game_Guide_Param_1", 1);
        Ask(c.level);
        Frames(2);
        EXPECT_EQ(closes, std::vector<bool>{false}) << c.level;
        EXPECT_FALSE(manager->inGuide) << c.level;
        EXPECT_EQ(Tips(), nullptr) << c.level;
        // The flag reads true in all three cases, although only level 1 had it set before the
        // request.
        EXPECT_TRUE(MatchGuideManager::GuideFlag(c.level)) << c.level;
    }
}

// Traces the times of both steps: the overlay comes one frame after the request, its content
// within 0.5 s, and NextGuide starts the wait of the step being left, 0.6 s and then 0.4 s.
TEST_F(MatchGuideTest, ATwoStepGuideWaitsBetweenItsStepsAndEndsOnce) {
    AddGuide(3, {Step({0}, 1, 0.6f), Step({1, 4}, 2, 0.4f)});
    Ask(3);
    EXPECT_TRUE(manager->inGuide);
    EXPECT_EQ(Tips(), nullptr);
    Frames(1);
    ASSERT_NE(Tips(), nullptr);
    EXPECT_EQ(Tips()->transform()->parent(), level->transform());
    EXPECT_FALSE(ContentShown());
    Seconds(0.5);
    EXPECT_TRUE(ContentShown());
    manager->NextGuide();
    // A second tap during the wait does not skip the next step.
    manager->NextGuide();
    // The index moves at the tap, while currentStepData follows only after the wait; the two
    // differ in between.
    EXPECT_EQ(manager->currentStepIndex, 1);
    EXPECT_FALSE(ContentShown());
    Seconds(0.5);
    // 0.5 s of the 0.6 s wait have passed, so the first step is still current; the next 0.15 s
    // bring it to 0.65 s and the second step starts. The comparison is by address, within
    // guideDatasNew.
    EXPECT_EQ(manager->currentStepData, &manager->guideDatasNew[0].steps[0]);
    Seconds(0.15);
    ASSERT_NE(manager->currentStepData, nullptr);
    EXPECT_EQ(manager->currentStepData, &manager->guideDatasNew[0].steps[1]);
    Seconds(0.6);
    EXPECT_EQ(Tips()->multiRect->rects().size(), 2u);
    manager->NextGuide();
    Seconds(0.5);
    EXPECT_EQ(closes, std::vector<bool>{true});
    EXPECT_FALSE(manager->inGuide);
    // The flag is read after a restart to show that it was stored and not just held in memory.
    KillAndRestart();
    EXPECT_TRUE(MatchGuideManager::GuideFlag(3));
}

// The automatic close falls inside the 4 s wait, which starts about 0.6 s in. By 3.6 s the guide
// has ended; the further 2 s run past 4.6 s, where the wait would have finished, and must bring
// neither a second end nor the next step.
TEST_F(MatchGuideTest, AnAutoCloseInsideAWaitEndsTheGuideOnlyOnce) {
    GuideStepData first = Step({0}, 1, 4.0f);
    first.autoClose = true;
    AddGuide(3, {first, Step({1})});
    Ask(3);
    Frames(1);
    Seconds(0.6);
    manager->NextGuide();
    Seconds(3.0);
    EXPECT_EQ(closes, std::vector<bool>{true});
    Seconds(2.0);
    EXPECT_EQ(closes, std::vector<bool>{true});
    EXPECT_EQ(Tips(), nullptr);
}

TEST_F(MatchGuideTest, TheStepOverlayTimesItsContentContinueAndSkip) {
    GuideStepData cont = Step({0, 5}, 6);
    cont.showContinueBtn = true;
    AddGuide(3, {cont, Step({2})});
    Ask(3);
    Frames(1);
    MatchGuideTips* tips = Tips();
    Seconds(0.5);
    EXPECT_TRUE(tips->continueBtnObj->activeSelf());
    EXPECT_FALSE(tips->skipBtnObj->activeSelf());
    // Holes from the top row down: positions 0 and 5 are the top-left and bottom-right tiles.
    ASSERT_EQ(tips->multiRect->rects().size(), 2u);
    // The overlay keeps its holes as fractions of the screen, so a tile's pixel position is
    // divided by the screen size before comparing.
    const float w = float(Engine::Screen::width()), h = float(Engine::Screen::height());
    EXPECT_NEAR(tips->multiRect->rects()[0].center().x, 300 / w, 1e-3);
    EXPECT_NEAR(tips->multiRect->rects()[0].center().y, 900 / h, 1e-3);
    EXPECT_NEAR(tips->multiRect->rects()[1].center().x, 500 / w, 1e-3);
    EXPECT_NEAR(tips->multiRect->rects()[1].center().y, 800 / h, 1e-3);
    // The finger on the sixth tile of the scene's list, a little below its middle.
    ASSERT_TRUE(tips->fingerAnimator->gameObject()->activeSelf());
    // The finger is placed in the overlay's local space, so the tile's position is converted
    // first; the 12 is subtracted in local units.
    Engine::Vector2 local = tips->TileLocalPoint(tiles[5]);
    EXPECT_NEAR(tips->fingerAnimator->localPosition().x, local.x, 1e-3);
    EXPECT_NEAR(tips->fingerAnimator->localPosition().y, local.y - 12, 1e-3);
    // Continue goes on by itself 5 s after the content shows.
    Seconds(4.9);
    EXPECT_EQ(manager->currentStepIndex, 0);
    Seconds(0.2);
    EXPECT_EQ(manager->currentStepIndex, 1);
    // Long enough for the rest of the first step's 0.5 s wait and for the second step's content to
    // appear.
    Seconds(1.2);
    // Skip on the next step ends the guide at once, with the button sound.
    Tips()->OnClickSkip();
    EXPECT_EQ(closes, std::vector<bool>{true});
    // A single entry also shows that the automatic continue before it played no sound.
    EXPECT_EQ(sounds, std::vector<std::string>{"Button"});
}

// The template's words are English; the step shows the dictionary's (a German player's here).
TEST_F(MatchGuideTest, TheStepOverlaysWordsAreThePlayersLanguage) {
    auto& words = Framework::Components::Get<Framework::LocalizationComponent>()->Manager();
    const std::pair<const char*, const char*> german[] = {
        {MatchGuideTips::kSkipKey, "Überspringen"},
        {MatchGuideTips::kContinueKey, "Weiter"},
        {MatchGuideTips::kContinueTextKey, "Tippe auf „Weiter“"}};
    for (const auto& [key, text] : german) {
        // Any text already under the key is removed first, so the lookup can find only the German
        // one.
        words.RemoveRawString(key);
        words.AddRawString(key, text);
    }
    GuideStepData step = Step({0});
    step.showContinueBtn = step.showSkipBtn = true;
    AddGuide(3, {step});
    Ask(3);
    Seconds(0.6);
    ASSERT_TRUE(Tips());
    for (auto [path, text] : {std::pair{"Content/SkipBtn/Label", "Überspringen"},
                              std::pair{"Content/ContinueBtn/Label", "Weiter"},
                              std::pair{"Content/ContinueText", "Tippe auf „Weiter“"}}) {
        Engine::Transform* t = Tips()->transform()->Find(path);
        ASSERT_TRUE(t) << path;
        EXPECT_EQ(t->gameObject()->GetComponent<Engine::Text>()->text(), text) << path;
    }
}

// Position 0 still exists in the shortened list, so it is the number of tiles on the board that
// prevents the hole, not a bad index. The overlay itself still opens.
TEST_F(MatchGuideTest, FewerThanTwoTilesCutNoHole) {
    tiles.resize(1);
    AddGuide(3, {Step({0}, 1)});
    Ask(3);
    Frames(1);
    Seconds(0.6);
    ASSERT_NE(Tips(), nullptr);
    EXPECT_TRUE(Tips()->multiRect->rects().empty());
}

// Follows the whole chain: the use dialog hides the amount badge, and between 2.7 s and 3.1 s it
// closes, the three boosters are added, the badge returns and the demonstration opens. The steps
// wait until that is closed.
TEST_F(MatchGuideTest, ABoosterIntroductionGrantsItsThreeOncePerLevelThenShowsTheSteps) {
    AddGuide(4, {Step({0})}, ItemGuideType::Glover);
    Ask(4);
    Frames(2);
    ASSERT_NE(Form(kUse), nullptr);
    EXPECT_EQ(badges, std::vector<bool>{false});
    Seconds(2.7);
    EXPECT_EQ(BoosterStore::GetStock(BoosterType::Gloves), 0);
    Seconds(0.4);
    EXPECT_EQ(Form(kUse), nullptr);
    EXPECT_EQ(BoosterStore::GetStock(BoosterType::Gloves), 3);
    EXPECT_EQ(badges, (std::vector<bool>{false, true}));
    auto* demo = dynamic_cast<BoosterGuideDialog*>(Form(kDemo));
    ASSERT_NE(demo, nullptr);
    // The close button stays hidden at first, so the demonstration cannot be dismissed at once; 2
    // s later it is there.
    EXPECT_FALSE(demo->btnClose->activeSelf());
    Seconds(2.0);
    EXPECT_TRUE(demo->btnClose->activeSelf());
    EXPECT_EQ(Tips(), nullptr);
    demo->OnClickClose();
    Seconds(0.5);
    EXPECT_NE(Tips(), nullptr);
    // The grant and its mark are on disk together; a replay of the level grants nothing more.
    KillAndRestart();
    EXPECT_EQ(BoosterStore::GetStock(BoosterType::Gloves), 3);
    manager = MatchGuideManager::Ensure();
    manager->guideDatasNew.clear();
    AddGuide(4, {Step({0})}, ItemGuideType::Glover);
    Ask(4);
    // Longer than the 3.1 s within which the first run made its grant, so a second grant would
    // show up here.
    Seconds(3.2);
    EXPECT_EQ(BoosterStore::GetStock(BoosterType::Gloves), 3);
}

// As shipped, the introduction has no step after its demonstration: the close tap ends the guide,
// and a kill in the frames of the close does not bring the introduction back.
TEST_F(MatchGuideTest, ABoosterIntroductionWithoutStepsEndsAtTheDemonstrationsCloseTap) {
    AddGuide(4, {}, ItemGuideType::Glover);
    Ask(4);
    Seconds(3.2);
    auto* demo = dynamic_cast<BoosterGuideDialog*>(Form(kDemo));
    ASSERT_NE(demo, nullptr);
    Seconds(2.0);
    demo->OnClickClose();
    // Just one frame lies between the tap and the kill, so the flag must be stored by then.
    Frames(1);
    KillAndRestart();
    EXPECT_TRUE(MatchGuideManager::GuideFlag(4));
}

TEST_F(MatchGuideTest, BadGuideFilesCostOnlyWhatTheyTouch) {
    // Knows a single template path; any other gives null, which is how the missing template below
    // comes about.
    auto load = [this](const std::string& path) -> std::shared_ptr<const Engine::Template> {
        return path == "templates/guides/MatchGuideStep" ? stepTemplate : nullptr;
    };
    EXPECT_TRUE(MatchGuideFile::Parse("not json", "x", load).empty());
    // Of the five entries two survive. The first id 1 is kept with its step and the repeated one
    // dropped; id 2 falls to its missing template and id 3 to the misspelt key. Id 4 has no steps
    // but is kept for its booster introduction.
    const std::string text = R"({"guides": [
        {"id": 1, "steps": [{"highlightTiles": [0], "guideTemplate": "templates/guides/MatchGuideStep"}]},
        {"id": 1, "steps": []},
        {"id": 2, "steps": [{"guideTemplate": "templates/guides/Missing"}]},
        {"id": 3, "steps": [{"highlightTile": [0]}]},
        {"id": 4, "showItemGuide": 4}]})";
    const std::vector<GuideData> guides = MatchGuideFile::Parse(text, "x", load);
    ASSERT_EQ(guides.size(), 2u);
    EXPECT_EQ(guides[0].id, 1);
    EXPECT_EQ(guides[0].steps.size(), 1u);
    EXPECT_EQ(guides[1].showItemGuide, ItemGuideType::Magnet);
    EXPECT_GE(CountLogs("twice"), 1);
    EXPECT_GE(CountLogs("Missing"), 1);
    EXPECT_GE(CountLogs("highlightTile"), 1);
    // A tile past the running board: that level plays without its guide.
    AddGuide(5, {Step({9})});
    // The board has six tiles, positions 0 to 5, so hole 9 does not exist and the request ends
    // with false.
    Ask(5);
    Frames(2);
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_GE(CountLogs("past the board"), 1);
}

// The shipped guides name tiles of their own levels, and the finger of each step points at a
// tile the player can take (the scene lists a level's tiles by column, left to right).
TEST_F(MatchGuideTest, TheShippedGuidesPointAtTakeableTilesOfTheirLevels) {
    std::ifstream in(std::string(DRELK_DATA) + "/guides/match_guides.json");
    std::stringstream text;
    text << in.rdbuf();
    // Counted before parsing, so that the comparison afterwards catches any new message about the
    // shipped file.
    const int logged = CountLogs("MatchGuideFile");
    const auto guides =
        MatchGuideFile::Parse(text.str(), "match_guides.json", [this](const std::string& path) {
            return cache.Load(std::string(DRELK_DATA) + "/" + path + ".json");
        });
    EXPECT_EQ(CountLogs("MatchGuideFile"), logged);
    int withSteps = 0;
    for (const GuideData& g : guides) {
        if (g.steps.empty()) continue;
        ++withSteps;
        const auto level = nlohmann::json::parse(
            std::ifstream(std::string(DRELK_DATA) + "/TileNewLevel/" + std::to_string(g.id) + ".json"));
        // The level file's y is the stacking layer, while x and z place the tile on the board.
        struct Tile {
            int x, layer, z;
        };
        std::vector<Tile> board;
        for (size_t i = 0; i < level["x"].size(); ++i)
            board.push_back({level["x"][i], level["y"][i], level["z"][i]});
        // Rebuilds the scene's order, by column. The sort is stable, so tiles of one column keep
        // the file's order, and the finger's index depends on that.
        std::stable_sort(board.begin(), board.end(), [](const Tile& a, const Tile& b) { return a.x < b.x; });
        // A tile is free when no tile on a higher layer lies within 50 of it in both x and z: an
        // offset of 50 still covers it, 51 does not. The board is captured by reference, so tiles
        // taken by earlier steps no longer cover anything.
        auto free = [&](const Tile& t) {
            for (const Tile& u : board)
                if (u.layer > t.layer && std::abs(u.x - t.x) <= 50 && std::abs(u.z - t.z) <= 50) return false;
            return true;
        };
        for (const GuideStepData& step : g.steps) {
            // Maps a hole's position to an index in board, highest z first and by column within a
            // row: z values 0, 100, 0 give 1, 0, 2. It is rebuilt for each step because the step
            // before may have removed a tile.
            std::vector<size_t> top(board.size());
            std::iota(top.begin(), top.end(), size_t{0});
            std::stable_sort(top.begin(), top.end(),
                             [&](size_t a, size_t b) { return board[a].z > board[b].z; });
            for (int32_t i : step.highlightTiles) {
                // Stops the test before the position is used as an index below.
                ASSERT_LT(i, static_cast<int32_t>(board.size())) << g.id;
                EXPECT_TRUE(free(board[top[i]])) << "level " << g.id << " hole " << i;
            }
            // Counted from 1 in the column order, unlike the holes, hence the minus one; 0 means
            // the step has no finger and takes no tile.
            if (step.swapTileIndexA > 0) {
                ASSERT_LE(step.swapTileIndexA, static_cast<int32_t>(board.size())) << g.id;
                EXPECT_TRUE(free(board[step.swapTileIndexA - 1])) << "level " << g.id;
                // The guided tap takes that tile into the bar.
                board.erase(board.begin() + (step.swapTileIndexA - 1));
            }
        }
    }
    // Guides without steps are skipped above, so this keeps the test from passing without having
    // checked any.
    EXPECT_GE(withSteps, 2);
}
