#include <gtest/gtest.h>

#include "app/driver/DriverOptions.h"
#include "app/driver/ScriptReader.h"

using namespace DrelkGame;

TEST(ScriptReaderTest, SplitsWordsQuotesAndComments) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
    } cases[] = {
        {"frames 10", {"frames", "10"}},
        {"  tap-text \"TAP TO START\"  ", {"tap-text", "TAP TO START"}},
        {"# a comment", {}},
        {"until Canvas/Panel 5 # wait", {"until", "Canvas/Panel", "5"}},
        {"until-text \"say \\\"hi\\\"\"", {"until-text", "say \"hi\""}},
        {"tap-text \"\"", {"tap-text", ""}},
        {"tap-text a#b", {"tap-text", "a#b"}},
    };
    for (auto& c : cases) {
        std::vector<std::string> words;
        std::string error;
        ASSERT_TRUE(SplitCommandLine(c.line, words, error)) << c.line;
        EXPECT_EQ(words, c.words) << c.line;
    }
}

TEST(ScriptReaderTest, ReportsTheLineOfAnUnterminatedQuote) {
    std::vector<ScriptCommand> cmds;
    std::string error;
    EXPECT_FALSE(ParseScript("frames 1\n\ntap-text \"open\n", cmds, error));
    EXPECT_EQ(error, "line 3: unterminated quote");
    cmds.clear();
    ASSERT_TRUE(ParseScript("frames 1\n# x\nscene\n", cmds, error));
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[1].line, 3);
    EXPECT_EQ(cmds[1].name, "scene");
}

TEST(DriverOptionsTest, AcceptsTheDocumentedOptionsAndRefusesOthers) {
    DriverOptions o;
    std::string error;
    ASSERT_TRUE(ParseDriverOptions({"--headless", "--window", "300x650", "--fixed-dt", "0.02", "--clock",
                                    "2026-12-30T08:00:00Z", "--frames", "5", "--data", "d", "--save", "s"},
                                   o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.windowWidth, 300);
    EXPECT_DOUBLE_EQ(o.fixedDt, 0.02);
    EXPECT_EQ(*o.clockUtc, 1798617600);
    EXPECT_EQ(*o.frames, 5);
    for (auto bad : std::vector<std::vector<std::string>>{{"--frames"},
                                                          {"--frames", "-1"},
                                                          {"--window", "300"},
                                                          {"--fixed-dt", "0"},
                                                          {"--clock", "yesterday"},
                                                          {"--bogus"}}) {
        DriverOptions x;
        EXPECT_FALSE(ParseDriverOptions(bad, x, error)) << bad[0];
    }
}
