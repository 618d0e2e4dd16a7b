// The debug dialog: its gate, the code dialog, the log page, the text commands and the cheats.
#include <cmath>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "debug/DebugToolCommands.h"
#include "debug/DebugToolsFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "match/PuzzleMatchManager.h"
#include "player/item/BoosterStore.h"
#include "player/lives/EnergyCDManager.h"
#include "story/StoryLineManager.h"
#include "ui/UIManager.h"

using DrelkGame::DebugDialog;
using DrelkGame::OpenTestConfigDialog;
using DrelkGame::TestModeFlag;

TEST_F(DebugToolsTest, TheDialogOpensOnlyInTestMode) {
    TestModeFlag::SetTestMode(false);
    // Open reports whether the gate let the dialog through; the frames after it give a wrongly
    // requested form time to appear.
    EXPECT_FALSE(DrelkGame::DebugDialogGate::Open());
    Frames(3);
    EXPECT_EQ(Form(kDebug), nullptr);
    // Asked for directly (the driver's form tool), it closes itself.
    Open<DebugDialog>(kDebug);
    Frames(3);
    EXPECT_EQ(Form(kDebug), nullptr);

    TestModeFlag::SetTestMode(true);
    EXPECT_TRUE(DrelkGame::DebugDialogGate::Open());
    Frames(3);
    auto* dialog = dynamic_cast<DebugDialog*>(Form(kDebug));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->platformLabel, "Android");
    EXPECT_TRUE(dialog->mainITF->activeSelf());
    EXPECT_FALSE(dialog->debugLogITF->activeSelf());
    // A prefix test: rfind with position 0 can only match at the very start of the text.
    EXPECT_EQ(dialog->levelVersion->text().rfind("Android", 0), 0u);
    EXPECT_EQ(dialog->expText->text(), "-") << "no level configuration loaded";
}

TEST_F(DebugToolsTest, TheCodeDialogTurnsTestModeOnOnlyForTheExactCode) {
    TestModeFlag::SetTestMode(false);
    OpenTestConfigDialog::SetAccessCodeForTests("470286");
    // Types into the dialog that is already open, or opens a new one if the last entry closed it.
    // So the wrong codes all go through one dialog, while the second correct entry needs a fresh
    // one. The frames at the end let toasts and closing take effect before the checks.
    auto type = [&](const std::string& text) {
        auto* dialog = dynamic_cast<OpenTestConfigDialog*>(Form(kCode));
        if (!dialog) dialog = Open<OpenTestConfigDialog>(kCode);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return;
        dialog->inputField->SetText(text);
        dialog->OnConfirmClick();
        Frames(3);
    };
    type("");
    // Toasts() hands over what has appeared since the last call; the wrong codes below count on
    // this toast being gone from the list.
    EXPECT_EQ(Toasts(), std::vector<std::string>{"密码不能为空"});
    EXPECT_FALSE(TestModeFlag::IsTestMode());
    EXPECT_NE(Form(kCode), nullptr);
    // A trailing space, a leading space, a missing digit and a wrong last digit: the input is
    // neither trimmed nor accepted as a prefix. A wrong code gives no toast, and the dialog stays
    // open with the text as typed.
    for (const char* wrong : {"470286 ", " 470286", "47028", "470287"}) {
        type(wrong);
        EXPECT_TRUE(Toasts().empty()) << wrong;
        EXPECT_FALSE(TestModeFlag::IsTestMode()) << wrong;
        ASSERT_NE(Form(kCode), nullptr) << wrong;
        EXPECT_EQ(dynamic_cast<OpenTestConfigDialog*>(Form(kCode))->inputField->text(), wrong);
    }
    // No home page open (a level is running): the player is told to restart.
    type("470286");
    EXPECT_TRUE(TestModeFlag::IsTestMode());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"重启应用后门生效"});
    EXPECT_EQ(Form(kCode), nullptr);
    type("470286");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"重启应用后门生效"}) << "again: only the toast";
    EXPECT_TRUE(Settings().GetBool("KZ_EnableTestMode", false)) << "kept in the setting store";
}

TEST_F(DebugToolsTest, ABuildWithoutAnAccessCodeOpensNothing) {
    TestModeFlag::SetTestMode(false);
    if (!OpenTestConfigDialog::AccessCode().empty()) GTEST_SKIP() << "this build sets an access code";
    auto* dialog = Open<OpenTestConfigDialog>(kCode);
    ASSERT_NE(dialog, nullptr);
    for (const char* code : {"470286", "000000"}) {
        dialog->inputField->SetText(code);
        dialog->OnConfirmClick();
    }
    EXPECT_FALSE(TestModeFlag::IsTestMode());
}

TEST_F(DebugToolsTest, TheLogPageShowsTheNewestFiftyEntries) {
    auto* dialog = Open<DebugDialog>(kDebug);
    ASSERT_NE(dialog, nullptr);
    dialog->ClickToLogInterface();
    EXPECT_TRUE(dialog->debugLogITF->activeSelf());
    EXPECT_EQ(dialog->debugLogText->text(), "\n") << "one empty line";
    EXPECT_FLOAT_EQ(dialog->logContent->rect().height, DebugDialog::LogMinHeight);

    // Ten more than the page holds. The newest comes first, so the 50 lines run from entry 60 down
    // to entry 11, and entries 1 to 10 drop out.
    for (int i = 1; i <= 60; ++i) DrelkGame::CommandMessageLog::AppendMessage("entry " + std::to_string(i));
    // The page is filled when it is opened, so it is opened again to pick up the new entries.
    dialog->ClickToLogInterface();
    const std::string text = dialog->debugLogText->text();
    std::vector<std::string> lines;
    // Each entry ends in a newline, so cutting at every newline yields exactly one line per entry,
    // with no empty piece after the last.
    for (size_t start = 0, nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(Bare(text.substr(start, nl - start)));
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines.front(), "entry 60");
    EXPECT_EQ(lines.back(), "entry 11");
    EXPECT_GE(dialog->logContent->rect().height, DebugDialog::LogMinHeight);

    // Clearing also redraws the page; no second click is needed to get back to the single empty
    // line.
    dialog->ClearLog();
    EXPECT_EQ(dialog->debugLogText->text(), "\n");
}

TEST_F(DebugToolsTest, TextCommandsRunByExactNameAndStopAtAParameterThatDoesNotRead) {
    Model().CoinCount = 100;
    Model().MoneyCount = 100;
    Model().DiamondCount = 50;
    for (auto type : {DrelkGame::BoosterType::Gloves, DrelkGame::BoosterType::Magnet})
        DrelkGame::BoosterStore::SetStock(type, 3);
    // The three amounts are the balances after the command, and they carry over from one case to
    // the next, so the order of the cases matters. ran is what RunCommand returns.
    struct Case {
        const char* input;
        bool ran;
        int coins, money, diamonds;
        std::vector<std::string> commands;  // the command entries it appended
    };
    // Coins and money rise together: 100 + 500 = 600, then " 7 " is trimmed and gives 607. "7x" is
    // refused whole, not read as 7. An unknown name such as "Addcoin" still returns true but
    // changes nothing. "+20" takes the diamonds from 50 to 70. "clearall" subtracts 999999, and
    // the balances stop at 0 instead of going negative. The last case returns false, yet its first
    // part has already set the coins to 999999 while money stays at 0.
    const Case cases[] = {
        {"addcoin:500", true, 600, 600, 50, {"执行了[增加500金币]指令"}},
        {"addcoin", false, 600, 600, 50, {}},
        {"addcoin: 7 ", true, 607, 607, 50, {"执行了[增加7金币]指令"}},
        {"addcoin:7x", false, 607, 607, 50, {}},
        {"Addcoin:5", true, 607, 607, 50, {}},
        {"adddiamond:+20", true, 607, 607, 70, {"执行了[增加20钻石]指令"}},
        {"clearall", true, 0, 0, 0, {"执行了[增加-999999金币]指令", "执行了[增加-999999钻石]指令"}},
        // the automatic chapter test runs before the bad parameter stops the rest
        {"airtestautolevel:x", false, 999999, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        DrelkGame::CommandMessageLog::Clear();
        EXPECT_EQ(DebugDialog::RunCommand(c.input), c.ran);
        EXPECT_EQ(Model().CoinCount, c.coins);
        EXPECT_EQ(Model().MoneyCount, c.money);
        EXPECT_EQ(Model().DiamondCount, c.diamonds);
        std::vector<std::string> commands;
        // Keeps the entries that report an executed command and passes over other lines in the
        // same log.
        for (const std::string& e : BareEntries())
            if (e.rfind("执行了", 0) == 0) commands.push_back(e);
        EXPECT_EQ(commands, c.commands);
    }
    EXPECT_TRUE(DebugDialog::UITesting) << "set by the chapter test of airtestautolevel";
    EXPECT_EQ(Engine::Preferences::GetInt(DebugDialog::DebugDialogBlockUserGuide), 1);
    EXPECT_EQ(DrelkGame::BoosterStore::GetStock(DrelkGame::BoosterType::Gloves), 0);
    EXPECT_EQ(DrelkGame::BoosterStore::GetStock(DrelkGame::BoosterType::Magnet), 0);
    EXPECT_TRUE(DrelkGame::EnergyCDManager::Instance().IsInNoConsumeStatus());

    // The log line names the command and its first parameter as typed; a stopped command writes none.
    EXPECT_EQ(allLogCapture.Count("输入指令==方法名addcoin==参数500"), 1);
    EXPECT_EQ(allLogCapture.Count("输入指令==方法名addcoin==参数7x"), 0);
    // One line for each of the three stopped inputs: "addcoin" without a number, "addcoin:7x" and
    // "airtestautolevel:x".
    EXPECT_GE(CountLogs("is not a number"), 3);

    // The time scale: exact names, extra pieces ignored.
    for (auto [input, scale] : {std::pair{"Speed:2", 1.0f}, {"speed:2:9:9", 2.0f}, {"speed:", 2.0f}}) {
        // The scale carries over between the inputs: "Speed:2" leaves it at 1 because the case
        // differs, "speed:2:9:9" sets 2, and "speed:" has no number and so keeps that 2.
        DebugDialog::RunCommand(input);
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), scale) << input;
    }
    // A reward preview of three items, 2000 each, grants nothing.
    std::vector<DrelkGame::UIManager::CommonRewardsRequest> previews;
    // Catches the request in place of a dialog. The callback holds a reference to the local list,
    // so it is taken out again further down, before the list goes out of scope.
    DrelkGame::UIManager::SetRewardDialogs(
        {.commonRewards = [&](DrelkGame::UIManager::CommonRewardsRequest r) {
            previews.push_back(std::move(r));
        }});
    EXPECT_TRUE(DebugDialog::RunCommand("CommonReward:2|3|16"));
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].title, "Fantasy Pass Rewards");
    EXPECT_EQ(previews[0].options, 14);
    std::vector<std::pair<int, int>> items;
    for (const auto& item : previews[0].items) items.emplace_back(item.rewardID, item.rewardNum);
    EXPECT_EQ(items, (std::vector<std::pair<int, int>>{{2, 2000}, {3, 2000}, {16, 2000}}));
    // Still the amounts left by the last command case, although id 2 and the others were previewed
    // with 2000 each.
    EXPECT_EQ(Model().CoinCount, 999999);
    EXPECT_EQ(Model().DiamondCount, 0);
    // One unreadable piece rejects the whole list, including the valid id 2 before it.
    DebugDialog::RunCommand("CommonReward:2|x");
    EXPECT_EQ(previews.size(), 1u) << "a piece that is not an id opens nothing";
    DrelkGame::UIManager::SetRewardDialogs({});
    // "exp" without a level configuration changes nothing.
    EXPECT_TRUE(DebugDialog::RunCommand("exp:3"));
    EXPECT_FALSE(Engine::Preferences::HasKey("IsThreeMatchBigUI"));
    // Writes the preference that the experiment manager's GetPageSwitchGroup reads.
    EXPECT_TRUE(DebugDialog::RunCommand("oldWardrobeExp:4"));
    EXPECT_EQ(Engine::Preferences::GetInt("div_pageswitch_1103"), 4);
    // Outside a level "fail" sets no count (in a level: tests/e2e/debug_board.sh); "leaveApp" only logs.
    EXPECT_TRUE(DebugDialog::RunCommand("fail:20"));
    EXPECT_FALSE(DebugDialog::RunCommand("fail"));
    // The default of -1 comes back, so "fail:20" stored nothing even though it returned true.
    EXPECT_EQ(Settings().GetInt("StrategyFailCoint", -1), -1);
    EXPECT_TRUE(DebugDialog::RunCommand("leaveApp"));
    EXPECT_EQ(allLogCapture.Count("输入指令==方法名leaveApp==参数"), 1);
}

TEST_F(DebugToolsTest, CheatsOnTheTypedNumber) {
    using Match = DrelkGame::PuzzleMatchManager;
    Match* match = Match::EnsureInstance();
    match->lastSelectedLevel = 7;
    Match::SetCurrentLevelFailTime(3);
    // Without a typed number each call moves on by one: 7 to 8 to 9. The current level and the
    // highest crossed level follow, and the fail count of 3 is reset.
    DebugDialog::SkipLevel("");
    DebugDialog::SkipLevel("");
    EXPECT_EQ(match->lastSelectedLevel, 9);
    EXPECT_EQ(Match::CurrentLevel(), 9);
    EXPECT_EQ(Match::NoRepeatMaxCrossLevel(), 9);
    EXPECT_EQ(Match::CurrentLevelFailTime(), 0);
    // Set again so that the reset done by a skip to 0 can be seen, although that skip leaves the
    // level at 9.
    Match::SetCurrentLevelFailTime(2);
    DebugDialog::SkipLevel("0");
    EXPECT_EQ(Match::CurrentLevel(), 9) << "0 leaves the level";
    EXPECT_EQ(Match::CurrentLevelFailTime(), 0);
    EXPECT_EQ(BareEntries().back(), "执行了[跳转关卡到0]指令");

    Model().SliverCoinCount = 0;
    Model().CrystalCount = 0;
    DebugDialog::Add100SliverCoin();
    EXPECT_EQ(Model().SliverCoinCount, 1000);
    EXPECT_EQ(Model().CrystalCount, 3000);

    for (auto [from, to] :
         {std::pair{1.0f, 5.0f}, {1.02f, 5.0f}, {0.98f, 5.0f}, {1.05f, 1.0f}, {5.0f, 1.0f}}) {
        // A scale close to 1, here 0.98 to 1.02, counts as normal speed and switches to 5.
        // Anything further off, such as 1.05 or 5, goes back to 1, so the comparison needs a
        // tolerance but a narrow one.
        Engine::Time::SetTimeScale(from);
        DebugDialog::ModifyTimeScale();
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), to) << from;
    }

    // The reset covers the numbered keys up to 1100 and the "bonus" key. 1101 lies just past the
    // end and keeps its 1, and key 4, never stored, must not be created.
    Engine::Preferences::SetInt("Dozev_Game_Guide_Param_3", 2);
    Engine::Preferences::SetInt("Dozev_Game_Guide_Param_1100", 1);
    Engine::Preferences::SetInt("Dozev_Game_Guide_Param_1101", 1);
    Engine::Preferences::SetInt("Dozev_Game_Guide_Param_bonus", 4);
    DebugDialog::ResetLevelGuide();
    EXPECT_EQ(Engine::Preferences::GetInt("Dozev_Game_Guide_Param_3", -1), 0);
    EXPECT_EQ(Engine::Preferences::GetInt("Dozev_Game_Guide_Param_1100", -1), 0);
    EXPECT_EQ(Engine::Preferences::GetInt("Dozev_Game_Guide_Param_1101", -1), 1);
    EXPECT_EQ(Engine::Preferences::GetInt("Dozev_Game_Guide_Param_bonus", -1), 0);
    EXPECT_FALSE(Engine::Preferences::HasKey("Dozev_Game_Guide_Param_4")) << "absent keys stay absent";

    // Spaces around the number are dropped and a sign is accepted. Text gives 0, and so does
    // 99999999999, which does not fit a 32-bit int: it is neither clamped nor wrapped.
    EXPECT_EQ(DebugDialog::TypedNumber(" -12 "), -12);
    EXPECT_EQ(DebugDialog::TypedNumber("abc"), 0);
    EXPECT_EQ(DebugDialog::TypedNumber("99999999999"), 0);
}

TEST_F(DebugToolsTest, SwitchingToAChapterOffTheStoryLineKeepsTheHistory) {
    Model().StroyLineHistroy = {1, 2, 3};
    const int before = static_cast<int>(BareEntries().size());
    // The chapter is looked up before anything is written, so an unknown id logs a line and leaves
    // both the history and the command log as they were.
    DebugDialog::SiwtchChapterID(424242);
    EXPECT_EQ(Model().StroyLineHistroy, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_GE(CountLogs("is not on the story line"), 1);
    EXPECT_EQ(static_cast<int>(BareEntries().size()), before) << "no command entry";
}

TEST_F(DebugToolsTest, TheDriverRunsTheDialogsCommandsOnlyInTestMode) {
    std::string reply;
    TestModeFlag::SetTestMode(false);
    EXPECT_FALSE(DrelkGame::DebugToolCommands::Handle("order addcoin:500", reply));
    EXPECT_NE(reply.find("test mode is off"), std::string::npos);
    EXPECT_FALSE(DrelkGame::DebugToolCommands::Handle("op Add1Live", reply));
    // Handle returns false in two situations and the reply tells them apart: text when one of its
    // commands is refused, nothing when the command belongs to someone else. The refusal above
    // left text behind, so it is cleared before the second situation is checked.
    reply.clear();
    EXPECT_FALSE(DrelkGame::DebugToolCommands::Handle("chapter 2", reply));
    EXPECT_TRUE(reply.empty()) << "not one of these commands";

    TestModeFlag::SetTestMode(true);
    Model().CoinCount = 0;
    ASSERT_TRUE(DrelkGame::DebugToolCommands::Handle("order addcoin:500", reply));
    nlohmann::json j = nlohmann::json::parse(reply);
    EXPECT_TRUE(j["ran"].get<bool>());
    ASSERT_FALSE(j["entries"].empty());
    // The entry is compared through Bare, since the text in the log carries more than the message
    // itself.
    EXPECT_EQ(Bare(j["entries"].back()), "执行了[增加500金币]指令");
    EXPECT_EQ(Model().CoinCount, 500);

    ASSERT_TRUE(DrelkGame::DebugToolCommands::Handle("op SkipLevel 12", reply));
    j = nlohmann::json::parse(reply);
    // Compares the list with one made of its own first element, which holds only for exactly one
    // entry. The reply therefore carries what this command wrote, not the coin entry from the
    // command before.
    EXPECT_EQ(j["entries"], nlohmann::json::array({j["entries"][0]}));
    EXPECT_EQ(Bare(j["entries"][0]), "执行了[跳转关卡到12]指令");
    EXPECT_EQ(DrelkGame::PuzzleMatchManager::CurrentLevel(), 12);
    EXPECT_FALSE(DrelkGame::DebugToolCommands::Handle("op NoSuchThing", reply));
}

TEST_F(DebugToolsTest, TheSwitchesSetTheirStateAndWriteTheirEntries) {
    auto* dialog = Open<DebugDialog>(kDebug);
    ASSERT_NE(dialog, nullptr);
    // Drops whatever opening the dialog may have logged, so that the list at the end holds only
    // what the switches wrote.
    DrelkGame::CommandMessageLog::Clear();
    // Setting the toggle from code runs its handler just as a tap would, which is how the cache
    // flag changes here.
    dialog->aDCacheToggle->SetIsOn(true);
    EXPECT_TRUE(DrelkGame::AdManager::BlockAdCache());
    dialog->aDCacheToggle->SetIsOn(false);
    EXPECT_FALSE(DrelkGame::AdManager::BlockAdCache());
    dialog->ControlToIOS(false);  // a switch turned off picks no platform
    dialog->iosToggle->SetIsOn(true);
    EXPECT_EQ(dialog->platformType, 1);
    dialog->BlockGuideToggle->SetIsOn(true);
    EXPECT_EQ(Engine::Preferences::GetInt(DebugDialog::DebugDialogBlockUserGuide), 1);
    // Three entries for five actions: neither the call with false nor the guide switch writes one,
    // though the guide switch does store its preference.
    EXPECT_EQ(BareEntries(),
              (std::vector<std::string>{"执行了[开启广告缓存屏蔽]指令", "执行了[关闭广告缓存屏蔽]指令",
                                        "执行了[设置平台为IOS]指令"}));
}
